#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "host/Desktop.h"
#include "host/qt/SettingsStore.h"

class QTextBrowser;
class QTimer;

namespace belvo {

class FormView;

// The desktop of the running program, on Qt Widgets.
//
// A QApplication must exist before a QtDesktop is made and must outlive it; every member runs on
// the QApplication's thread.
//
// Settings: the SettingsStore, under the program's title in its messages.
//
// MsgBox: button sets 0 to 5 (any other shows OK alone), icons 16 to 64, default button 0, 256
// or 512 (one the set does not have falls back to the first). Esc and the close box answer
// Cancel when the box has a Cancel button; without one they answer what Qt makes the escape
// button: OK of OK alone, No of Yes and No, Abort of Abort, Retry and Ignore.
//
// Timers raise their control's Timer event from Qt's event loop, so the control of a running
// timer must exist whenever that loop runs: destroy the Host after the loop has ended.
class QtDesktop : public Desktop {
public:
    // `appTitle` is App.Title; the wizard's is "Belvo Wizard".
    explicit QtDesktop(std::string appTitle);
    QtDesktop(const QtDesktop&) = delete;
    QtDesktop& operator=(const QtDesktop&) = delete;
    ~QtDesktop() override;

    std::string AppTitle() const override { return title_; }
    // The primary screen in twips: pixels times 1440 over its logical DPI. 0 x 0 without a screen.
    ScreenSize Screen() const override { return PrimaryScreen(); }
    // The same, for a host on another desktop whose forms are shown on this one.
    static ScreenSize PrimaryScreen();

    std::string GetSetting(const std::string& app, const std::string& section,
                           const std::string& key, const std::string& fallback) override;
    Status SaveSetting(const std::string& app, const std::string& section, const std::string& key,
                       const std::string& value) override;
    void BeginSettingsBatch() override;
    Status EndSettingsBatch() override;

    // Modal over the whole application. The host's line break, character 10 then 13, and the
    // usual 13 then 10 both show as one line break. An empty title shows App.Title.
    std::int16_t MsgBox(const std::string& prompt, std::int16_t buttons,
                        const std::string& title) override;

    // With a debugger attached, stops in it with SIGTRAP. Without one, writes the reason and a
    // backtrace to stderr and returns: a developer's program must not die of a diagnostic.
    void DebugBreak(const std::string& reason) override;
    // Flushes the C streams and ends the process with status 0 at once; no destructor runs, as
    // no Unload runs. Settings are not lost: every SaveSetting outside a batch has already
    // reached its file.
    [[noreturn]] void End() override;

    void ClipboardSetText(const std::string& text) override;
    // Shows `file` in a non-modal help window that later calls reuse. The file is looked for next
    // to the executable, then in the current folder, its name's case ignored; HTML shows as HTML,
    // anything else as plain text. A file not on disk may be a help book compiled into the
    // program (":/name/help/index.html" for "Name.hlp"), shown at its contents page with its links
    // working. Every command shows the whole file or book. A file not found gives a window that
    // says so.
    void ShowHelp(const std::string& file, std::int16_t command) override;

    // Runs a QTimer while the control is Enabled, its Interval, rounded to whole milliseconds,
    // is positive and the control is not removed; stops and forgets it otherwise.
    void TimerChanged(Control& timer) override;

    // Lets the events pending now run, at most once in kPumpInterval: a pass calls it after
    // every control, and a trip through the event loop costs more than placing a control. Input
    // that arrives meanwhile waits no longer than that, which nobody notices.
    void DoEvents() override;
    static constexpr qint64 kPumpInterval = 10'000'000;  // nanoseconds

    // A modal QFileDialog over the whole application, `filter` as Qt's name filters take it.
    std::optional<std::string> GetOpenFileName(const std::string& title,
                                               const std::string& filter) override;
    // A FormView of its own for the guest, which leaves the event loop running when the guest's
    // last form is unloaded.
    void ShowHost(Host& guest) override;
    void ForgetHost(Host& guest) override;
    // Whether a DoEvents is running further up the call stack: the handler that called it is
    // still in the middle of its work, so a view must not show that work half done.
    bool LettingEventsRun() const { return lettingEventsRun_ > 0; }

private:
    std::string title_;
    SettingsStore settings_;
    QObject timerOwner_;  // parent of every QTimer below, and of stopped ones not yet deleted
    std::map<Control*, QTimer*> timers_;
    std::unique_ptr<QTextBrowser> help_;
    std::map<Host*, std::unique_ptr<FormView>> guests_;
    int lettingEventsRun_ = 0;  // DoEvents calls under way, nested ones included
    QElapsedTimer sincePump_;   // since the latest DoEvents that let events run
};

}  // namespace belvo

#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "host/HostError.h"

namespace belvo {

class Control;
class Host;

// Message-box buttons and icons, and the buttons a message box returns.
namespace msgbox {
inline constexpr std::int16_t kYesNoCancel = 3;
inline constexpr std::int16_t kExclamation = 48;
inline constexpr std::int16_t kInformation = 64;
inline constexpr std::int16_t kDefaultButtonMask = 0x300;  // 0: the first button is the default
inline constexpr std::int16_t kCancel = 2;
inline constexpr std::int16_t kYes = 6;
inline constexpr std::int16_t kNo = 7;
}  // namespace msgbox

struct ScreenSize {
    double width = 0;   // twips
    double height = 0;  // twips
};

// The services of the desktop beyond single forms. Two implementations: the Qt desktop of the
// program and the scripted desktop of the tests. Everything runs on the one user-interface
// thread; DoEvents and MsgBox may run other handlers of the program before they return.
class Desktop {
public:
    virtual ~Desktop() = default;

    // App.Title: the program's title, also the settings store's application name.
    virtual std::string AppTitle() const = 0;
    virtual ScreenSize Screen() const = 0;

    // The per-user settings store, lasting between runs. GetSetting gives the stored text, or
    // `fallback` when the key is absent or the store cannot be read. SaveSetting creates or
    // replaces a value; a store that cannot be written gives an error and changes nothing.
    virtual std::string GetSetting(const std::string& app, const std::string& section,
                                   const std::string& key, const std::string& fallback) = 0;
    virtual Status SaveSetting(const std::string& app, const std::string& section,
                               const std::string& key, const std::string& value) = 0;
    // Saves made between BeginSettingsBatch and EndSettingsBatch reach the store together: after
    // a crash it holds all of them or none. Batches nest; the outermost end writes and says
    // whether the store could be written. Inside a batch SaveSetting checks only its arguments.
    // A desktop whose every save is whole at once needs neither.
    virtual void BeginSettingsBatch() {}
    virtual Status EndSettingsBatch() { return {}; }

    // A modal message box; `buttons` is the sum of the button set, the icon and the default
    // button. Returns the button pressed (msgbox::kYes, kNo, kCancel, ...).
    virtual std::int16_t MsgBox(const std::string& prompt, std::int16_t buttons,
                                const std::string& title) = 0;

    // Suspends the program for the developer's debugger; returns when execution is resumed.
    virtual void DebugBreak(const std::string& reason) = 0;
    // Ends the program at once. The real desktop does not return; the scripted one records it.
    virtual void End() = 0;

    // Puts plain text on the clipboard in one call.
    virtual void ClipboardSetText(const std::string& text) = 0;
    // Opens the help viewer on `file` with the common dialog's HelpCommand.
    virtual void ShowHelp(const std::string& file, std::int16_t command) = 0;

    // A timer control's Enabled or Interval changed: the desktop starts or stops raising its
    // Timer event once per Interval milliseconds. A removed timer is never raised.
    virtual void TimerChanged(Control& timer) = 0;

    // Lets pending events run, then returns.
    virtual void DoEvents() = 0;

    // Asks the person for an existing file to open, offering the files whose names match
    // `filter` ("*.frm"). Gives the path chosen, or nothing when the person cancels.
    virtual std::optional<std::string> GetOpenFileName(const std::string& title,
                                                       const std::string& filter) = 0;

    // Shows the forms of `guest`, a second host served by this desktop (a preview of another
    // program's form), until ForgetHost(guest); the guest's last form closing ends nothing. Call
    // ForgetHost before `guest` goes.
    virtual void ShowHost(Host& guest) = 0;
    virtual void ForgetHost(Host& guest) = 0;
};

// One batch of settings saves for as long as it lives. Its end's status is dropped: a store that
// cannot be written has said so, and what it held before stays.
class SettingsBatch {
public:
    explicit SettingsBatch(Desktop& desktop) : desktop_(desktop) { desktop_.BeginSettingsBatch(); }
    SettingsBatch(const SettingsBatch&) = delete;
    SettingsBatch& operator=(const SettingsBatch&) = delete;
    ~SettingsBatch() { static_cast<void>(desktop_.EndSettingsBatch()); }

private:
    Desktop& desktop_;
};

}  // namespace belvo

#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "host/Desktop.h"

namespace belvo {

// The desktop of the tests: a real implementation whose outside world is a script. Message boxes
// answer from a queue (No when it is empty); the settings store is kept in memory; clipboard
// texts, help requests, debugging breaks and program ends are recorded; timers tick when the test
// says so; DoEvents runs the events a test queued, which lets a test deliver a burst of Resize
// events exactly while a pass lets pending events run.
class ScriptedDesktop : public Desktop {
public:
    struct Prompt {
        std::string prompt;
        std::int16_t buttons;
        std::string title;
        std::int16_t answer;
    };
    struct HelpRequest {
        std::string file;
        std::int16_t command;
    };
    using SettingKey = std::tuple<std::string, std::string, std::string>;  // app, section, key

    std::string title = "Belvo";
    ScreenSize screen{15360, 11520};  // 1024 x 768 pixels
    std::map<SettingKey, std::string> settings;
    // When set, SaveSetting fails as a store that cannot be written does.
    bool settingsReadOnly = false;

    std::deque<std::int16_t> answers;
    std::vector<Prompt> prompts;
    std::vector<std::string> clipboard;  // every text put there, the latest last
    std::vector<HelpRequest> helpRequests;
    std::vector<std::string> debugBreaks;
    int ends = 0;
    // What the file dialog answers, one per request (a cancel when empty), and what was asked.
    std::deque<std::optional<std::string>> openFileNames;
    std::vector<std::string> openFileFilters;
    // The guest hosts shown now, in the order they were shown.
    std::vector<Host*> guests;
    int doEventsCalls = 0;

    // Queues an event for the next DoEvents.
    void Queue(std::function<void()> event) { pending_.push_back(std::move(event)); }
    // Raises Timer once on every enabled timer with a positive Interval.
    void TickTimers();

    std::string AppTitle() const override { return title; }
    ScreenSize Screen() const override { return screen; }
    std::string GetSetting(const std::string& app, const std::string& section,
                           const std::string& key, const std::string& fallback) override;
    Status SaveSetting(const std::string& app, const std::string& section, const std::string& key,
                       const std::string& value) override;
    std::int16_t MsgBox(const std::string& prompt, std::int16_t buttons,
                        const std::string& title) override;
    void DebugBreak(const std::string& reason) override { debugBreaks.push_back(reason); }
    void End() override { ++ends; }
    void ClipboardSetText(const std::string& text) override { clipboard.push_back(text); }
    void ShowHelp(const std::string& file, std::int16_t command) override {
        helpRequests.push_back({file, command});
    }
    void TimerChanged(Control& timer) override;
    // Runs the events queued before this call; events they queue wait for the next DoEvents, so
    // a handler that queues and pumps cannot loop forever.
    void DoEvents() override;
    std::optional<std::string> GetOpenFileName(const std::string& title,
                                               const std::string& filter) override;
    void ShowHost(Host& guest) override { guests.push_back(&guest); }
    void ForgetHost(Host& guest) override;

private:
    std::deque<std::function<void()>> pending_;
    std::vector<Control*> armed_;
};

}  // namespace belvo

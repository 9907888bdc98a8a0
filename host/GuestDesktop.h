#pragma once

#include <map>
#include <string>
#include <tuple>

#include "host/Desktop.h"

namespace belvo {

// The desktop of a guest host (a preview of another program's form): every service is the
// program's own desktop's, except the settings store, which lives in this object's memory only
// and starts empty, so that nothing the guest saves outlives it or touches the program's store.
// `outer` must outlive this object.
class GuestDesktop : public Desktop {
public:
    explicit GuestDesktop(Desktop& outer) : outer_(outer) {}

    std::string AppTitle() const override { return outer_.AppTitle(); }
    ScreenSize Screen() const override { return outer_.Screen(); }
    std::string GetSetting(const std::string& app, const std::string& section,
                           const std::string& key, const std::string& fallback) override;
    Status SaveSetting(const std::string& app, const std::string& section, const std::string& key,
                       const std::string& value) override;
    std::int16_t MsgBox(const std::string& prompt, std::int16_t buttons,
                        const std::string& title) override {
        return outer_.MsgBox(prompt, buttons, title);
    }
    void DebugBreak(const std::string& reason) override { outer_.DebugBreak(reason); }
    // A guest cannot end the program that shows it; its End is one more debugging break.
    void End() override { outer_.DebugBreak("End"); }
    void ClipboardSetText(const std::string& text) override { outer_.ClipboardSetText(text); }
    void ShowHelp(const std::string& file, std::int16_t command) override {
        outer_.ShowHelp(file, command);
    }
    void TimerChanged(Control& timer) override { outer_.TimerChanged(timer); }
    void DoEvents() override { outer_.DoEvents(); }
    std::optional<std::string> GetOpenFileName(const std::string& title,
                                               const std::string& filter) override {
        return outer_.GetOpenFileName(title, filter);
    }
    void ShowHost(Host& guest) override { outer_.ShowHost(guest); }
    void ForgetHost(Host& guest) override { outer_.ForgetHost(guest); }

    // What the guest saved, by application, section and key.
    const std::map<std::tuple<std::string, std::string, std::string>, std::string>& Settings()
        const {
        return settings_;
    }

private:
    Desktop& outer_;
    std::map<std::tuple<std::string, std::string, std::string>, std::string> settings_;
};

}  // namespace belvo

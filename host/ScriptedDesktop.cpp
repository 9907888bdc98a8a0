/*
 * Plays the outside world from queues and lists that a test fills beforehand and inspects
 * afterwards. Dialog calls take the front answer and record what was asked. Time and events
 * advance only on request: TimerChanged maintains the list that TickTimers walks, and DoEvents
 * drains the queue of pending events.
 */
#include "host/ScriptedDesktop.h"

#include <algorithm>

#include "host/Control.h"

namespace belvo {

std::string ScriptedDesktop::GetSetting(const std::string& app, const std::string& section,
                                        const std::string& key, const std::string& fallback) {
    // A setting stored as an empty text counts as found, so the fallback is not used for it.
    auto found = settings.find({app, section, key});
    return found == settings.end() ? fallback : found->second;
}

Status ScriptedDesktop::SaveSetting(const std::string& app, const std::string& section,
                                    const std::string& key, const std::string& value) {
    if (settingsReadOnly) return HostError::InvalidCall;
    settings[{app, section, key}] = value;
    return {};
}

std::int16_t ScriptedDesktop::MsgBox(const std::string& prompt, std::int16_t buttons,
                                     const std::string& title) {
    std::int16_t answer = msgbox::kNo;
    if (!answers.empty()) {
        answer = answers.front();
        answers.pop_front();
    }
    prompts.push_back({prompt, buttons, title, answer});
    return answer;
}

void ScriptedDesktop::TimerChanged(Control& timer) {
    // Removing first keeps a timer in the list at most once, however often it changes; one that
    // stays armed moves to the end.
    armed_.erase(std::remove(armed_.begin(), armed_.end(), &timer), armed_.end());
    if (!timer.Removed() && timer.Flag(Member::Enabled) && timer.Number(Member::Interval) > 0)
        armed_.push_back(&timer);
}

void ScriptedDesktop::TickTimers() {
    // A copy: a Timer handler may switch timers on or off.
    std::vector<Control*> due = armed_;
    // The live list is checked again, so a timer that an earlier handler switched off does not
    // tick, and one newly switched on waits for the next call.
    for (Control* timer : due)
        if (std::find(armed_.begin(), armed_.end(), timer) != armed_.end()) timer->Raise("Timer");
}

void ScriptedDesktop::DoEvents() {
    ++doEventsCalls;
    // A pass lets events run after every control: with none pending that costs nothing more.
    if (pending_.empty()) return;
    // The count is fixed at the start: with 3 events queued, a fourth added by the first stays for
    // later. The empty check covers an event that itself calls DoEvents and drains the queue.
    for (std::size_t due = pending_.size(); due > 0 && !pending_.empty(); --due) {
        // The event leaves the queue before it runs, because it may change the queue.
        auto event = std::move(pending_.front());
        pending_.pop_front();
        event();
    }
}

std::optional<std::string> ScriptedDesktop::GetOpenFileName(const std::string& /*title*/,
                                                            const std::string& filter) {
    openFileFilters.push_back(filter);
    if (openFileNames.empty()) return std::nullopt;
    std::optional<std::string> answer = std::move(openFileNames.front());
    openFileNames.pop_front();
    return answer;
}

void ScriptedDesktop::ForgetHost(Host& guest) {
    guests.erase(std::remove(guests.begin(), guests.end(), &guest), guests.end());
}

}  // namespace belvo

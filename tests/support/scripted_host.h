#pragma once

#include "platform/host.h"

#include <deque>
#include <functional>
#include <map>
#include <string_view>
#include <vector>

namespace provinces {

using Events = std::vector<Event>;

// What a desktop sends for a key that is pressed and released.
Events tap(KeyDown press);

// The same for each character of a text, in which '\n' is Enter and '\b' is Backspace.
Events keystrokes(std::string_view text);

// A host with scripted keys, whose time passes only while the program waits.
class ScriptedHost final : public Host {
public:
    // These events arrive so long after the start.
    void at(std::chrono::milliseconds time, const Events& events);

    // These arrive one by one whenever the program waits without a deadline. If it does so when
    // no event of either kind is left, the window is closed.
    void when_asked(const Events& events);

    std::chrono::milliseconds elapsed() const;

    bool report_answer = true;
    std::function<void(const Canvas&)> on_show;

    Canvas shown;
    std::vector<std::string> reports; // each as its title, a line break and its text
    int full_screen_switches = 0;

    std::optional<Event> next_event(Time deadline) override;
    Time now() override { return now_; }
    void show(const Canvas& picture) override;
    void toggle_full_screen() override { ++full_screen_switches; }
    bool ask_yes_no(const std::string& title, const std::string& text) override;

private:
    Time now_;
    std::multimap<Time, Event> timed_;
    std::deque<Event> waiting_to_be_asked_;
};

} // namespace provinces

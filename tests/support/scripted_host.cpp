/*
 * Plays a script of events against a clock that moves only inside next_event. Timed events lie in
 * a multimap and the others in a queue. next_event prefers a timed event that is due, then the
 * queue, and otherwise lets the deadline pass or closes the window.
 */
#include "support/scripted_host.h"

#include <algorithm>

namespace provinces {

Events tap(KeyDown press) {
    return {press, KeyUp{press.code}};
}

Events keystrokes(std::string_view text) {
    Events events;
    for (const char character : text) {
        const Key key = character == '\n'   ? Key::enter
                        : character == '\b' ? Key::backspace
                                            : Key::other;
        events.emplace_back(KeyDown{.code = character, .key = key});
        if (key == Key::other)
            events.emplace_back(TextInput{{character}});
        events.emplace_back(KeyUp{character});
    }
    return events;
}

void ScriptedHost::at(std::chrono::milliseconds time, const Events& events) {
    // A multimap inserts after equal keys, so events for the same time keep their order.
    for (const Event& event : events)
        timed_.emplace(Time(time), event);
}

void ScriptedHost::when_asked(const Events& events) {
    waiting_to_be_asked_.insert(waiting_to_be_asked_.end(), events.begin(), events.end());
}

std::chrono::milliseconds ScriptedHost::elapsed() const {
    // Rounding lets sixty waits of a sixtieth of a second compare equal to one second.
    return std::chrono::round<std::chrono::milliseconds>(now_.time_since_epoch());
}

std::optional<Event> ScriptedHost::next_event(Time deadline) {
    // Only a key's press waits to be asked for: its text and its release follow at once.
    const bool asked =
        !waiting_to_be_asked_.empty() &&
        (deadline == never || !std::holds_alternative<KeyDown>(waiting_to_be_asked_.front()));

    // While a queued event can be given, time stands still and only timed events already due go
    // before it. Otherwise time may run up to the deadline.
    const Time latest = asked ? now_ : std::max(now_, deadline);
    if (!timed_.empty() && timed_.begin()->first <= latest) {
        const auto next = timed_.extract(timed_.begin());
        // An event set for a time already past arrives now, without turning the clock back.
        now_ = std::max(now_, next.key());
        return next.mapped();
    }
    if (asked) {
        Event event = waiting_to_be_asked_.front();
        waiting_to_be_asked_.pop_front();
        return event;
    }
    // Nothing is left that could end this wait, so closing the window keeps a test from hanging.
    if (deadline == never)
        return WindowClosed{};
    now_ = latest;
    return std::nullopt;
}

void ScriptedHost::show(const Canvas& picture) {
    shown = picture;
    if (on_show)
        on_show(picture);
}

bool ScriptedHost::ask_yes_no(const std::string& title, const std::string& text) {
    reports.push_back(title + '\n' + text);
    return report_answer;
}

} // namespace provinces

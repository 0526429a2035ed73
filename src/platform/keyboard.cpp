/*
 * Takes events from the host one at a time and turns them into type-ahead text, repeats and a hold
 * flag. The waits loop over handle_next, which handles one event or one due repeat, or reports
 * that the deadline came first. A key press sets up held_key_, and the text that follows it is
 * typed and kept there for repeating.
 */
#include "platform/keyboard.h"

#include <algorithm>
#include <utility>

namespace provinces {
namespace {

constexpr std::size_t type_ahead_capacity = 15;
constexpr std::chrono::milliseconds repeat_delay{500};
constexpr std::chrono::milliseconds repeat_interval{30};

// Break shares a key with Pause, and some systems report it as Ctrl with Scroll Lock.
bool is_break(const KeyDown& press) {
    return press.ctrl && (press.key == Key::pause || press.key == Key::scroll_lock);
}

bool asks_for_hold(const KeyDown& press) {
    return press.key == Key::pause || (press.ctrl && press.key == Key::num_lock);
}

} // namespace

char Keyboard::wait_for_character() {
    while (!has_character())
        handle_next(never);
    const char character = type_ahead_.front();
    type_ahead_.erase(0, 1);
    return character;
}

// A deadline that has already passed still drains the waiting events, which is how Console::pause
// discards earlier key presses.
void Keyboard::wait_until(Time deadline) {
    while (handle_next(deadline)) {
    }
}

void Keyboard::wait_for_key_press(Time deadline) {
    key_pressed_ = false;
    while (!key_pressed_ && handle_next(deadline)) {
    }
}

void Keyboard::wait_out_hold() {
    while (hold_requested_)
        handle_next(never);
}

bool Keyboard::handle_next(Time deadline) {
    // A repeat counts only if it falls before the deadline: one due in 500 ms does not cut short
    // or extend a wait of 200 ms.
    const bool repeats_first =
        held_key_ && !held_key_->text.empty() && held_key_->next_repeat < deadline;

    if (const auto event = host_.next_event(repeats_first ? held_key_->next_repeat : deadline)) {
        std::visit([this](const auto& happening) { this->handle(happening); }, *event);
        return true;
    }
    if (repeats_first) {
        // Repeats that were missed while the process stood still are not made up for.
        held_key_->next_repeat = std::max(held_key_->next_repeat + repeat_interval, host_.now());
        key_pressed_ = true;
        type(held_key_->text);
    }
    return repeats_first;
}

void Keyboard::handle(const KeyDown& press) {
    // Text is unwanted until the press proves to be an ordinary one, so each early exit below
    // leaves it blocked.
    drop_next_text_ = true;
    if (press.desktop_repeat)
        return;
    if (is_break(press))
        throw CloseRequest{};

    key_pressed_ = true;
    stop_repeating();
    // During a hold, a key that asks for no new hold ends it, and was_holding keeps that key from
    // being typed.
    const bool was_holding = std::exchange(hold_requested_, asks_for_hold(press));

    if (press.alt && press.key == Key::enter) {
        host_.toggle_full_screen();
    } else if (!was_holding) {
        // Must come before the two calls below, or they would drop their own character.
        drop_next_text_ = false;
        held_key_ = HeldKey{press.code, host_.now() + repeat_delay, {}};
        if (press.key == Key::enter)
            handle(TextInput{{enter_character}});
        if (press.key == Key::backspace)
            handle(TextInput{{backspace_character}});
    }
}

void Keyboard::handle(const KeyUp& release) {
    if (held_key_ && held_key_->code == release.code)
        stop_repeating();
}

void Keyboard::handle(const TextInput& input) {
    if (std::exchange(drop_next_text_, false))
        return;
    if (held_key_)
        held_key_->text = input.text;
    type(input.text);
}

void Keyboard::type(const std::string& text) {
    // Text beyond the capacity is dropped. The size never exceeds the capacity, so the subtraction
    // cannot wrap.
    type_ahead_.append(text, 0, type_ahead_capacity - type_ahead_.size());
}

} // namespace provinces

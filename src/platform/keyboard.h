#pragma once

#include "platform/host.h"

#include <optional>
#include <string>

namespace provinces {

// Thrown out of whatever is waiting when the user ends the program. It is no failure.
struct CloseRequest {};

inline constexpr char enter_character = '\r';
inline constexpr char backspace_character = '\b';

// Turns the host's events into typed characters, key repeats, holds and the CloseRequest. Events
// are handled only inside the calls that wait, so only those throw.
class Keyboard {
public:
    explicit Keyboard(Host& host) : host_(host) {}

    bool has_character() const { return !type_ahead_.empty(); }
    char wait_for_character();

    void wait_until(Time deadline);
    void wait_for_key_press(Time deadline);

    // If the user has asked for a hold, waits until another key ends it.
    void wait_out_hold();

    void stop_repeating() { held_key_.reset(); }

private:
    struct HeldKey {
        int code;
        Time next_repeat;
        std::string text;
    };

    // Handles one event or repeat; false if the deadline came first.
    bool handle_next(Time deadline);

    void handle(const KeyDown& press);
    void handle(const KeyUp& release);
    void handle(const TextInput& input);
    void handle(FocusLost) { stop_repeating(); }
    static void handle(WindowClosed) { throw CloseRequest{}; }

    void type(const std::string& text);

    Host& host_;
    std::string type_ahead_;
    std::optional<HeldKey> held_key_; // the key pressed last, for as long as it stays down
    bool key_pressed_ = false;
    bool hold_requested_ = false;
    bool drop_next_text_ = false; // the last key down is not to be typed, and its text may follow
};

} // namespace provinces

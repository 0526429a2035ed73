/*
 * Joins the screen and the keyboard into the program's waits: a call shows the picture through the
 * host, then lets the keyboard handle events until its condition is met. While a number is read,
 * the entry and its text on the screen grow and shrink together.
 */
#include "platform/console.h"

#include "platform/number_text.h"

#include <string>

namespace provinces {
namespace {

constexpr std::size_t longest_entry = 255;
constexpr std::chrono::nanoseconds frame_time{1'000'000'000 / 60};

} // namespace

float Console::read_number() {
    std::string entry;
    for (;;) {
        // Characters typed ahead are taken without showing the picture again; it is shown only
        // before a wait that may block.
        if (!keyboard_.has_character())
            host_.show(screen_.with_cursor());
        const char character = keyboard_.wait_for_character();

        if (character == enter_character) {
            screen_.end_line();
            // Never empty: the entry starts as "", which counts as 0, and grows only by characters
            // that typed_value accepts.
            return typed_value(entry).value();
        }
        // With nothing to erase, a backspace falls through to typed_value, which rejects it.
        if (character == backspace_character && !entry.empty()) {
            entry.pop_back();
            screen_.erase_last_character();
        } else if (entry.size() < longest_entry && typed_value(entry + character).has_value()) {
            entry += character;
            screen_.type({&character, 1});
        }
    }
}

float Console::ask_number(std::string_view prompt) {
    screen_.type(prompt);
    screen_.type("? ");
    return read_number();
}

void Console::pause(std::chrono::seconds duration) {
    keyboard_.wait_until(host_.now()); // keys pressed before the pause must not end it
    host_.show(screen_);
    keyboard_.wait_for_key_press(host_.now() + duration);
    keyboard_.wait_out_hold();
}

void Console::end_step() {
    // Taken before the picture is shown, so the time spent showing it counts towards the frame.
    const Time next_frame = host_.now() + frame_time;
    host_.show(screen_);
    keyboard_.wait_until(next_frame);
    keyboard_.wait_out_hold();
}

void Console::report_error(RunTimeError error, int line) {
    // The box takes the keyboard: keep what was typed before it, and expect no release after it.
    keyboard_.wait_until(host_.now());
    keyboard_.stop_repeating();

    host_.show(screen_);
    const std::string title = "Unhandled Error #" + std::to_string(error.number);
    const std::string text =
        "Line: " + std::to_string(line) + '\n' + std::string(error.message) + "\nContinue?";
    if (!host_.ask_yes_no(title, text))
        throw CloseRequest{};
}

} // namespace provinces

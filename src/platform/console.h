#pragma once

#include "platform/host.h"
#include "platform/keyboard.h"
#include "platform/screen.h"

#include <chrono>
#include <string_view>

namespace provinces {

struct RunTimeError {
    int number;
    std::string_view message;
};

inline constexpr RunTimeError subscript_out_of_range{9, "Subscript out of range"};

// The screen and the keyboard together: every way in which the program waits for the user.
// What is drawn on the screen reaches the window only through these calls, so a half-drawn picture
// is never seen. Each of them throws CloseRequest when the user ends the program.
class Console {
public:
    explicit Console(Host& host) : host_(host), keyboard_(host) {}

    Screen& screen() { return screen_; }

    // Reads one number where the cursor stands, and ends the line.
    float read_number();

    // Reads one number after the prompt and a question mark.
    float ask_number(std::string_view prompt);

    // Waits so long, or until a key is pressed.
    void pause(std::chrono::seconds duration);

    // Says that the screen is finished: it stays on show for a frame, and longer if it is held.
    void end_step();

    // Returns if the user chooses to go on. The line is a number that tells the failing step.
    void report_error(RunTimeError error, int line);

private:
    Host& host_;
    Keyboard keyboard_;
    Screen screen_;
};

} // namespace provinces

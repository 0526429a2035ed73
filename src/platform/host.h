#pragma once

#include "platform/canvas.h"

#include <chrono>
#include <optional>
#include <string>
#include <variant>

namespace provinces {

using Time = std::chrono::steady_clock::time_point;
inline constexpr Time never = Time::max();

// The keys that mean something by themselves. What any other key types arrives as a TextInput
// right after its KeyDown, since only the desktop knows the keyboard's layout.
enum class Key { other, enter, backspace, pause, num_lock, scroll_lock };

struct KeyDown {
    int code = 0; // tells the physical keys apart
    Key key = Key::other;
    bool ctrl = false;
    bool alt = false;
    bool desktop_repeat = false;
};

struct KeyUp {
    int code = 0;
};

struct TextInput {
    std::string text;
};

struct FocusLost {};
struct WindowClosed {};

using Event = std::variant<KeyDown, KeyUp, TextInput, FocusLost, WindowClosed>;

// All that the program needs of the world outside: a real window, or a test's script.
class Host {
public:
    virtual ~Host() = default;

    // Sleeps until there is an event, or until the deadline. An event that is already waiting is
    // returned even when the deadline has passed.
    virtual std::optional<Event> next_event(Time deadline) = 0;

    virtual Time now() = 0;

    // The host keeps the picture on show until it is given the next.
    virtual void show(const Canvas& picture) = 0;
    virtual void toggle_full_screen() = 0;

    // Opens a modal box. Only its No button answers false.
    virtual bool ask_yes_no(const std::string& title, const std::string& text) = 0;
};

} // namespace provinces

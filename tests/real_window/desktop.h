#pragma once

#include "platform/canvas.h"
#include "real_window/process.h"

#include <memory>
#include <string>

namespace provinces {

// A private X server, and a user in front of it. Windows go by their titles.
class Desktop {
public:
    Desktop();
    ~Desktop();

    const std::string& display_name() const { return display_name_; }

    // Black if there is no such window.
    Canvas picture_in(const std::string& title) const;

    // Waits for the window, then presses keys by their X names, as in "1 9 Return".
    void press(const std::string& title, const std::string& keys);

    // Asks the window to close, as a window manager would.
    void close(const std::string& title);

private:
    struct Connection; // keeps the macros of the X headers out of the tests

    Process server_;
    std::string display_name_;
    std::unique_ptr<Connection> connection_;
};

} // namespace provinces

/*
 * Starts an Xvfb server and plays the user on it through Xlib: finds windows by title, reads their
 * pixels, and sends keys and close requests. press and close wait until the window is viewable,
 * while picture_in looks once and gives a black picture on failure, so a caller that expects
 * something must repeat it. X errors are ignored, so a failed request shows up as a missing
 * result.
 */
#include "real_window/desktop.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <unistd.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace provinces {
namespace {

// SDL takes a press that follows the same key's release at once for a repeat.
constexpr unsigned long milliseconds_between_keys = 15;

bool is_shown_with_title(Display* display, Window window, const std::string& title) {
    XTextProperty name{};
    if (XGetWMName(display, window, &name) == 0)
        return false;
    const bool has_title = std::string(name.value, name.value + name.nitems) == title;
    XFree(name.value);

    // A window can have its title before it is mapped. IsViewable means that it and its ancestors
    // are mapped, which XSetInputFocus requires.
    XWindowAttributes attributes{};
    return has_title && XGetWindowAttributes(display, window, &attributes) != 0 &&
           attributes.map_state == IsViewable;
}

Window find_window(Display* display, const std::string& title) {
    Window root = None;
    Window parent = None;
    Window* children = nullptr;
    unsigned count = 0;
    XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count);

    Window found = None;
    // XQueryTree lists windows from bottom to top, so the last match is the uppermost one.
    for (const Window window : std::span(children, count)) {
        if (is_shown_with_title(display, window, title))
            found = window;
    }
    XFree(children);
    return found;
}

Window wait_for_window(Display* display, const std::string& title) {
    Window window = None;
    if (!eventually([&] { return (window = find_window(display, title)) != None; }))
        throw std::runtime_error("no window is called " + title);
    return window;
}

// A colour outside the palette, as where a box still covers the window, reads as black.
Colour colour_of(unsigned long pixel) {
    // The mask keeps the 24 colour bits. The index of a palette entry is the value of its Colour.
    const auto* found = std::ranges::find(palette, pixel & 0xFFFFFF);
    if (found == std::end(palette))
        return Colour::black;
    return static_cast<Colour>(found - std::begin(palette));
}

} // namespace

struct Desktop::Connection {
    Display* display = nullptr;
};

// With -displayfd the server picks a free display and prints its number once it is ready.
Desktop::Desktop()
    : server_({"Xvfb", "-displayfd", "1", "-screen", "0", "800x600x24", "-nolisten", "tcp"},
              STDOUT_FILENO),
      display_name_(':' + server_.read_line()), connection_(std::make_unique<Connection>()) {
    // Members are built in the order of their declaration, so the server's line with the display
    // number has been read by now.
    connection_->display = XOpenDisplay(display_name_.c_str());
    if (connection_->display == nullptr)
        throw std::runtime_error("Xvfb did not start");

    // A window may go between being listed and being looked at.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
}

Desktop::~Desktop() {
    // This runs before the members are destroyed, while the server is still up. Xlib ends the
    // whole program when its connection breaks.
    XCloseDisplay(connection_->display);
}

Canvas Desktop::picture_in(const std::string& title) const {
    Display* display = connection_->display;
    // XDestroyImage is a macro, so a lambda has to serve as the deleter.
    const std::unique_ptr<XImage, int (*)(XImage*)> image(
        XGetImage(display, find_window(display, title), 0, 0, Canvas::width, Canvas::height,
                  AllPlanes, ZPixmap),
        [](XImage* used) { return XDestroyImage(used); });

    Canvas picture;
    for (int y = 0; image && y < Canvas::height; ++y) {
        for (int x = 0; x < Canvas::width; ++x)
            picture[{x, y}] = colour_of(XGetPixel(image.get(), x, y));
    }
    return picture;
}

void Desktop::press(const std::string& title, const std::string& keys) {
    Display* display = connection_->display;
    XSetInputFocus(display, wait_for_window(display, title), RevertToNone, CurrentTime);

    // All go to the server together, so that a stall here cannot make a key repeat.
    std::istringstream names(keys);
    for (std::string name; names >> name;) {
        const KeyCode key = XKeysymToKeycode(display, XStringToKeysym(name.c_str()));
        // The server waits out the delay before the press, which puts it 15 ms after the previous
        // release. The release then follows at once.
        XTestFakeKeyEvent(display, key, True, milliseconds_between_keys);
        XTestFakeKeyEvent(display, key, False, 0);
    }
    // Returns once the server has worked through the keys, which does not mean that the program
    // has read them.
    XSync(display, False);
}

void Desktop::close(const std::string& title) {
    Display* display = connection_->display;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = wait_for_window(display, title);
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    // With no propagation and an empty mask, the event goes to the client that created the window,
    // which can then leave by itself with an exit status.
    XSendEvent(display, event.xclient.window, False, NoEventMask, &event);
    XSync(display, False);
}

} // namespace provinces

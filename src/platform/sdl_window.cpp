/*
 * Implements Host on SDL: a window, a renderer and a streaming texture of the size of Canvas.
 * open_window builds an SdlWindow, whose members start SDL and then create these three in turn, so
 * a failure leaves as a runtime_error while whatever was already made is released. A picture goes
 * from show into the texture and on through present to the screen. The texture keeps the last
 * picture, which lets next_event repaint by itself when the desktop spoils the window. Input runs
 * the other way, from SDL's queue through translate to the caller.
 */
#include "platform/sdl_window.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string_view>

namespace provinces {
namespace {

[[noreturn]] void fail_to_open(const std::string& reason) {
    throw std::runtime_error("cannot open the window: " + reason);
}

// The destroy function is held beside the pointer, so one alias serves SDL's windows, renderers
// and textures alike.
template <typename T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// The SDL call that creates the object must be the latest one made, because a null pointer is
// explained with SDL_GetError, which holds the last failure.
template <typename T>
Owned<T> own(T* created, void (*destroy)(T*)) {
    if (created == nullptr)
        fail_to_open(SDL_GetError());
    return {created, destroy};
}

// SDL tries one kind of display after another, and the libraries of those that are absent complain
// on standard error, where they would bury the one line that matters.
bool start_video_quietly() {
    // The duplicate keeps the real standard error reachable until it is put back after SDL_Init.
    // The reason for a failed start stays in SDL_GetError for the caller.
    const int standard_error = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    const bool started = SDL_Init(SDL_INIT_VIDEO) == 0;
    dup2(standard_error, STDERR_FILENO);
    close(nowhere);
    close(standard_error);
    return started;
}

// Keeps SDL running on a display that somebody can see.
class Video {
public:
    Video() {
        // With the sentinel, a poll may report an empty queue without having asked the desktop.
        SDL_SetHint(SDL_HINT_POLL_SENTINEL, "0");
        // SDL reads this hint when a texture is created, so it has to be set before SdlWindow
        // makes its own.
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
        if (!start_video_quietly())
            fail_to_open(SDL_GetError());

        // SDL_Init also succeeds on drivers that put nothing on a screen, so the driver is checked
        // by name. SDL_Quit is called by hand here, since a constructor that throws never reaches
        // its destructor.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        if (driver == "offscreen" || driver == "dummy" || driver == "evdev") {
            SDL_Quit();
            fail_to_open("no display was found");
        }
    }
    ~Video() { SDL_Quit(); }

    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
};

Key key_of(SDL_Keycode keycode) {
    switch (keycode) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::enter;
    case SDLK_BACKSPACE: return Key::backspace;
    case SDLK_PAUSE: return Key::pause;
    case SDLK_NUMLOCKCLEAR: return Key::num_lock;
    case SDLK_SCROLLLOCK: return Key::scroll_lock;
    default: return Key::other;
    }
}

// An empty result makes next_event go on waiting. The code of a key is its scancode, the physical
// position, which also pairs a KeyUp with its KeyDown; the key itself follows the keyboard layout.
std::optional<Event> translate(const SDL_Event& event) {
    switch (event.type) {
    case SDL_KEYDOWN:
        return KeyDown{.code = event.key.keysym.scancode,
                       .key = key_of(event.key.keysym.sym),
                       .ctrl = (event.key.keysym.mod & KMOD_CTRL) != 0,
                       .alt = (event.key.keysym.mod & KMOD_ALT) != 0,
                       .desktop_repeat = event.key.repeat != 0};
    case SDL_KEYUP: return KeyUp{event.key.keysym.scancode};
    case SDL_TEXTINPUT: return TextInput{event.text.text};
    case SDL_QUIT: return WindowClosed{};
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            return FocusLost{};
        return std::nullopt;
    default: return std::nullopt;
    }
}

bool spoils_picture(const SDL_Event& event) {
    return event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                                             event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED);
}

class SdlWindow final : public Host {
public:
    // With a logical size SDL scales the picture to whatever size the window has and keeps its
    // proportions.
    SdlWindow() {
        SDL_RenderSetLogicalSize(renderer_.get(), Canvas::width, Canvas::height);
        SDL_ShowWindow(window_.get());
    }

    // The time left is worked out again on each pass, so repaints and ignored events do not push
    // the deadline back. Once it has passed, the timeout is 0, which still fetches an event that
    // is already queued.
    std::optional<Event> next_event(Time deadline) override {
        SDL_Event event;
        while (SDL_WaitEventTimeout(&event, milliseconds_until(deadline)) != 0) {
            if (spoils_picture(event))
                present();
            else if (auto translated = translate(event))
                return translated;
        }
        return std::nullopt;
    }

    Time now() override { return std::chrono::steady_clock::now(); }

    void show(const Canvas& picture) override {
        void* texels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(texture_.get(), nullptr, &texels, &pitch) != 0)
            throw std::runtime_error(std::string("cannot draw in the window: ") + SDL_GetError());
        // The pitch is in bytes and may be larger than the pixels of a row, so the pointer
        // advances as bytes although the pixels are written as 32-bit numbers.
        for (int y = 0; y < Canvas::height; ++y) {
            std::ranges::transform(picture.row(y), static_cast<std::uint32_t*>(texels), rgb);
            texels = static_cast<std::byte*>(texels) + pitch;
        }
        SDL_UnlockTexture(texture_.get());
        present();
    }

    void toggle_full_screen() override {
        // The flag for desktop full screen contains the bit of SDL_WINDOW_FULLSCREEN, so this test
        // recognises the mode set below.
        const bool full_screen = (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN) != 0;
        SDL_SetWindowFullscreen(window_.get(),
                                full_screen ? 0 : Uint32{SDL_WINDOW_FULLSCREEN_DESKTOP});
    }

    bool ask_yes_no(const std::string& title, const std::string& text) override {
        constexpr int yes = 0;
        constexpr int no = 1;
        constexpr Uint32 enter_or_escape =
            SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
        constexpr SDL_MessageBoxButtonData buttons[] = {{enter_or_escape, yes, "Yes"},
                                                        {0, no, "No"}};
        const SDL_MessageBoxData box{.flags = SDL_MESSAGEBOX_ERROR |
                                              SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
                                     .window = window_.get(),
                                     .title = title.c_str(),
                                     .message = text.c_str(),
                                     .numbuttons = std::ssize(buttons),
                                     .buttons = buttons,
                                     .colorScheme = nullptr};

        // Only the No button gives false. SDL reports -1 for a box closed without a button, and
        // that counts as yes, as does a box that could not be shown.
        int answer = yes;
        if (SDL_ShowMessageBox(&box, &answer) != 0) {
            std::fprintf(stderr, "%s\n%s\n", title.c_str(), text.c_str());
            return true;
        }
        // Not every desktop keeps the keyboard away from the window behind a modal box.
        SDL_PumpEvents();
        // Pumping first brings waiting input into the queue. The range from SDL_KEYDOWN to
        // SDL_TEXTINPUT also covers key releases.
        SDL_FlushEvents(SDL_KEYDOWN, SDL_TEXTINPUT);
        return answer != no;
    }

private:
    // SDL's form of a deadline: -1 waits for ever.
    int milliseconds_until(Time deadline) {
        if (deadline == never)
            return -1;
        // Rounding up keeps a wait from ending early: 0.2 ms left becomes 1, not 0. A past
        // deadline is raised to 0, because -1 would wait for ever.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - now());
        return std::max(static_cast<int>(left.count()), 0);
    }

    void present() {
        SDL_RenderClear(renderer_.get());
        SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, nullptr);
        SDL_RenderPresent(renderer_.get());
    }

    // Declared first, so that SDL runs before the window is created and stops only after the
    // texture, renderer and window are destroyed.
    Video video_;

    // Hidden at first, because creating the renderer may replace the window.
    Owned<SDL_Window> window_ =
        own(SDL_CreateWindow("Untitled", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             Canvas::width, Canvas::height, SDL_WINDOW_HIDDEN),
            SDL_DestroyWindow);
    Owned<SDL_Renderer> renderer_ =
        own(SDL_CreateRenderer(window_.get(), -1, 0), SDL_DestroyRenderer);
    // The format has 32 bits to a pixel, which is what show writes.
    Owned<SDL_Texture> texture_ =
        own(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                              Canvas::width, Canvas::height),
            SDL_DestroyTexture);
};

} // namespace

std::unique_ptr<Host> open_window() {
    return std::make_unique<SdlWindow>();
}

} // namespace provinces

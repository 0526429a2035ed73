/*
 * Opens the window and runs the game in it until it returns or throws. CloseRequest is no
 * std::exception, so it needs its own handler and counts as success.
 */
#include "campaign/game.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/sdl_window.h"

#include <cstdio>
#include <cstdlib>
#include <exception>

int main() {
    using namespace provinces;
    try {
        const auto window = open_window();
        Console console(*window);
        run_game(console, seconds_since_midnight());
    } catch (const CloseRequest&) {
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "thirty-provinces: %s\n", failure.what());
        return EXIT_FAILURE;
    }
}

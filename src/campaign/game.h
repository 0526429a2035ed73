#pragma once

#include "platform/console.h"

namespace provinces {

// Plays the game, which has no end but the CloseRequest. Its whole course follows from the clock
// value and the player's answers.
[[noreturn]] void run_game(Console& console, float clock);

} // namespace provinces

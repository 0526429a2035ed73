#pragma once

#include "campaign/state/game_state.h"
#include "platform/console.h"
#include "platform/random_generator.h"

namespace provinces {

// All that comes before a turn's screen and its orders: moves on to the next ruled province, of
// which there must be one, lets the calendar and chance do their work, and limits its figures.
void begin_turn(GameState& state, RandomGenerator& random, Console& console);

void play_province_turn(GameState& state, RandomGenerator& random, Console& console);

[[noreturn]] void run_campaign(GameState& state, RandomGenerator& random, Console& console);

} // namespace provinces

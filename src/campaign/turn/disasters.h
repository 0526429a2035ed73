#pragma once

#include "campaign/state/game_state.h"
#include "platform/console.h"
#include "platform/random_generator.h"

namespace provinces {

// One time in ten, strikes any province, ruled or not, with a flood, a typhoon, locusts or plague.
void strike_disaster(GameState& state, RandomGenerator& random, Console& console);

} // namespace provinces

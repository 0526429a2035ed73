#pragma once

#include "campaign/state/game_state.h"
#include "platform/console.h"
#include "platform/random_generator.h"

namespace provinces {

// May hand the current province to the rebels, if its people have lost heart.
void check_rebellion(GameState& state, RandomGenerator& random, Console& console);

} // namespace provinces

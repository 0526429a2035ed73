#pragma once

#include "campaign/state/game_state.h"
#include "platform/console.h"
#include "platform/random_generator.h"

namespace provinces {

// Each of these fights one war of the current province to its end.
void start_player_war(GameState& state, RandomGenerator& random, Console& console);

// Does nothing if the province has no neighbour to attack.
void start_computer_war(GameState& state, RandomGenerator& random, Console& console);

} // namespace provinces

#pragma once

#include "campaign/state/game_state.h"
#include "platform/console.h"
#include "platform/random_generator.h"

namespace provinces {

// Asks for orders for the current province and carries them out, until one ends the turn.
void play_player_orders(GameState& state, RandomGenerator& random, Console& console);

} // namespace provinces

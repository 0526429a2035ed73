#pragma once

#include "campaign/state/game_state.h"
#include "platform/console.h"
#include "platform/random_generator.h"

namespace provinces {

// Asks the player whom the current province attacks and with what, and takes that army out of it.
void enter_player_attack(GameState& state, Console& console);

// Draws an army that outnumbers the defender, and takes it out of the attacking province.
void raise_computer_army(GameState& state, RandomGenerator& random);

} // namespace provinces

#pragma once

#include "campaign/state/game_state.h"
#include "platform/console.h"
#include "platform/random_generator.h"

namespace provinces {

// Fights rounds between the attacking army and the defending stocks until one side breaks, then
// announces the outcome and brings it about.
void fight_battle(GameState& state, RandomGenerator& random, Console& console);

// Hands the attacked province to the attacker's ruler, with the army as its garrison.
void conquer_province(GameState& state);

} // namespace provinces

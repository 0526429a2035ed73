#pragma once

#include "campaign/state/game_state.h"
#include "platform/console.h"
#include "platform/random_generator.h"

namespace provinces {

// Carries out the order and amounts that have been drawn, if the current province has use for it.
void carry_out_computer_order(GameState& state);

// Draws orders and carries them out until one ends the turn. A war is left to the caller.
void give_computer_orders(GameState& state, RandomGenerator& random);

// The orders of a computer ruler for the current province, and the war that they may end in.
void play_computer_orders(GameState& state, RandomGenerator& random, Console& console);

} // namespace provinces

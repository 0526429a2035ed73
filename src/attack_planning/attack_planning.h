#pragma once

#include "campaign/state/game_state.h"

namespace provinces {

// Decides whether the current province attacks a neighbour, whoever rules it. Leaves the choice in
// attacker_province and defender_province, both 0 for no attack.
void plan_computer_attack(GameState& state);

} // namespace provinces

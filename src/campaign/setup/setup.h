#pragma once

#include "campaign/state/game_state.h"
#include "platform/console.h"
#include "platform/random_generator.h"

namespace provinces {

// Asks for a scenario and a ruler until the first answer names a campaign, and fills a new state
// with its starting position.
void set_up_campaign(GameState& state, RandomGenerator& random, Console& console);

} // namespace provinces

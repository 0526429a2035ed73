#pragma once

#include "campaign/state/game_state.h"
#include "platform/random_generator.h"

namespace provinces {

inline constexpr int harvest_month = 7;
inline constexpr int months_in_year = 12;

// Brings every governed province its food.
void harvest(GameState& state, RandomGenerator& random);

// Brings every governed province its income, lets unfed soldiers go and the people multiply
// everywhere, and begins the next year.
void close_year(GameState& state, RandomGenerator& random);

} // namespace provinces

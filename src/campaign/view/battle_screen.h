#pragma once

#include "campaign/state/game_state.h"
#include "platform/screen.h"

namespace provinces {

inline constexpr Cell tactic_prompt{9, 40};

// Clears the screen and shows the attacking army beside the defending stocks.
void draw_battle_screen(const GameState& state, Screen& screen);

} // namespace provinces

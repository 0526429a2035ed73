#pragma once

#include "campaign/state/game_state.h"

namespace provinces {

// Brings the current province's figures within their floors and caps. Nothing else limits them, so
// between two of its turns they can lie anywhere. Arms and population have no limits at all.
void clamp_province_figures(GameState& state);

} // namespace provinces

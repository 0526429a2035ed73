#pragma once

#include "campaign/state/game_state.h"
#include "platform/screen.h"

namespace provinces {

// Draws the legend, the frame, the status panel and the map. The screen is not cleared first, so
// the order panel keeps what it showed.
void draw_campaign_screen(const GameState& state, Screen& screen);

// Draws the status panel alone: the calendar and the figures of the current province.
void show_province_status(const GameState& state, Screen& screen);

} // namespace provinces

#pragma once

#include "campaign/state/game_state.h"
#include "platform/screen.h"

namespace provinces {

// A ruler's colour is the one with the ruler's number: black for none, light cyan for the rebels.
Colour ruler_colour(double ruler);

// Draws the whole map over whatever was there, which only white pixels survive. The frame of the
// campaign screen must stand already, since it holds in the sea and the outer land.
void draw_map(const GameState& state, Screen& screen);

} // namespace provinces

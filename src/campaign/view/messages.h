#pragma once

#include "campaign/state/game_state.h"
#include "platform/console.h"

#include <string_view>

namespace provinces {

// Each of these takes the whole screen and waits a few seconds, or until a key is pressed.
void announce_rebellion(const GameState& state, Console& console);
void announce_invasion(const GameState& state, Console& console);
void announce_conquest(const GameState& state, Console& console);
void announce_repulse(const GameState& state, Console& console);

// This one waits too, but stands on the message line, over whatever the screen shows.
void announce_disaster(Console& console, std::string_view message, int province);
void erase_disaster_message(Screen& screen);

} // namespace provinces

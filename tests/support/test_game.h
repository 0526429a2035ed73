#pragma once

#include "campaign/state/game_state.h"
#include "platform/console.h"
#include "platform/random_generator.h"
#include "support/screen_reader.h"
#include "support/scripted_host.h"

#include <string>
#include <string_view>

namespace provinces {

// Tests write a province's figures as pairs of a name and a value, such as "ruler 7 money 500".
// The names are ruler, sold, arms, train, moral, land, flood, econo, tech, money, food and pop.
void set_figures(GameState& state, int province, const std::string& figures);

// Those of a province's figures that differ from before, in the order above.
std::string changed_figures(const GameState& before, const GameState& after, int province);

// One hexadecimal digit for the ruler of each province.
std::string rulers_of(const GameState& state);

double sum_of(const ProvinceTable& table);

// The state and services that the game's operations take, on a scripted host.
struct TestGame {
    ScriptedHost host;
    Console console{host};
    GameState state;
    RandomGenerator random;

    // Runs an operation with these keys. False if it was left waiting for more.
    bool play(void (*operation)(GameState&, RandomGenerator&, Console&),
              std::string_view keys = "");

    std::string shown_text(Cell first, int count = Screen::columns) const {
        return text_at(host.shown, first, count);
    }
};

} // namespace provinces

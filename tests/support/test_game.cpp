/*
 * Sets up and reads back game state as short text, so that a test can describe a province in one
 * line and compare results as strings. Setting figures and reporting changes share one table of
 * names, so both use the same words. Operations run against scripted keys, and a CloseRequest
 * comes back as false instead of escaping into the test.
 */
#include "support/test_game.h"

#include <algorithm>
#include <sstream>

namespace provinces {
namespace {

struct NamedTable {
    std::string_view name;
    ProvinceTable GameState::*table;
};

// changed_figures reports in the order of these rows, so moving one alters its text.
constexpr NamedTable named_tables[] = {
    {"ruler", &GameState::province_ruler},         {"sold", &GameState::province_soldiers},
    {"arms", &GameState::province_arms},           {"train", &GameState::province_training},
    {"moral", &GameState::province_morale},        {"land", &GameState::province_land},
    {"flood", &GameState::province_flood_control}, {"econo", &GameState::province_economy},
    {"tech", &GameState::province_technology},     {"money", &GameState::province_money},
    {"food", &GameState::province_food},           {"pop", &GameState::province_population},
};

} // namespace

void set_figures(GameState& state, int province, const std::string& figures) {
    std::istringstream words(figures);
    for (std::string name, value; words >> name >> value;) {
        const NamedTable* named = std::ranges::find(named_tables, name, &NamedTable::name);
        if (named == std::end(named_tables))
            throw std::invalid_argument("no figure is called " + name);
        (state.*named->table)[province] = std::stod(value);
    }
}

std::string changed_figures(const GameState& before, const GameState& after, int province) {
    std::ostringstream words;
    for (const auto& [name, table] : named_tables) {
        const double old_value = (before.*table)[province];
        const double value = (after.*table)[province];
        // NaN is unequal even to itself, so without the second test a figure that was NaN before
        // and after would count as changed.
        if (value != old_value && !(std::isnan(value) && std::isnan(old_value)))
            words << (words.view().empty() ? "" : " ") << name << ' ' << value;
    }
    return words.str();
}

std::string rulers_of(const GameState& state) {
    std::ostringstream digits;
    // Provinces count from 1, so index 0 is skipped. Ruler 10 prints as a; one above 15 would take
    // two digits and shift the rest.
    for (int province = 1; province <= province_count; ++province)
        digits << std::hex << static_cast<int>(state.province_ruler[province]);
    return digits.str();
}

double sum_of(const ProvinceTable& table) {
    double sum = 0;
    for (int province = 1; province <= province_count; ++province)
        sum += table[province];
    return sum;
}

bool TestGame::play(void (*operation)(GameState&, RandomGenerator&, Console&),
                    std::string_view keys) {
    host.when_asked(keystrokes(keys));
    try {
        // Changes made before a CloseRequest stay in state, and later calls carry on from there.
        operation(state, random, console);
        return true;
    } catch (const CloseRequest&) {
        return false;
    }
}

} // namespace provinces

/*
 * Fits nine figures of the current province into a table of floors and caps. The floors depend on
 * who rules the province, while the caps hold for all rulers alike. Each row names its figure by a
 * pointer to a member of the game state, so one loop serves them all and another limit needs only
 * another row.
 */
#include "campaign/turn/limits.h"

#include <limits>

namespace provinces {
namespace {

// Rulers 5, 2 and 4 are favoured: their provinces are topped up at every turn.
struct RulerFloors {
    double ruler_5;
    double rulers_2_and_4;
    double others;
};

struct Limits {
    ProvinceTable GameState::*table;
    RulerFloors ruler_floors;
    double figure_cap;
};

// Infinity lets the uncapped row go through the same comparison as the others: no finite figure
// exceeds it.
constexpr double no_cap = std::numeric_limits<double>::infinity();

// clang-format off
constexpr Limits figure_limits[] = {
    //                                   floor for ruler
    // figure                              5  2, 4  others  cap
    {&GameState::province_morale,        { 30,  40,  0},     100},
    {&GameState::province_training,      { 50,  30,  0},     100},
    {&GameState::province_soldiers,      {100,  50,  0},    no_cap},
    {&GameState::province_food,          {100,  50,  0},    9999},
    {&GameState::province_money,         {200,  50,  0},    9999},
    {&GameState::province_land,          {  0,   0,  0},     100},
    {&GameState::province_flood_control, {  0,   0,  0},     100},
    {&GameState::province_economy,       {  0,   0,  0},     100},
    {&GameState::province_technology,    {  0,   0,  0},     100},
};
// clang-format on

double floor_for(Figure ruler, const RulerFloors& floors) {
    if (ruler == 5)
        return floors.ruler_5;
    if (ruler == 2 || ruler == 4)
        return floors.rulers_2_and_4;
    return floors.others;
}

} // namespace

void clamp_province_figures(GameState& state) {
    const Figure ruler = state.province_ruler[state.current_province];
    for (const auto& [table, ruler_floors, figure_cap] : figure_limits) {
        Figure& figure = (state.*table)[state.current_province];
        const double floor = floor_for(ruler, ruler_floors);
        // With morale at 12, ruler 2 is raised to 40 and ruler 5 to 30, while ruler 7 keeps the
        // 12. Each floor in the table lies below its cap, so the second test cannot undo the
        // first.
        if (figure < floor)
            figure = floor;
        if (figure > figure_cap)
            figure = figure_cap;
    }
}

} // namespace provinces

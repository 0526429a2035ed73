/*
 * Turns two menu answers into a starting position. The questions are repeated together until the
 * first answer names a campaign, and only then are rulers and stocks placed, so a rejected answer
 * leaves none behind. A listed scenario fills the state from its rows, while the random campaign
 * draws rulers and some figures. Both rely on the state being new, since they write only to
 * provinces that they give a row or a ruler.
 */
#include "campaign/setup/setup.h"

#include "campaign/setup/scenarios.h"

#include <string>

namespace provinces {
namespace {

constexpr int start_month = 2;

// The scenario menu does not list it.
constexpr int random_campaign_choice = 8;
constexpr int random_campaign_year = 180;

// For each ruler, the scenarios that start with provinces of that ruler.
constexpr const char* ruler_scenarios[ruler_count] = {
    "1-4", "1-6", "1-2", "1-6", "1-6", "1-2", "1-3", "1-2", "1", "1-4",
};

// clang-format off
constexpr int start_population[province_count] = {
     800,  800,  800, 1400,  700,  700,  700,  700,  700, 1500, //  1 to 10
    2100, 1000, 1000, 1000,  700,  800, 1400, 1700,  700,  700, // 11 to 20
     700,  700,  700,  700,  700,  700,  700,  700,  700,  700, // 21 to 30
};
// clang-format on

void choose_scenario(GameState& state, Console& console) {
    Screen& screen = console.screen();
    screen.clear();
    screen.print_line("PICK A SCENARIO");
    for (const Scenario& scenario : scenario_tables()) {
        screen.print_line(std::to_string(scenario.choice) + ") * " + std::to_string(scenario.year) +
                          "AD * " + scenario.title);
    }
    // Kept unchecked for now; it is tested only after the player has been picked too.
    state.scenario_choice = console.read_number();
}

void choose_player(GameState& state, Console& console) {
    Screen& screen = console.screen();
    screen.clear();
    screen.print_line("PICK A PLAYER");
    for (int ruler = 1; ruler <= ruler_count; ++ruler) {
        screen.print_line(std::to_string(ruler) + ") " + ruler_name(ruler) + " (SEN " +
                          ruler_scenarios[ruler - 1] + ")");
    }
    screen.print_line("0) {DEMO}");
    // Also kept as typed, and unlike the scenario it is never a reason to ask again.
    state.player_ruler = console.ask_number("");
    screen.clear();
}

void set_up_population(GameState& state) {
    // Provinces count from 1 and the array from 0. The populations are the same for every
    // campaign, so repeating this on each pass does no harm.
    for (int setup_index = 1; setup_index <= province_count; ++setup_index)
        state.province_population[setup_index] = start_population[setup_index - 1];
}

// Sets everything but the population, which does not come from the scenario. The row's province
// number serves directly as the table index.
void apply_row(GameState& state, const ScenarioRow& row) {
    state.province_ruler[row.province] = row.ruler;
    state.province_soldiers[row.province] = row.soldiers;
    state.province_arms[row.province] = row.arms;
    state.province_training[row.province] = row.training;
    state.province_morale[row.province] = row.morale;
    state.province_land[row.province] = row.land;
    state.province_flood_control[row.province] = row.flood_control;
    state.province_economy[row.province] = row.economy;
    state.province_technology[row.province] = row.technology;
    state.province_money[row.province] = row.money;
    state.province_food[row.province] = row.food;
}

void set_up_random_campaign(GameState& state, RandomGenerator& random) {
    state.game_year = random_campaign_year;

    // About one map in eight comes out empty, and nobody could take a turn on it.
    for (bool any_ruler = false; !any_ruler;) {
        // A map without a ruler has written nothing to the tables, so the next attempt starts from
        // the same state.
        for (int random_setup_index = 1; random_setup_index <= province_count;
             ++random_setup_index) {
            // Ten of the 150 numbers are rulers, so a province is governed once in 15 times, and
            // all 30 stay empty with a chance of (14/15)^30, about 0.13.
            const int ruler = random.random_below(150);
            if (!governs(ruler))
                continue;
            any_ruler = true;
            state.province_ruler[random_setup_index] = ruler;
            // The order of these draws is part of the result: swapping two would give another map
            // for the same seed. Arms, training and the four developed figures stay at 0.
            state.province_food[random_setup_index] = random.random_below(2000);
            state.province_money[random_setup_index] = random.random_below(2000);
            state.province_soldiers[random_setup_index] = random.random_below(500);
            state.province_morale[random_setup_index] = random.random_below(100);
        }
    }
}

// The random campaign has to be named apart, as it is not looked up among the tables. The
// comparison is exact, so 8.5 is refused.
bool names_a_campaign(Figure choice) {
    return choice == random_campaign_choice || find_scenario(choice) != nullptr;
}

void set_up_scenario(GameState& state, RandomGenerator& random) {
    // Every choice without a table gets the random campaign, so the choice must have passed
    // names_a_campaign first.
    if (const Scenario* scenario = find_scenario(state.scenario_choice)) {
        state.game_year = scenario->year;
        for (const ScenarioRow& row : scenario->rows)
            apply_row(state, row);
    } else {
        set_up_random_campaign(state, random);
    }
}

} // namespace

void set_up_campaign(GameState& state, RandomGenerator& random, Console& console) {
    // The month and the population do not depend on the answers and may be set before the choice
    // is known to be valid.
    do {
        choose_scenario(state, console);
        state.game_month = start_month;
        choose_player(state, console);
        set_up_population(state);
    } while (!names_a_campaign(state.scenario_choice));
    set_up_scenario(state, random);
}

} // namespace provinces

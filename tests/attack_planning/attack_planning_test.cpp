/*
 * Checks whom plan_computer_attack chooses, read from attacker_province and defender_province,
 * where 0 means no attack. Both tests start with one ready attacker among neighbours far too
 * strong for it and then change single figures, so a different result can be traced to that
 * change.
 */
#include "attack_planning/attack_planning.h"

#include "support/test_game.h"

#include <gtest/gtest.h>

namespace provinces {
namespace {

// A province that is ready to attack, among neighbours too strong for it.
GameState ready_among_strong_neighbours(int attacker) {
    GameState state;
    for (int province = 1; province <= province_count; ++province)
        set_figures(state, province, "sold 10000 arms 10000 food 10000");
    set_figures(state, attacker, "sold 1000 arms 600 train 70 food 1500");
    state.current_province = attacker;
    // The tests expect 0 where no attack is planned, so these values reveal a plan that leaves the
    // old pair standing.
    state.attacker_province = 29; // left from an earlier war
    state.defender_province = 30;
    return state;
}

// The rows lie on both sides of each limit. An attacker with 1000 soldiers moves against 699 but
// not 700, a lead of more than 300. More than 200 is enough when the neighbour's arms are below a
// third of its soldiers (266 for 799, but not 250 for 750), and more than 150 when its food is
// (282 for 849, but not 270 for 810).
TEST(AttackPlanning, AttacksOnlyWhenReadyAndStrictlySuperior) {
    // clang-format off
    const struct {
        const char* attacker;
        const char* neighbour;
        bool attacks;
    } cases[] = {
        {"food 1000",  "sold 0",                  false},
        {"arms 500",   "sold 0",                  false},
        {"arms 501",   "sold 0",                  true},
        {"train 65",   "sold 0",                  false},
        {"train 66",   "sold 0",                  true},
        {"train nan",  "sold 0",                  false},
        {"",           "sold 700",                false},
        {"",           "sold 699",                true},
        {"",           "sold 800 arms 0",         false},
        {"",           "sold 799 arms 266",       true},
        {"",           "sold 750 arms 250",       false},
        {"",           "sold 850 food 0",         false},
        {"",           "sold 849 food 282",       true},
        {"",           "sold 810 food 270",       false},
        {"sold 300.1", "sold 0.1",                false}, // the sum is rounded to a figure
        {"sold 350",   "sold 100 arms 33.333332", true},  // the third is not
    };
    // clang-format on
    for (const auto& [attacker, neighbour, attacks] : cases) {
        SCOPED_TRACE(std::string(attacker) + " against " + neighbour);
        GameState state = ready_among_strong_neighbours(1);
        set_figures(state, 1, attacker);
        set_figures(state, 2, neighbour);
        plan_computer_attack(state);
        EXPECT_EQ(state.attacker_province, attacks ? 1 : 0);
        EXPECT_EQ(state.defender_province, attacks ? 2 : 0);
    }
}

TEST(AttackPlanning, PicksTheLastWeakNeighbourInTheOrderOfTheRow) {
    GameState state = ready_among_strong_neighbours(4); // its row is 5, 11, 10, 12, 3
    const std::pair<int, int> weakened_and_picked[] = {{13, 0}, {11, 11}, {5, 11}, {3, 3}};
    for (const auto& [weakened, picked] : weakened_and_picked) {
        // The weakened provinces add up over the loop. 13 is not in the row, so nothing is picked;
        // 5 stands before 11, so 11 stays the choice; 3 stands last and wins.
        state.province_soldiers[weakened] = 0;
        plan_computer_attack(state);
        EXPECT_EQ(state.defender_province, picked);
    }
}

} // namespace
} // namespace provinces

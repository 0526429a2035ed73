/*
 * Shows both sides of a battle from a table that pairs a screen cell and a label with a figure of
 * the game state. The attacker's column starts at 10 and the defender's at 40, with like figures
 * on the same row. The figures are read at each call, so a redraw shows the losses of the last
 * round.
 */
#include "campaign/view/battle_screen.h"

namespace provinces {
namespace {

struct BattleField {
    Cell cell;
    const char* label;
    Figure GameState::*figure;
};

// clang-format off
constexpr BattleField battle_screen[] = {
    // row, column  label        figure
    {{1, 20},       "ATTACKER-", &GameState::attacker_province},
    {{1, 50},       "DEFENDER-", &GameState::defender_province},
    {{3, 10},       "SOLDIERS-", &GameState::attack_soldiers},
    {{4, 10},       "   TRAIN-", &GameState::attack_training},
    {{5, 10},       "    FOOD-", &GameState::attack_food},
    {{6, 10},       "    ARMS-", &GameState::attack_arms},
    {{7, 10},       "   MONEY-", &GameState::attack_money},
    {{3, 40},       "SOLDIERS-", &GameState::defence_soldiers},
    {{4, 40},       "   TRAIN-", &GameState::defence_training},
    {{5, 40},       "    FOOD-", &GameState::defence_food},
    {{6, 40},       "    ARMS-", &GameState::defence_arms},
    {{7, 40},       "   MONEY-", &GameState::defence_money},
};
// clang-format on

} // namespace

void draw_battle_screen(const GameState& state, Screen& screen) {
    // Without this, digits of longer numbers and the last tactic prompt would remain.
    screen.clear();
    for (const BattleField& field : battle_screen) {
        screen.move_cursor(field.cell);
        screen.print_line(field.label, state.*field.figure);
    }
}

} // namespace provinces

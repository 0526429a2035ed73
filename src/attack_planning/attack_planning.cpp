/*
 * Weighs an attack from the province whose turn it is and leaves the answer in two fields of the
 * state. The province's own readiness and its lead over a neighbour must both hold. The search
 * runs on after a match, so a later neighbour overwrites an earlier one, and the zeros set at the
 * start remain when none passes.
 */
#include "attack_planning/attack_planning.h"

#include "attack_planning/neighbours.h"

namespace provinces {
namespace {

bool ready_to_attack(const GameState& state, Figure province) {
    const Figure soldiers = state.province_soldiers[province];
    // Halves are kept: 301 soldiers need more than 150.5 arms.
    return state.province_food[province] > soldiers &&
           state.province_arms[province] > soldiers / 2 && state.province_training[province] > 65;
}

// A smaller lead in soldiers will do against a neighbour that is short of arms or food.
bool passes_superiority_rules(const GameState& state, Figure province, int neighbour) {
    const Figure defenders = state.province_soldiers[neighbour];
    const auto leads_by = [&](int margin) {
        return state.province_soldiers[province] > Figure(defenders + margin);
    };
    const auto is_short_of = [&](const ProvinceTable& stock) {
        return defenders / 3 > stock[neighbour];
    };

    // Against 90 defenders, 391 soldiers are enough by numbers alone, 291 if the neighbour has
    // under 30 arms, and 241 if it has under 30 food.
    const bool numbers_rule = leads_by(300);
    const bool short_arms_rule = leads_by(200) && is_short_of(state.province_arms);
    const bool short_food_rule = leads_by(150) && is_short_of(state.province_food);
    return numbers_rule || short_arms_rule || short_food_rule;
}

} // namespace

void plan_computer_attack(GameState& state) {
    state.attacker_province = 0;
    state.defender_province = 0;

    const Figure here = state.current_province;
    for (const int neighbour : neighbours_of(here)) {
        if (ready_to_attack(state, here) && passes_superiority_rules(state, here, neighbour)) {
            state.attacker_province = here;
            state.defender_province = neighbour;
        }
    }
}

} // namespace provinces

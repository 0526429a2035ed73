#include "campaign/war/war.h"

#include "attack_planning/attack_planning.h"
#include "campaign/view/messages.h"
#include "campaign/war/army.h"
#include "campaign/war/battle.h"

namespace provinces {
namespace {

bool target_has_ruler(const GameState& state) {
    return state.province_ruler[state.defender_province] != no_ruler;
}

void muster_defence(GameState& state) {
    const Figure target = state.defender_province;
    state.defence_soldiers = state.province_soldiers[target];
    state.defence_food = state.province_food[target];
    state.defence_arms = state.province_arms[target];
    state.defence_money = state.province_money[target];
    state.defence_training = state.province_training[target];
}

void invade(GameState& state, RandomGenerator& random, Console& console) {
    if (target_has_ruler(state)) {
        muster_defence(state);
        fight_battle(state, random, console);
    } else {
        conquer_province(state);
    }
    console.screen().clear();
}

} // namespace

void start_player_war(GameState& state, RandomGenerator& random, Console& console) {
    enter_player_attack(state, console);
    if (target_has_ruler(state))
        announce_invasion(state, console);
    state.attacker_is_player = true;
    invade(state, random, console);
}

void start_computer_war(GameState& state, RandomGenerator& random, Console& console) {
    plan_computer_attack(state);

    // The plan knows nothing of rulers: if it picks a friend, no other neighbour is tried. When it
    // picks nobody, both provinces are 0 and the war is called off here as well.
    if (state.province_ruler[state.attacker_province] ==
        state.province_ruler[state.defender_province]) {
        state.attacker_province = 0;
        state.defender_province = 0;
        return;
    }
    if (target_has_ruler(state))
        announce_invasion(state, console);
    raise_computer_army(state, random);
    invade(state, random, console);
}

} // namespace provinces

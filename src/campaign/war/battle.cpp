/*
 * Fights a battle in rounds until one side has less than one soldier or one unit of food. The
 * attack and defence figures in the game state must be filled beforehand; the rounds wear them
 * down in place. In each round the attacker strikes first, then the defender, and afterwards both
 * eat and the province suffers. The outcome is announced and the surviving side's figures are
 * written to the defending province.
 */
#include "campaign/war/battle.h"

#include "campaign/view/battle_screen.h"
#include "campaign/view/messages.h"

#include <algorithm>

namespace provinces {
namespace {

// Any other tactic makes a side do nothing for the round.
constexpr int tactic_normal = 1;
constexpr int tactic_fire = 2;
constexpr int tactic_charge = 3;

constexpr int morale_after_conquest = 20;

// One side's figures in the game state, and what it does in the current round.
struct Side {
    // References into the game state: a loss taken here is what the next battle screen shows and
    // what is stored at the end.
    Figure& soldiers;
    Figure& training;
    Figure& food;
    Figure& arms;
    Figure tactic = 0;
    Figure hits = 0;
};

int draw_tactic(RandomGenerator& random) {
    return random.random_below(3) + tactic_normal;
}

// From 1 to 10, also when a training of exactly 201 leaves the quotient undefined.
Figure draw_hits(const Side& side, RandomGenerator& random) {
    // With 600 arms and a training of 101, a draw of 0.5 gives 300 / 100 = 3 hits. Better training
    // shrinks the divisor and so raises the hits.
    const double hits = integer_part(random.draw() * side.arms / (201 - side.training));
    // A comparison with NaN is false, so 0 / 0 ends as 1, as does the negative quotient of a
    // training above 201. An infinite quotient is cut to 10.
    return hits > 1 ? std::min(hits, 10.0) : 1;
}

void act(Side& side, Side& enemy, RandomGenerator& random) {
    if (side.tactic == tactic_normal) {
        enemy.soldiers -= side.hits;
    } else if (side.tactic == tactic_fire && side.arms > 4) {
        // Fire doubles the hits but uses up fewer than 4 arms, which the test for more than 4
        // covers. With 4 arms or less, a side that chose fire does nothing.
        enemy.soldiers -= 2 * side.hits;
        side.arms -= random.random_below(4);
    } else if (side.tactic == tactic_charge) {
        enemy.soldiers -= side.hits;
        // A charge costs the side the enemy's hits of this round, whatever tactic the enemy has
        // chosen.
        side.soldiers -= enemy.hits;
    }
}

bool is_broken(const Side& side) {
    return side.soldiers < 1 || side.food < 1;
}

void ravage_battlefield(GameState& state, RandomGenerator& random) {
    // Nothing stops these figures from falling below 0 here; they are limited only when the
    // province next has its turn.
    for (ProvinceTable* table :
         {&state.province_land, &state.province_flood_control, &state.province_economy,
          &state.province_technology, &state.province_morale})
        (*table)[state.defender_province] -= random.random_below(2);
}

// The army is lost, with all that it carried.
void repel_attack(GameState& state) {
    const Figure target = state.defender_province;
    state.province_soldiers[target] = state.defence_soldiers;
    state.province_training[target] = state.defence_training;
    state.province_food[target] = state.defence_food;
    state.province_arms[target] = state.defence_arms;
    state.province_money[target] = state.defence_money;
}

} // namespace

void fight_battle(GameState& state, RandomGenerator& random, Console& console) {
    Side attacker{state.attack_soldiers, state.attack_training, state.attack_food,
                  state.attack_arms};
    Side defender{state.defence_soldiers, state.defence_training, state.defence_food,
                  state.defence_arms};
    for (;;) {
        draw_battle_screen(state, console.screen());
        console.end_step();

        if (!state.attacker_is_player)
            attacker.tactic = draw_tactic(random);
        defender.tactic = draw_tactic(random);
        attacker.hits = draw_hits(attacker, random);
        defender.hits = draw_hits(defender, random);
        // The player is asked after everything else has been drawn, so the answer has no influence
        // on the defender's tactic or on either side's hits.
        if (state.attacker_is_player) {
            console.screen().move_cursor(tactic_prompt);
            attacker.tactic = console.ask_number("1)NORMAL 2)FIRE 3)CHARGE");
        }

        act(attacker, defender, random);
        // Tested before the defender acts, so a broken defender does not strike back.
        if (is_broken(defender)) {
            announce_conquest(state, console);
            conquer_province(state);
            return;
        }
        act(defender, attacker, random);
        if (is_broken(attacker)) {
            announce_repulse(state, console);
            repel_attack(state);
            return;
        }

        // Food lost here counts only at the next round's tests. A defender brought from 2 to -1 is
        // found broken after the attacker's next action.
        attacker.food -= random.random_below(5);
        defender.food -= random.random_below(5);
        ravage_battlefield(state, random);
    }
}

// The defending stocks are dropped, so the victor finds the stores as they were before the battle.
void conquer_province(GameState& state) {
    const Figure target = state.defender_province;
    // Replaces the morale outright, including what the battle took from it; the damage to land,
    // flood control, economy and technology remains.
    state.province_morale[target] = morale_after_conquest;
    state.province_ruler[target] = state.province_ruler[state.attacker_province];
    state.province_soldiers[target] = state.attack_soldiers;
    state.province_training[target] = state.attack_training;
    // Stores are added while soldiers and training are replaced: 120 food in the province and 80
    // with the army make 200.
    state.province_food[target] += state.attack_food;
    state.province_arms[target] += state.attack_arms;
    state.province_money[target] += state.attack_money;
}

} // namespace provinces

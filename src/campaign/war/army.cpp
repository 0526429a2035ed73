#include "campaign/war/army.h"

#include "campaign/view/order_panel.h"

namespace provinces {
namespace {

// What the error report gives as the failing step.
constexpr int target_step = 1;

struct Supply {
    const char* label;
    const char* prompt;
    ProvinceTable GameState::*stock;
    Figure GameState::*taken;
};

// clang-format off
constexpr Supply supplies[] = {
    {"RICE-",  "TAKE HOW MUCH FOOD-",     &GameState::province_food,     &GameState::attack_food},
    {"MONEY-", "TAKE HOW MUCH MONEY-",    &GameState::province_money,    &GameState::attack_money},
    {"ARMS-",  "TAKE HOW MUCH ARMS-",     &GameState::province_arms,     &GameState::attack_arms},
    {"SOLD-",  "TAKE HOW MANY SOLDIERS-", &GameState::province_soldiers, &GameState::attack_soldiers},
};
// clang-format on

void march_out(GameState& state) {
    for (const Supply& supply : supplies)
        (state.*supply.stock)[state.attacker_province] -= state.*supply.taken;
    state.attack_training = state.province_training[state.attacker_province];
}

// Any cell of the tables will do: a distant province, the player's own, and even 0.
Figure ask_target(Console& console) {
    for (;;) {
        const Figure target = order_panel::ask(console, order_panel::message_line, "ATTACK WHO-");
        if (ProvinceTable::has_cell(target))
            return target;
        console.report_error(subscript_out_of_range, target_step);
    }
}

// False as soon as an answer is more than the province has.
bool ask_supplies(GameState& state, Console& console) {
    const Figure here = state.current_province;
    console.screen().clear();
    for (const Supply& supply : supplies)
        console.screen().print_line(supply.label, (state.*supply.stock)[here]);

    for (const Supply& supply : supplies) {
        state.*supply.taken = console.ask_number(supply.prompt);
        if (state.*supply.taken > (state.*supply.stock)[here])
            return false;
    }
    return true;
}

// Draws shares of the arms until one is more than the army needs. If no draw could ever be, the
// army takes them all.
Figure draw_arms(Figure arms, double needed, RandomGenerator& random) {
    const auto share = [arms](double draw) { return Figure(integer_part(draw * arms)); };
    const bool can_be_enough = share(RandomGenerator::highest_draw) > needed;
    if (!can_be_enough)
        return arms;
    for (;;) {
        if (const Figure taken = share(random.draw()); taken > needed)
            return taken;
    }
}

} // namespace

void enter_player_attack(GameState& state, Console& console) {
    state.defender_province = ask_target(console);
    state.attacker_province = state.current_province;
    while (!ask_supplies(state, console)) {
    }
    march_out(state);
    state.defence_training = state.province_training[state.defender_province];
}

void raise_computer_army(GameState& state, RandomGenerator& random) {
    const Figure home = state.attacker_province;
    const Figure defenders = state.province_soldiers[state.defender_province];
    state.attack_soldiers = random.random_below(150) + defenders + 1;
    state.attack_food = state.attack_soldiers;
    state.attack_arms = draw_arms(state.province_arms[home], state.attack_soldiers / 2, random);
    state.attack_money = integer_part(random.draw() * state.province_money[home]);
    march_out(state);
}

} // namespace provinces

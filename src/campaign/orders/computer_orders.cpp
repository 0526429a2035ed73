#include "campaign/orders/computer_orders.h"

#include "campaign/orders/orders.h"
#include "campaign/war/war.h"

namespace provinces {
namespace {

// The army is enlarged and armed only with more money than this.
constexpr int money_reserve = 300;

// What one unit of the order ARMS costs and brings, at each rate.
struct ArmsDeal {
    int money;
    int arms;
};

constexpr ArmsDeal arms_deals[] = {{10, 1}, {10, 2}, {5, 3}};

// Order 9 and those above 10 do nothing, so a turn usually takes several draws.
void draw_computer_order(GameState& state, RandomGenerator& random) {
    const Figure here = state.current_province;
    state.order_choice = random.random_below(20);

    // The units are held against the money, not their price: the computer may overspend.
    state.order_amount = random.random_below(30);
    if (state.order_amount > state.province_money[here])
        state.order_amount = 0;

    state.computer_give_amount = random.random_below(10);
    if (state.province_food[here] < 300 || state.province_morale[here] == 100)
        state.computer_give_amount = 0;
}

void buy_arms(GameState& state, double units) {
    const Figure here = state.current_province;
    const Figure computer_arms_roll = state.province_technology[here];
    const ArmsDeal deal = arms_deals[arms_rate(computer_arms_roll)];
    state.province_money[here] -= units * deal.money;
    state.province_arms[here] += units * deal.arms;
}

} // namespace

void carry_out_computer_order(GameState& state) {
    const Figure here = state.current_province;
    const Figure soldiers = state.province_soldiers[here];
    const Figure food = state.province_food[here];
    const bool has_money_to_spare = state.province_money[here] > money_reserve;

    const Figure order = state.order_choice;
    if (order == order_hire) {
        if (has_money_to_spare)
            hire(state, state.order_amount * point_price);
    } else if (order == order_arms) {
        if (has_money_to_spare && state.province_arms[here] < soldiers)
            buy_arms(state, state.order_amount);
    } else if (order == order_give) {
        if (food > 200 && food > soldiers)
            give(state, state.computer_give_amount * point_price);
    } else if (order == order_train) {
        if (train(state))
            state.order_choice = order_end;
    } else {
        develop(state, state.order_amount * point_price);
    }
}

void give_computer_orders(GameState& state, RandomGenerator& random) {
    do {
        draw_computer_order(state, random);
        carry_out_computer_order(state);
    } while (state.order_choice != order_end && state.order_choice != order_war);
}

void play_computer_orders(GameState& state, RandomGenerator& random, Console& console) {
    give_computer_orders(state, random);
    if (state.order_choice == order_war)
        start_computer_war(state, random, console);
}

} // namespace provinces

/*
 * Applies single orders to the current province by moving amounts between its figures in the
 * shared state. Giving and developing both go through one helper, which trades stock for points at
 * a fixed price. The amount is not checked against the stock here, so limiting it is up to the
 * caller.
 */
#include "campaign/orders/orders.h"

namespace provinces {
namespace {

// An order may take a figure past this, but is not carried out on one that has reached it.
constexpr int perfect = 100;

constexpr int training_per_turn = 20;

struct Development {
    int order;
    ProvinceTable GameState::*table;
};

constexpr Development developments[] = {
    {order_land, &GameState::province_land},
    {order_flood_control, &GameState::province_flood_control},
    {order_economy, &GameState::province_economy},
    {order_technology, &GameState::province_technology},
};

// At 99, spending 50 gives 104; at 100 or more nothing is spent. The stock can fall below 0.
void improve(Figure& figure, Figure& stock, double spent) {
    if (figure < perfect) {
        stock -= spent;
        figure += spent / point_price;
    }
}

} // namespace

void hire(GameState& state, double money) {
    const Figure here = state.current_province;
    const double recruits = money / point_price;
    // The population must exceed the recruits, so hiring never empties a province. Recruits are
    // rounded as a stored figure is, to compare like with like.
    if (state.province_population[here] > Figure(recruits)) {
        state.province_money[here] -= money;
        state.province_soldiers[here] += recruits;
        // Each recruit dilutes the training by one point: 20 recruits take it from 60 to 40.
        state.province_training[here] -= recruits;
        state.province_population[here] -= recruits;
    }
}

void give(GameState& state, double food) {
    const Figure here = state.current_province;
    improve(state.province_morale[here], state.province_food[here], food);
}

void develop(GameState& state, double money) {
    const Figure here = state.current_province;
    for (const auto& [order, table] : developments) {
        // The orders in the table are distinct, so at most one matches; any other order number
        // changes nothing.
        if (state.order_choice == order)
            improve((state.*table)[here], state.province_money[here], money);
    }
}

bool train(GameState& state) {
    Figure& training = state.province_training[state.current_province];
    // Tested before the gain, so 95 becomes 115 and the next call returns false.
    const bool can_learn = training < perfect;
    if (can_learn)
        training += training_per_turn;
    return can_learn;
}

int arms_rate(Figure technology) {
    // 33.9 still earns rate 0, 34 earns 1 and 67 earns 2.
    if (technology < 34)
        return 0;
    return technology < 67 ? 1 : 2;
}

} // namespace provinces

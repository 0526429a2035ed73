/*
 * Runs a player's turn as a loop of showing the province, asking for an order and its amount, and
 * carrying it out. The answers pass from step to step through the order fields of the state.
 * Carrying out an order may also rewrite the order number, which is how training and leaving the
 * game to the computer end the turn. A war only ends the loop here and is started after it.
 */
#include "campaign/orders/player_orders.h"

#include "campaign/orders/orders.h"
#include "campaign/view/campaign_screen.h"
#include "campaign/view/order_panel.h"
#include "campaign/war/war.h"

namespace provinces {
namespace {

// The money that one arm costs, at each rate.
constexpr int arms_prices[] = {10, 5, 2};

constexpr const char* menu_lines[] = {
    "0)HIRE 1)ARMS 2)GIVE",
    "3)LAND 4)FLOOD 5)ECONO",
    "6)TECH 7)TRAIN 8)WAR",
};

// Reaches as far as the fourth character of the answer.
void erase_amount_question(Screen& screen) {
    // 12 is the length of the heading USE HOW MUCH.
    screen.blank(order_panel::amount_heading, 12);
    screen.blank(order_panel::amount_prompt, 19);
}

void show_order_menu(GameState& state, Console& console) {
    Cell cell = order_panel::menu;
    for (const char* line : menu_lines) {
        console.screen().move_cursor(cell);
        console.screen().print_line(line);
        ++cell.row;
    }
    // The answer is stored as typed. A number that names no order falls through to develop, which
    // ignores it, and the menu is shown again.
    state.order_choice = order_panel::ask(console, order_panel::order_prompt, "9)DONE 10)END");
}

// A range, so that an answer such as 2.5 is asked for an amount too, and then does nothing.
bool takes_amount(Figure order) {
    return order > order_hire - 1 && order < order_train;
}

void ask_order_amount(GameState& state, Console& console) {
    const bool spends_food = state.order_choice == order_give;
    const ProvinceTable& stock = spends_food ? state.province_food : state.province_money;
    const char* prompt = spends_food ? "FOOD(BY 10)-" : "MONEY(BY 10)-";

    console.screen().move_cursor(order_panel::amount_heading);
    console.screen().print_line("USE HOW MUCH");
    // Asks again while the amount exceeds the stock, since the orders themselves do not check
    // this. The whole stock may be spent.
    do {
        state.order_amount = order_panel::ask(console, order_panel::amount_prompt, prompt);
    } while (state.order_amount > stock[state.current_province]);
}

void buy_arms(GameState& state, double money) {
    const Figure here = state.current_province;
    state.province_money[here] -= money;
    // With a technology of 50 the rate is 1 and an arm costs 5, so 100 money buys 20 arms.
    state.province_arms[here] += money / arms_prices[arms_rate(state.province_technology[here])];
}

void carry_out_player_order(GameState& state) {
    const Figure order = state.order_choice;
    if (order == order_hire) {
        hire(state, state.order_amount);
    } else if (order == order_arms) {
        buy_arms(state, state.order_amount);
    } else if (order == order_give) {
        give(state, state.order_amount);
    } else if (order == order_train) {
        // An army that can learn nothing more leaves the order at TRAIN, so the turn goes on and
        // the player can choose again.
        if (train(state))
            state.order_choice = order_done;
    } else if (order == order_end) {
        // Hands the player's ruler to the computer. The order must become DONE as well, because
        // the loop does not stop at END.
        state.player_ruler = demonstration;
        state.order_choice = order_done;
    } else {
        develop(state, state.order_amount);
    }
}

} // namespace

void play_player_orders(GameState& state, RandomGenerator& random, Console& console) {
    do {
        // Drawn on every pass, so that the player sees what the last order changed.
        show_province_status(state, console.screen());
        erase_amount_question(console.screen());
        show_order_menu(state, console);
        if (takes_amount(state.order_choice))
            ask_order_amount(state, console);
        carry_out_player_order(state);
    } while (state.order_choice != order_done && state.order_choice != order_war);

    if (state.order_choice == order_war)
        start_player_war(state, random, console);
}

} // namespace provinces

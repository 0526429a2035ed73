/*
 * Plays orders in province 1 and compares its figures before and after. The player's orders are
 * typed as keys through TestGame, which also gives access to the text on the screen, while the
 * computer's order and amounts are written straight into the state. An empty list of changes means
 * that the order was refused or costs nothing.
 */
#include "campaign/orders/computer_orders.h"
#include "campaign/orders/orders.h"
#include "campaign/orders/player_orders.h"

#include "support/test_game.h"

#include <gtest/gtest.h>

namespace provinces {
namespace {

// The extra figures come last in the string, so they replace the defaults: with "money 2000" the
// province has 2000 and not 500. Ruler 7 is also the player's, which makes this the player's own
// province.
void begin_in_province_1(GameState& state, const std::string& figures = "") {
    state.current_province = 1;
    state.player_ruler = 7;
    set_figures(state, 1, "ruler 7 sold 100 money 500 food 400 pop 800 " + figures);
}

// The first key line is the order and the next its amount. Hiring for 500 buys 50 soldiers at 10
// each, taken from the population, so 800 falls to 750; with a population of 50 nobody would be
// left and nothing changes. An amount above the stock, such as 401 food of 400, is asked for
// again, and the 400 typed next raises morale by 40.
TEST(PlayerOrders, EachOrderSpendsItsAmountAndOnlySomeEndTheTurn) {
    // clang-format off
    const struct {
        const char* figures;
        const char* keys;
        const char* changed;
        // False means that the keys were used up while the turn was still going on.
        bool ends_turn;
    } cases[] = {
        {"",          "0\n500\n",      "sold 150 train -50 money 0 pop 750", false},
        {"pop 50",    "0\n500\n",      "",                                   false},
        {"pop 0.3",   "0\n3\n",        "",                                   false}, // as figures, equal
        {"tech 33",   "1\n100\n",      "arms 10 money 400",                  false},
        {"tech 33.5", "1\n100\n",      "arms 10 money 400",                  false}, // one rate only
        {"tech 34",   "1\n100\n",      "arms 20 money 400",                  false},
        {"tech 66.5", "1\n100\n",      "arms 20 money 400",                  false},
        {"tech 67",   "1\n100\n",      "arms 50 money 400",                  false},
        {"moral 99",  "2\n401\n400\n", "moral 139 food 0",                   false},
        {"moral 100", "2\n400\n",      "",                                   false},
        {"",          "3\n-100\n",     "land -10 money 600",                 false},
        {"land 100",  "3\n100\n",      "",                                   false},
        {"",          "4\n501\n15\n",  "flood 1.5 money 485",                false},
        {"",          "5\n100\n",      "econo 10 money 400",                 false},
        {"",          "6\n100\n",      "tech 10 money 400",                  false},
        {"train 95",  "7\n",           "train 115",                          true},
        {"train 100", "7\n",           "",                                   false},
        {"",          "9\n",           "",                                   true},
        {"",          "2.5\n9\n",      "",                                   false}, // 9 is its amount
        {"",          "-.5\n9\n",      "",                                   false},
        {"",          "-1\n11\n9\n",   "",                                   true},
    };
    // clang-format on
    for (const auto& [figures, keys, changed, ends_turn] : cases) {
        SCOPED_TRACE(std::string(figures) + ", typing " + keys);
        TestGame game;
        begin_in_province_1(game.state, figures);
        const GameState before = game.state;
        EXPECT_EQ(game.play(play_player_orders, keys), ends_turn);
        EXPECT_EQ(changed_figures(before, game.state, 1), changed);
        EXPECT_EQ(game.state.player_ruler, 7);
    }
}

// Order 10 ends the turn as 9 does, but also gives up the player's ruler.
TEST(PlayerOrders, EndHandsTheRulerToTheComputer) {
    TestGame game;
    begin_in_province_1(game.state);
    EXPECT_TRUE(game.play(play_player_orders, "10\n"));
    EXPECT_EQ(game.state.player_ruler, demonstration);
}

TEST(PlayerOrders, NoOldDigitStaysBehindAFigureOrAnAnswer) {
    TestGame game;
    begin_in_province_1(game.state, "money 2000");
    // Spending 1950 cuts the money from 2000 to 50, so two old digits must vanish. The long order
    // 12345678 and the long amount 500000000 are then each followed by a shorter answer, and the
    // final 50 is left without Enter so that it is still on the input line.
    game.play(play_player_orders, "3\n1950\n12345678\n2\n500000000\n50");
    EXPECT_EQ(game.shown_text({11, 65}, 4), "50");
    EXPECT_EQ(game.shown_text({16, 58}), "9)DONE 10)END? 2");
    EXPECT_EQ(game.shown_text({17, 58}), "USE HOW MUCH");
    EXPECT_EQ(game.shown_text({18, 58}), "FOOD(BY 10)-? 50_");
}

// The rows sit at the limits of the tests. Hiring 20 soldiers costs 200, yet 300 money is too
// little and 301 is enough. Arms are refused once they equal the 100 soldiers. A gift of 9 costs
// 90 food and adds 9 morale. Land is bought without a look at the money, so 25 becomes -175.
TEST(ComputerOrders, AnOrderIsCarriedOutOnlyWhereItsTestHolds) {
    // clang-format off
    const struct {
        int order; // with an amount of 20 and a gift of 9
        const char* figures;
        const char* changed;
    } cases[] = {
        {order_hire, "money 301", "sold 120 train -20 money 101 pop 780"},
        {order_hire, "money 300", ""},
        {order_hire, "pop 20",    ""},
        {order_arms, "tech 33.5", "arms 20 money 300"},
        {order_arms, "tech 66.5", "arms 40 money 300"},
        {order_arms, "tech 67",   "arms 60 money 400"},
        {order_arms, "arms 100",  ""},
        {order_arms, "money 300", ""},
        {order_give, "moral 99",  "moral 108 food 310"},
        {order_give, "sold 400",  ""},
        {order_land, "money 25",  "land 20 money -175"},
        {order_done, "",          ""},
    };
    // clang-format on
    for (const auto& [order, figures, changed] : cases) {
        GameState state;
        begin_in_province_1(state, figures);
        state.order_choice = order;
        state.order_amount = 20;
        state.computer_give_amount = 9;
        const GameState before = state;
        carry_out_computer_order(state);
        EXPECT_EQ(changed_figures(before, state, 1), changed) << order << " with " << figures;
    }
}

} // namespace
} // namespace provinces

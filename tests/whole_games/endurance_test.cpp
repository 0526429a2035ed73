/*
 * Runs a game without players for so long that some populations overflow to infinity or become
 * NaN, and checks that turns still finish and show such figures. Most turns skip the map to save
 * time; the last ones are played in full so that the screen can be read.
 */
#include "campaign/orders/computer_orders.h"
#include "campaign/setup/setup.h"
#include "campaign/turn/turn.h"

#include "support/test_game.h"

#include <gtest/gtest.h>

#include <set>

namespace provinces {
namespace {

// Must change the state just as play_province_turn does, since the two are mixed within one game.
void play_unseen_turn(GameState& state, RandomGenerator& random, Console& console) {
    begin_turn(state, random, console);
    if (governs(state.province_ruler[state.current_province]))
        play_computer_orders(state, random, console);
}

TEST(Endurance, ADemonstrationGoesOnWhenFiguresHaveBecomeInfiniteAndUndefined) {
    TestGame game;
    game.random.seed(36000);
    // No keys are scripted after these, so a turn that waits for input makes play return false.
    ASSERT_TRUE(game.play(set_up_campaign, "1\n0\n"));

    // The map is nearly all of a turn's cost and changes no figure, so most turns go without it.
    for (int turn = 0; game.state.game_year <= 1100; ++turn)
        ASSERT_TRUE(game.play(turn % 31 == 0 ? play_province_turn : play_unseen_turn));

    std::set<std::string> populations;
    for (int turn = 0; turn < province_count; ++turn) {
        ASSERT_TRUE(game.play(play_province_turn));
        populations.insert(game.shown_text({2, 62}));
    }
    EXPECT_TRUE(populations.contains("POP- INF")) << testing::PrintToString(populations);
    EXPECT_TRUE(populations.contains("POP- NAN")) << testing::PrintToString(populations);
}

} // namespace
} // namespace provinces

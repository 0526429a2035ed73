/*
 * Checks what happens around the orders of a turn: the calendar, the limits on figures, rebellions
 * and disasters. Most cases set a few figures of one province, run a single function and compare
 * the figures that changed. Random events are made repeatable by starting the generator from a
 * chosen state, and TestGame supplies the screen and a clock, so messages and their duration can
 * be checked too.
 */
#include "campaign/turn/calendar.h"
#include "campaign/turn/disasters.h"
#include "campaign/turn/limits.h"
#include "campaign/turn/rebellion.h"
#include "campaign/turn/turn.h"

#include "support/test_game.h"

#include <gtest/gtest.h>

namespace provinces {
namespace {

using namespace std::chrono_literals;

// Only province 30 is set up, so province 1 has no ruler. The population of 700 grows by a tenth
// to 770 and money comes in, which is the work of the year end; food stays as it was in spite of
// 50 land, so no harvest took place.
TEST(Turn, WithoutProvinceOneTheYearEndsButThereIsNoHarvest) {
    TestGame game;
    set_figures(game.state, 30, "ruler 10 land 50 pop 700");
    game.state.game_year = 180;
    game.state.game_month = 2;
    const GameState before = game.state;

    for (int turn = 0; turn < 12; ++turn)
        game.play(begin_turn);
    EXPECT_EQ(game.state.game_year, 181);
    EXPECT_EQ(game.state.game_month, 1);
    EXPECT_EQ(changed_figures(before, game.state, 30), "money 700 pop 770");
}

TEST(Turn, RebelsGiveNoOrdersEvenForAPlayerWhoTypedTheirNumber) {
    TestGame game;
    set_figures(game.state, 2, "ruler 11 money 900");
    // The player's number now equals the ruler of province 2, which would normally call for typed
    // orders. No keys are supplied, so the turn has to finish without asking.
    game.state.player_ruler = rebel_ruler;
    const GameState before = game.state;

    EXPECT_TRUE(game.play(play_province_turn));
    EXPECT_EQ(game.shown_text({1, 58}, 8), "PROV. 2");
    EXPECT_EQ(changed_figures(before, game.state, 2), "");
}

// A new generator's first draw takes 7 morale in each of these.
TEST(Calendar, TheHarvestLowersMoraleFirstAndTheYearEndLast) {
    // clang-format off
    const struct {
        // Both seasons have this signature, so one table can drive them. At the year end a
        // population of 709 grows to 779, the fraction of 779.9 being dropped, and 500 soldiers
        // with 300 food shrink to 300.
        void (*season)(GameState&, RandomGenerator&);
        const char* figures;
        const char* changed;
    } cases[] = {
        {harvest,    "ruler 1 moral 95 land 40 food 1", "moral 88 food 1321"},
        {harvest,    "ruler 1 moral 3 land 40",         "moral -4 food 960"},
        {harvest,    "ruler 11 moral 95 land 40",       ""},
        {close_year, "ruler 1 moral 95 econo 40",       "moral 88 money 1360 pop 1100"},
        {close_year, "ruler 11 moral 95 econo 40",      "pop 1100"},
        {close_year, "sold 500 food 300 pop 709",       "sold 300 pop 779"},
    };
    // clang-format on
    for (const auto& [season, figures, changed] : cases) {
        GameState state;
        RandomGenerator random;
        // The row's figures follow the default, so a row can replace the population of 1000 with
        // its own.
        set_figures(state, 9, std::string("pop 1000 ") + figures);
        const GameState before = state;
        season(state, random);
        EXPECT_EQ(changed_figures(before, state, 9), changed) << figures;
    }
}

// Rulers 5 and 2 are lifted to different floors from nothing. Figures missing from the second
// string stayed as they were: training of 37.5 is above the floor of ruler 4, and a morale that is
// not a number passes through. Rebels have floors only for some figures, so arms and population
// remain at -1. Soldiers have no cap even at a million, while technology stops at 100 and money at
// 9999.
TEST(Limits, FloorsDependOnTheRulerAndCapsDoNot) {
    // clang-format off
    const std::pair<const char*, const char*> cases[] = {
        {"ruler 5",                                  "sold 100 train 50 moral 30 money 200 food 100"},
        {"ruler 2",                                  "sold 50 train 30 moral 40 money 50 food 50"},
        {"ruler 4 train 37.5 moral nan",             "sold 50 money 50 food 50"},
        {"ruler 11 sold -1 arms -1 land -1 pop -1",  "sold 0 land 0"},
        {"ruler 1 sold 1e6 tech 101 money inf",      "tech 100 money 9999"},
    };
    // clang-format on
    for (const auto& [figures, changed] : cases) {
        GameState state;
        state.current_province = 3;
        set_figures(state, 3, figures);
        const GameState before = state;
        clamp_province_figures(state);
        EXPECT_EQ(changed_figures(before, state, 3), changed) << figures;
    }
}

// The first four rows each miss one condition: a roll of 90 instead of 91, morale of 5 instead of
// 4, and rulers 10 and 0, which lie outside 1 to 9. The last row meets them all. Its population is
// not in the list, so it survives the revolt.
TEST(Rebellion, NeedsLowMoraleAHighRollAndOneOfTheFirstNineRulers) {
    const RandomGenerator rolls_90(80);
    const RandomGenerator rolls_91(173);
    const struct {
        RandomGenerator random;
        const char* figures;
        const char* changed;
    } cases[] = {
        {rolls_90, "ruler 9 moral 4", ""},
        {rolls_91, "ruler 9 moral 5", ""},
        {rolls_91, "ruler 10 moral 4", ""},
        {rolls_91, "ruler 0 moral 4", ""},
        {rolls_91, "ruler 9 moral 4 arms 5 train 5 pop 700",
         "ruler 11 sold 90 arms 0 train 0 moral 22 land 29 flood 88 econo 99 tech 23 money 300 "
         "food 128"},
    };
    for (const auto& [random, figures, changed] : cases) {
        TestGame game;
        game.random = random;
        game.state.current_province = 15;
        set_figures(game.state, 15, figures);
        const GameState before = game.state;
        game.play(check_rebellion);

        // An empty list of changes also demands no message and no waiting.
        const bool rebels = *changed != '\0';
        EXPECT_EQ(changed_figures(before, game.state, 15), changed) << figures;
        EXPECT_EQ(game.shown_text({1, 1}), rebels ? "A REBEL HAS BROKEN OUT IN PROVENCE 15" : "");
        EXPECT_EQ(game.host.elapsed(), rebels ? 3s : 0s);
        // The message is read from the last picture shown, while the console's own screen must
        // already be blank again.
        EXPECT_TRUE(game.console.screen() == Canvas{});
    }
}

// The damage is taken from figures of 50 and 900 and may go below zero, as with land -8 after the
// typhoon; no floor is applied at this point. A roll of 10 spares the province, so it brings no
// message and no delay.
TEST(Disasters, EachDoesItsDamageAndShowsItsMessageForTwoSeconds) {
    // Generator states that pick province 12 and then roll 4, 5, 6, 9 and 10.
    // clang-format off
    const struct {
        std::uint32_t generator;
        std::string message;
        const char* changed;
    } cases[] = {
        {   37, "A FLOOD HIT 12",    "moral 28 land 51 flood 32 econo 40"},
        {  598, "A TYPHOON HIT 12",  "moral 13 land -8 flood 37 econo -50"},
        {10054, "LOCUSTS HIT 12",    "moral 29 land 39 econo -5 food 676"},
        { 1254, "THE PLAQUE HIT 12", "sold 858 moral 24 econo 46 pop 628"},
        { 4248, "",                  ""},
    };
    // clang-format on
    for (const auto& [generator, message, changed] : cases) {
        TestGame game;
        game.random = RandomGenerator(generator);
        // All the figures that a disaster can touch start well above zero, so a loss shows up in
        // the list of changes.
        set_figures(game.state, 12, "moral 50 land 50 flood 50 econo 50 sold 900 food 900 pop 900");
        const GameState before = game.state;
        game.play(strike_disaster);

        EXPECT_EQ(changed_figures(before, game.state, 12), changed);
        EXPECT_EQ(game.shown_text({19, 58}), message);
        EXPECT_EQ(game.host.elapsed(), message.empty() ? 0s : 2s);
        EXPECT_TRUE(game.console.screen() == Canvas{}) << message << " was not erased";
    }
}

} // namespace
} // namespace provinces

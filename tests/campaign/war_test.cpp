/*
 * Follows a war from the choice of a target through the raising of an army to the battle and its
 * spoils. The player's side is driven by typed keys in a fixed order: target, food, money, arms,
 * soldiers and then tactics. The computer's side runs without keys. The War fixture keeps a copy
 * of the state from before the war, so the tests can name exactly the figures that changed in
 * either province.
 */
#include "campaign/war/army.h"
#include "campaign/war/war.h"

#include "support/test_game.h"

#include <gtest/gtest.h>

namespace provinces {
namespace {

using namespace std::chrono_literals;

// It is the turn of province 1, next to province 2.
struct War : TestGame {
    // Extra figures replace the defaults for the two provinces. The copy is taken last, so changed
    // reports what the war did and not this preparation.
    explicit War(const std::string& attacker = "", const std::string& defender = "") {
        state.current_province = 1;
        set_figures(state, 1, "ruler 7 sold 300 arms 1000 train 100 money 90 food 500 " + attacker);
        set_figures(state, 2, "ruler 2 sold 100 arms 600 train 100 money 70 food 200 " + defender);
        before = state;
    }

    std::string changed(int province) const { return changed_figures(before, state, province); }

    GameState before;
};

// 30.6 rounds to 31 and so lies outside the table just as 31 does. After the report the question
// stands there again with an empty answer.
TEST(AttackOrder, ATargetThatIsNoProvinceIsReportedOnceAndAskedAgain) {
    for (const std::string target : {"31", "30.6", "-1", "1E30"}) {
        War war;
        EXPECT_FALSE(war.play(start_player_war, target + "\n"));
        ASSERT_EQ(war.host.reports.size(), 1U);
        EXPECT_TRUE(war.host.reports[0].starts_with("Unhandled Error #9\n"));
        EXPECT_EQ(war.shown_text({19, 58}), "ATTACK WHO-? _");
        EXPECT_EQ(war.changed(1), "");
    }
}

// 1001 arms exceed the 1000 in stock, so the question about soldiers is never reached. The 7 that
// follows is therefore taken as the new amount of food, and the earlier 500 and 90 are gone from
// the screen.
TEST(AttackOrder, AnAmountAboveTheStockAsksForAllFourAgain) {
    War war;
    EXPECT_FALSE(war.play(start_player_war, "2\n500\n90\n1001\n7\n"));
    EXPECT_EQ(war.shown_text({1, 1}), "RICE- 500");
    EXPECT_EQ(war.shown_text({4, 1}), "SOLD- 300");
    EXPECT_EQ(war.shown_text({5, 1}), "TAKE HOW MUCH FOOD-? 7");
    EXPECT_EQ(war.shown_text({6, 1}), "TAKE HOW MUCH MONEY-? _");
    EXPECT_EQ(war.shown_text({7, 1}), "");
    EXPECT_EQ(war.changed(1), "");
}

// 30.5 goes to the even cell 30, and an empty answer means 0. A negative amount is accepted:
// taking -30 arms leaves 1030 at home and -30 in the new province. No time passes, as there is no
// battle.
TEST(War, ATargetWithoutARulerIsTakenAtOnceHoweverFarAway) {
    const std::pair<std::string, int> typed_and_taken[] = {{"30.5", 30}, {"", 0}};
    for (const auto& [typed, taken] : typed_and_taken) {
        War war;
        EXPECT_TRUE(war.play(start_player_war, typed + "\n10\n20\n-30\n40\n"));
        EXPECT_EQ(war.changed(1), "sold 260 arms 1030 money 70 food 490");
        EXPECT_EQ(war.changed(taken),
                  "ruler 7 sold 40 arms -30 train 100 moral 20 money 20 food 10");
        EXPECT_EQ(war.host.elapsed(), 0s);
        EXPECT_TRUE(war.console.screen() == Canvas{});
    }
}

// A new generator draws .706, .533, .580 and .290. So the defender charges with 3 hits, an army
// with 1000 arms and training 100 has 5 hits, and fire costs it 1 arm.
TEST(Battle, TheFirstRoundByTacticArmsAndTraining) {
    // clang-format off
    const struct {
        // In these rows a hit costs the defender two soldiers with tactic 1 or 3, three with fire
        // and one when the number names no tactic, so 5 hits take 10, 15 or 5. Tactic 3 also
        // doubles the attacker's loss from 3 to 6.
        const char* tactic;
        int arms, training;
        int attackers_left, defenders_left, arms_left; // of 100 soldiers each
    } cases[] = {
        {"1",   1000, 100,   97, 90, 1000},
        {"2",   1000, 100,   97, 85,  999},
        {"3",   1000, 100,   94, 90, 1000},
        {"2.5", 1000, 100,   97, 95, 1000},
        {"2",      4, 100,   97, 99,    4}, // too few arms for fire
        {"1",   1000, 201,   97, 80, 1000}, // infinite hits count as 10
        {"1",      0, 201,   97, 98,    0}, // undefined hits count as 1
    };
    // clang-format on
    for (const auto& row : cases) {
        const std::string keys = "2\n500\n0\n" + std::to_string(row.arms) + "\n100\n" + row.tactic;
        SCOPED_TRACE(keys);
        War war("train " + std::to_string(row.training));
        // False because the battle goes on and wants another tactic, for which there are no more
        // keys. That leaves the figures of the first round in the state.
        EXPECT_FALSE(war.play(start_player_war, keys + "\n"));
        EXPECT_EQ(war.state.attack_soldiers, row.attackers_left);
        EXPECT_EQ(war.state.defence_soldiers, row.defenders_left);
        EXPECT_EQ(war.state.attack_arms, row.arms_left);
    }
}

// The round is still fought before hunger decides it: 5 hits at two soldiers each bring the
// defender from 100 to 90. The army's money is lost and does not go to the victor.
TEST(Battle, AnArmyWithoutFoodIsLostInTheFirstRound) {
    War war;
    EXPECT_TRUE(war.play(start_player_war, "2\n0\n90\n1000\n300\n1\n"));
    EXPECT_EQ(war.shown_text({1, 1}),
              "PROVENCE 1 MET A HUMILIATING DEFEAT. PROVENCE 2 IS VICTORIUS");
    EXPECT_EQ(war.changed(1), "sold 0 arms 0 money 0");
    EXPECT_EQ(war.changed(2), "sold 90");
    EXPECT_EQ(war.host.elapsed(), 2s + 17ms + 2s);
}

// Neither side has enough food here, as the army brought none, so the order of the checks decides.
// The victor adds the stores of the loser to its own: 1000 and 600 arms make 1600, and 90 and 70
// money make 160.
TEST(Battle, TheDefenderBreaksFirstAndTheVictorKeepsItsStores) {
    War war("", "food 0.5 train 10");
    EXPECT_TRUE(war.play(start_player_war, "2\n0\n90\n1000\n300\n\n"));
    EXPECT_EQ(war.shown_text({1, 1}), "PROVENCE 1 IS VICTORIOUS. PROVENCE 2 IS DEFEATED");
    EXPECT_EQ(war.changed(2), "ruler 7 sold 300 arms 1600 train 100 moral 20 money 160");
}

TEST(ComputerWar, IsAnnouncedAndFoughtWithoutAskingEvenAgainstThePlayer) {
    // 401 soldiers are just enough, being more than 300 above the 100 of province 2.
    War war("sold 401");
    war.state.player_ruler = 2;
    // Makes the other possible target too strong, so that the choice falls on province 2.
    war.state.province_soldiers[14] = 1000;
    std::vector<std::string> first_rows;
    war.host.on_show = [&](const Canvas& shown) {
        first_rows.push_back(text_at(shown, {1, 1}, 40));
    };

    EXPECT_TRUE(war.play(start_computer_war));
    EXPECT_EQ(first_rows.at(0), "PROVENCE 1 IS INVADING PROVENCE 2");
    EXPECT_TRUE(first_rows.at(1).ends_with("ATTACKER- 1"));
}

TEST(ComputerWar, AgainstAFriendIsDroppedWithoutTryingAnotherNeighbour) {
    War war("sold 401");
    // Province 14 has no soldiers and is picked ahead of province 2, but it has the same ruler as
    // province 1. The war is dropped although province 2 would be weak enough, and the generator
    // shows that no army was drawn.
    set_figures(war.state, 14, "ruler 7");
    EXPECT_TRUE(war.play(start_computer_war));
    EXPECT_EQ(war.changed(1), "");
    EXPECT_EQ(war.random.state(), RandomGenerator().state());
}

TEST(ComputerWar, TheArmyTakesAllTheArmsWhenNoDrawCouldBeEnough) {
    const RandomGenerator draws_149_extra_soldiers(72);
    // A copy advanced by two draws, one for soldiers and one for money, marks where the generator
    // stands if none is spent on arms.
    RandomGenerator after_soldiers_and_money = draws_149_extra_soldiers;
    after_soldiers_and_money.draw();
    after_soldiers_and_money.draw();

    // An army of 250 needs 126 arms, and the highest draw gives one less than there are.
    for (const int arms : {126, 127}) {
        War war("sold 251 arms " + std::to_string(arms));
        war.random = draws_149_extra_soldiers;
        war.state.attacker_province = 1;
        war.state.defender_province = 2;
        raise_computer_army(war.state, war.random);
        EXPECT_EQ(war.state.attack_soldiers, 250);
        EXPECT_EQ(war.state.attack_arms, 126);
        // With 126 arms the highest draw would be 125, which could never be enough, so all are
        // taken without drawing. With 127 a draw can reach 126, and the generator moves on.
        EXPECT_EQ(war.random.state() == after_soldiers_and_money.state(), arms == 126);
    }
}

} // namespace
} // namespace provinces

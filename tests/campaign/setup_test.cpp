/*
 * Runs set_up_campaign from typed answers, first the scenario and then the player, and checks the
 * menus shown or the state that results. It covers answers that name no scenario, the six dated
 * scenarios, and a random campaign that has to be drawn twice.
 */
#include "campaign/setup/setup.h"

#include "support/test_game.h"

#include <gtest/gtest.h>

namespace provinces {
namespace {

// Compares rows from the top, starting at row 1. An empty string demands a blank row, so the one
// that ends the scenario menu catches text left from the longer player menu.
void expect_lines(const TestGame& game, const std::vector<std::string>& lines) {
    int row = 0;
    for (const std::string& line : lines)
        EXPECT_EQ(game.shown_text({++row, 1}), line);
}

TEST(SetUp, AnAnswerThatNamesNoScenarioBringsBothMenusAgain) {
    // A wrong number is not refused at once: the player menu still follows, and the scenarios
    // return only after a player is chosen. The second call starts set-up afresh, so the answer is
    // typed again.
    for (const std::string answer : {"", "7", "9", "2.5"}) {
        TestGame game;
        EXPECT_FALSE(game.play(set_up_campaign, answer + "\n"));
        expect_lines(game,
                     {"PICK A PLAYER", "1) KO RHAL (SEN 1-4)", "2) DAR VEK (SEN 1-6)",
                      "3) DAR MEKO (SEN 1-2)", "4) OST FERA (SEN 1-6)", "5) BRE NAL (SEN 1-6)",
                      "6) VOSK ELD (SEN 1-2)", "7) VOSK ERIM (SEN 1-3)", "8) HALM TERU (SEN 1-2)",
                      "9) PEL SORVA (SEN 1)", "10) DAR GUL (SEN 1-4)", "0) {DEMO}", "? _"});

        EXPECT_FALSE(game.play(set_up_campaign, answer + "\n3\n"));
        expect_lines(game, {"PICK A SCENARIO", "1) * 189AD * HALM TERU SEIZES LUO YANG",
                            "2) * 194AD * TENSION GROWS THROUGH OUT THE LAND",
                            "3) * 201AD * BRE NAL EXPANDS", "4) * 207AD * THE STRUGGLE FOR EMPORER",
                            "5) * 215AD * THE ZENTRAVOR", "6) * 240AD * THE DOWNFALL OF WU AND SHU",
                            "_", ""});
    }
}

TEST(SetUp, EachScenarioStartsInItsYearWithItsRulers) {
    const struct {
        const char* answers;
        int year;
        // One character for each of the thirty provinces, in order.
        const char* rulers;
    } cases[] = {
        {"1\n4\n", 189, "72888010006050904300a0000000aa"},
        {"2\n4\n", 194, "77550010006680243300a0000000aa"},
        {"3\n4\n", 201, "77550110002557544b00a0044000aa"},
        {"4\n4\n", 207, "55550110002555544000a0444444aa"},
        {"5\n4\n", 215, "555555555525555442222444444422"},
        {"6\n4\n", 240, "555555522555555455222544444422"},
    };
    for (const auto& [answers, year, rulers] : cases) {
        TestGame game;
        ASSERT_TRUE(game.play(set_up_campaign, answers));
        EXPECT_EQ(game.state.game_year, year);
        EXPECT_EQ(game.state.player_ruler, 4);
        EXPECT_EQ(rulers_of(game.state), rulers);
    }
}

TEST(SetUp, ARandomCampaignWithoutARulerIsDrawnAgain) {
    TestGame unlucky;
    // A state whose first thirty draws give no province a ruler, as the loop below confirms.
    unlucky.random = RandomGenerator(8);

    TestGame one_map_later;
    one_map_later.random = unlucky.random;
    // Uses up the map without rulers, one draw for each province, so this game begins where the
    // other one draws its second map.
    for (int province = 1; province <= province_count; ++province)
        ASSERT_FALSE(governs(one_map_later.random.random_below(150)));

    ASSERT_TRUE(unlucky.play(set_up_campaign, "8\n0\n"));
    ASSERT_TRUE(one_map_later.play(set_up_campaign, "8\n0\n"));
    EXPECT_GT(sum_of(unlucky.state.province_ruler), 0);
    EXPECT_EQ(rulers_of(unlucky.state), rulers_of(one_map_later.state));
    // Equal states show that the rejected map cost exactly those thirty draws.
    EXPECT_EQ(unlucky.random.state(), one_map_later.random.state());
}

} // namespace
} // namespace provinces

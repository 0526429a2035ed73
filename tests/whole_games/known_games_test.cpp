#include "campaign/game.h"
#include "campaign/setup/setup.h"
#include "campaign/turn/turn.h"

#include "support/test_game.h"

#include <gtest/gtest.h>

#include <sstream>

namespace provinces {
namespace {

// The expected values in this file were worked out apart from the game's code. They pin every
// draw and every rounding, so a change of rule changes them.

TEST(KnownGames, DemonstrationsRunTheirCourse) {
    // clang-format off
    const struct {
        int scenario;
        float clock;
        int turns;
        const char* outcome;
    } cases[] = {
        //                  generator year month province soldiers food rulers
        {1, 36000,     1,  "7736926 189 2 1 2010 6000 72888010006050904300a0000000aa"},
        {1, 36000,   200,  "8760145 190 4 4 2534 17982 72888010006050904300a0000000aa"},
        {1, 36000, 20000,  "5649505 247 11 5 48713 297335 7288111118422224444aaa44444aaa"},
        {3,     5, 20000,  "2268429 259 5 11 57324 295091 555511111125554422a1a4444444aa"},
        {6, 86399, 20000,  "123139 295 8 20 68853 298780 555555555555555555222244444222"},
        {8,     4,     1,  "8473440 180 2 1 749 5055 500000200020000100000000000003"},
        {8,     4,  5000,  "15785520 203 3 29 22922 296406 555222222222551122223221111333"},
    };
    // clang-format on
    for (const auto& [scenario, clock, turns, outcome] : cases) {
        TestGame game;
        game.random.seed(clock);
        ASSERT_TRUE(game.play(set_up_campaign, std::to_string(scenario) + "\n0\n"));
        for (int turn = 0; turn < turns; ++turn)
            ASSERT_TRUE(game.play(play_province_turn));

        const GameState& state = game.state;
        std::ostringstream found;
        found << game.random.state() << ' ' << state.game_year << ' ' << state.game_month << ' '
              << state.current_province << ' ' << sum_of(state.province_soldiers) << ' '
              << sum_of(state.province_food) << ' ' << rulers_of(state);
        EXPECT_EQ(found.str(), outcome);
    }
}

// The screen, without the cursor, when the game asks for more than these keys.
Screen screen_after(std::string_view keys) {
    ScriptedHost host;
    Console console(host);
    host.when_asked(keystrokes(keys));
    EXPECT_THROW(run_game(console, 36000), CloseRequest);
    return console.screen();
}

// FNV-1a over the colour numbers, row by row.
std::uint32_t fingerprint(const Canvas& picture) {
    std::uint32_t hash = 0x811C9DC5;
    for (int y = 0; y < Canvas::height; ++y) {
        for (const Colour colour : picture.row(y))
            hash = (hash ^ static_cast<std::uint32_t>(colour)) * 0x01000193;
    }
    return hash;
}

TEST(KnownGames, TheCampaignScreenAfterHiringAndGiving) {
    const Screen screen = screen_after("1\n7\n0\n1950\n2\n500\n");
    EXPECT_EQ(text_at(screen, {1, 58}), "PROV. 1  YEAR- 189  2");
    EXPECT_EQ(text_at(screen, {2, 62}), "POP- 605");
    EXPECT_EQ(text_at(screen, {3, 64}), " 445        20");
    EXPECT_EQ(text_at(screen, {16, 58}), "9)DONE 10)END?");
    EXPECT_EQ(text_at(screen, {23, 61}), "KO RHAL    VOSK ELD");
    EXPECT_EQ(fingerprint(screen), 0x04897186U);
}

TEST(KnownGames, TheBattleScreenAfterOneRound) {
    const Screen screen = screen_after("1\n7\n8\n2\n100\n0\n0\n100\n1\n");
    EXPECT_EQ(text_at(screen, {3, 10}), "SOLDIERS- 98                  SOLDIERS- 119");
    EXPECT_EQ(text_at(screen, {9, 40}), "1)NORMAL 2)FIRE 3)CHARGE?");
    EXPECT_EQ(fingerprint(screen), 0xED5B5486U);
}

} // namespace
} // namespace provinces

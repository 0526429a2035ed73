#include "real_window/desktop.h"
#include "support/screen_reader.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace provinces {
namespace {

constexpr const char* game_title = "Untitled";
constexpr const char* report_title = "Unhandled Error #9";

class RealWindow : public testing::Test {
protected:
    void press(const std::string& keys) { desktop.press(game_title, keys); }

    testing::AssertionResult comes_to_show(Cell cell, const std::string& text) const {
        std::string found;
        const bool shown = eventually([&] {
            found = text_at(desktop.picture_in(game_title), cell, static_cast<int>(text.size()));
            return found == text;
        });
        return testing::AssertionResult(shown) << "the window shows \"" << found << '"';
    }

    Desktop desktop;

    // The desktop's own libraries leak a little, which would fail a sanitized game at its exit.
    Process game{{"env", "-i", "ASAN_OPTIONS=detect_leaks=0", "DISPLAY=" + desktop.display_name(),
                  GAME_PROGRAM},
                 STDOUT_FILENO};
};

// The game seeds itself from the real clock, so this relies on nothing that chance can change.
TEST_F(RealWindow, IsPlayedFromTheMenusThroughABattleAndClosed) {
    ASSERT_TRUE(comes_to_show({1, 1}, "PICK A SCENARIO"));
    press("1 Return");
    ASSERT_TRUE(comes_to_show({13, 1}, "? _"));
    press("7 KP_Enter");
    ASSERT_TRUE(comes_to_show({16, 58}, "9)DONE 10)END? _"));
    ASSERT_TRUE(comes_to_show({11, 65}, "2000"));

    press("0 Return 1 9 x 9 BackSpace 5 0");
    ASSERT_TRUE(comes_to_show({18, 58}, "MONEY(BY 10)-? 1950_"));
    press("Return");
    ASSERT_TRUE(comes_to_show({11, 64}, " 50"));

    press("8 Return 3 1 Return");
    desktop.press(report_title, "Return");
    ASSERT_TRUE(comes_to_show({19, 58}, "ATTACK WHO-? _"));

    press("2 Return Return Return Return 1 0 0 Return");
    ASSERT_TRUE(comes_to_show({9, 40}, "1)NORMAL 2)FIRE 3)CHARGE? _"));
    ASSERT_TRUE(comes_to_show({3, 10}, "SOLDIERS- 100"));

    // Without food the army is lost. The hold keeps the news on show however slow this test is.
    press("1 Return Pause");
    ASSERT_TRUE(comes_to_show({1, 1}, "PROVENCE 1 MET A HUMILIATING DEFEAT."));
    press("space");
    ASSERT_TRUE(comes_to_show({23, 61}, "KO RHAL"));

    desktop.close(game_title);
    EXPECT_EQ(game.exit_status(), 0);
}

TEST(NoDisplay, IsOneLineOnStandardErrorAndAFailure) {
    Process game({"env", "-i", GAME_PROGRAM}, STDERR_FILENO);
    ASSERT_EQ(game.exit_status(), 1);
    EXPECT_EQ(game.read_line(), "thirty-provinces: cannot open the window: no display was found");
    EXPECT_EQ(game.read_line(), "");
}

} // namespace
} // namespace provinces

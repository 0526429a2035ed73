/*
 * Draws the campaign screen into a Screen without a window and examines its text and pixels. The
 * tests draw several states onto the same Screen, because what matters is what a new drawing
 * erases from the old one and what it leaves.
 */
#include "campaign/view/campaign_screen.h"

#include "support/test_game.h"

#include <gtest/gtest.h>

namespace provinces {
namespace {

GameState turn_of_province_1(const std::string& figures) {
    GameState state;
    state.current_province = 1;
    state.game_year = 189;
    state.game_month = 2;
    set_figures(state, 1, figures);
    return state;
}

Screen drawn_afresh(const GameState& state) {
    Screen screen;
    draw_campaign_screen(state, screen);
    return screen;
}

// The long figures fill more columns than the short ones. Whether the whole screen or only the
// status panel is redrawn, the result must equal a first drawing of the short state, so no old
// digit may remain.
TEST(CampaignScreen, TheStatusPanelAlwaysLooksAsOnAClearedScreen) {
    GameState long_figures = turn_of_province_1("sold 1234567 money -1.5e20 land 55.5 pop 1234.5");
    long_figures.game_month = 12;
    const GameState short_figures = turn_of_province_1("sold 50 pop 800");

    for (const auto redraw : {draw_campaign_screen, show_province_status}) {
        Screen screen = drawn_afresh(long_figures);
        redraw(short_figures, screen);
        EXPECT_TRUE(screen == drawn_afresh(short_figures));
    }
}

// " 55.5" fits between column 75 and the edge, but " 1234.5" does not and moves as a whole to the
// start of row 12. That lies on the map, which the next drawing does not clear, so the digits
// survive although the food is now 0.
TEST(CampaignScreen, AValueTooLongForItsFieldWrapsIntoTheMapAndStays) {
    Screen screen = drawn_afresh(turn_of_province_1("land 55.5 food 1234.5"));
    EXPECT_EQ(text_at(screen, {3, 75}), " 55.5");
    EXPECT_EQ(text_at(screen, {11, 75}), "");

    draw_campaign_screen(turn_of_province_1(""), screen);
    EXPECT_EQ(text_at(screen, {12, 1}, 8), " 1234.5");
    EXPECT_EQ(screen[top_left({12, 1})], Colour::green);
}

// Only one province at a time belongs to the rebels, whose colour is light cyan. The screen is
// kept, so if the previous province were not repainted, its pixels would still be cyan and would
// be found already claimed.
TEST(Map, NoPixelBelongsToTwoProvincesAndEachFillRepaintsTheLast) {
    Screen screen;
    Canvas claimed;
    for (int province = 1; province <= province_count; ++province) {
        GameState state = turn_of_province_1("");
        state.province_ruler[province] = rebel_ruler;
        draw_campaign_screen(state, screen);

        int own_pixels = 0;
        for (Point at{0, 0}; at.y < Canvas::height; ++at.y) {
            for (at.x = 0; at.x < Canvas::width; ++at.x) {
                if (screen[at] != Colour::light_cyan)
                    continue;
                ASSERT_EQ(claimed[at], Colour::black) << "province " << province;
                claimed[at] = Colour::white;
                ++own_pixels;
            }
        }
        // Guards against a province that was hardly filled, which would pass the overlap check
        // unnoticed.
        EXPECT_GT(own_pixels, 500) << "province " << province;
    }
}

} // namespace
} // namespace provinces

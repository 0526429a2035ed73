/*
 * Draws lines, boxes and fills on blank canvases and compares them with small text pictures. A
 * picture covers just the top left corner, so colour counts over the whole canvas catch paint that
 * lands elsewhere. Where a picture would be too large, a second canvas holds the expected result.
 */
#include "platform/canvas.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace provinces {
namespace {

// The top left corner of a canvas, rows parted by spaces: '.' is black, '#' white, 'o' any other.
std::string sketch(const Canvas& canvas, int width, int height) {
    std::string text;
    for (int y = 0; y < height; ++y) {
        if (y > 0)
            text += ' ';
        for (int x = 0; x < width; ++x) {
            const Colour colour = canvas[{x, y}];
            text += colour == Colour::black ? '.' : colour == Colour::white ? '#' : 'o';
        }
    }
    return text;
}

long count(const Canvas& canvas, Colour colour) {
    long total = 0;
    for (int y = 0; y < Canvas::height; ++y)
        total += std::ranges::count(canvas.row(y), colour);
    return total;
}

// At x = 2 the line from (0, 0) to (4, 1) is at y = 0.5, which goes to row 1. Drawn backwards it
// covers the same pixels, so rounding does not depend on the direction.
TEST(Canvas, LinesStepAlongTheLongerAxisAndRoundHalvesUp) {
    const struct {
        Point from, to;
        const char* expected;
    } cases[] = {
        {{0, 0}, {4, 1}, "##... ..### ....."},   {{4, 1}, {0, 0}, "##... ..### ....."},
        {{0, 2}, {4, 1}, "..... ...## ###.."},   {{0, 0}, {1, 2}, "#.... .#... .#..."},
        {{2, 1}, {2, 1}, "..... ..#.. ....."},   {{-4, 0}, {4, 2}, "..... ##... ..###"},
        {{-9, 1}, {-1, 1}, "..... ..... ....."}, {{-3, 1}, {1, -3}, "..... ..... ....."},
    };
    for (const auto& [from, to, expected] : cases) {
        Canvas canvas;
        canvas.draw_line(from, to, Colour::white);
        EXPECT_EQ(sketch(canvas, 5, 3), expected);
        EXPECT_EQ(count(canvas, Colour::white), std::ranges::count(std::string(expected), '#'));
    }
}

TEST(Canvas, ALinePastAnEdgeIsAimedAtThePixelWhereItMeetsTheEdge) {
    Canvas cut;
    Canvas expected;
    cut.draw_line({180, 420}, {100, 480}, Colour::white);
    // The full line reaches row 479 at x = 180 - 80 * 59 / 60 = 101.33, which rounds to 101.
    expected.draw_line({180, 420}, {101, 479}, Colour::white);
    EXPECT_TRUE(cut == expected);
}

TEST(Canvas, BoxesIncludeBothCornersAndAreCutAtTheEdges) {
    Canvas canvas;
    canvas.draw_box({3, 0}, {0, 2}, Colour::white);
    canvas.fill_box({6, 1}, {5, -7}, Colour::red);
    EXPECT_EQ(sketch(canvas, 8, 4), "####.oo. #..#.oo. ####.... ........");

    canvas.draw_box({637, 478}, {700, 500}, Colour::green);
    // Three pixels of the top side and two of the left are on the canvas and share a corner. The
    // other two sides lie outside and are not moved to the edge.
    EXPECT_EQ(count(canvas, Colour::green), 4);
}

TEST(Canvas, AFillCrossesEveryColourButTheBorderAndNeverADiagonal) {
    Canvas canvas;
    canvas.draw_line({7, 0}, {3, 4}, Colour::white);
    canvas.draw_line({0, 4}, {3, 4}, Colour::white);
    canvas.draw_line({2, 0}, {2, 2}, Colour::white); // to be filled around, down and up again
    canvas[{2, 3}] = Colour::red;                    // the only way through has the fill colour
    canvas[{4, 0}] = Colour::green;

    canvas.fill_area({0, 0}, Colour::red, Colour::white);
    EXPECT_EQ(sketch(canvas, 8, 5), "oo#oooo# oo#ooo#. oo#oo#.. oooo#... ####....");
    EXPECT_EQ(count(canvas, Colour::red), 19);

    // A start on the border colour or off the canvas fills nothing.
    canvas.fill_area({2, 0}, Colour::blue, Colour::white);
    canvas.fill_area({-1, 0}, Colour::blue, Colour::white);
    EXPECT_EQ(count(canvas, Colour::blue), 0);

    canvas.fill_area({300, 300}, Colour::blue, Colour::white);
    // The 11 are the white pixels: 5 + 4 + 3, less the one that the first two lines share.
    EXPECT_EQ(count(canvas, Colour::blue), 640 * 480 - 19 - 11);
}

} // namespace
} // namespace provinces

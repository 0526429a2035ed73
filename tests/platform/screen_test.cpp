/*
 * Prints on a Screen and checks it by its pixels or by reading the text back. Most of it concerns
 * where the next character goes: near the end of a row, after the last column is filled, and at
 * the bottom, where rows scroll. Cells are given as row and column, both from 1.
 */
#include "platform/screen.h"

#include "support/screen_reader.h"

#include <gtest/gtest.h>

namespace provinces {
namespace {

TEST(Screen, ACharacterRepaintsItsWholeCell) {
    Screen screen;
    screen.fill_box({0, 0}, {639, 479}, Colour::green);
    screen.set_text_colour(Colour::brown);
    screen.move_cursor({2, 3});
    screen.print("-");

    // A minus sign is seven pixels from the left of the cell's eighth pixel row.
    Canvas expected;
    expected.fill_box({0, 0}, {639, 479}, Colour::green);
    // Cells are 8 by 16 pixels, so row 2, column 3 starts at x = 2 * 8 and y = 1 * 16.
    expected.fill_box({16, 16}, {23, 31}, Colour::black);
    expected.fill_box({16, 23}, {22, 23}, Colour::brown);
    EXPECT_TRUE(expected == screen);
}

TEST(Screen, AnItemThatDoesNotFitStartsOnTheNextLine) {
    Screen screen;
    screen.move_cursor({1, 75});
    // With its sign place and trailing space, 55.5 takes six cells and just fits from column 75,
    // while 55.25 takes seven.
    screen.print(55.5);
    screen.move_cursor({3, 75});
    screen.print(55.25); // only its trailing space is too much
    screen.move_cursor({6, 1});
    screen.print(std::string(80, 'A') + "B");
    screen.move_cursor({8, 79});
    // Unlike print, type does not keep its text together.
    screen.type("CDE");

    EXPECT_EQ(text_at(screen, {1, 75}), " 55.5");
    EXPECT_EQ(text_at(screen, {3, 1}), "");
    EXPECT_EQ(text_at(screen, {4, 1}), " 55.25");
    EXPECT_EQ(text_at(screen, {7, 1}), "B");
    EXPECT_EQ(text_at(screen, {8, 79}), "CD");
    EXPECT_EQ(text_at(screen, {9, 1}), "E");
}

// The line change waits until more text comes. An empty line uses it up and a move cancels it, but
// a clearing keeps it, so the text then starts on row 2 and not on row 1.
TEST(Screen, TextEndingInTheLastColumnOwesOneLineChange) {
    const struct {
        const char* then;
        void (*act)(Screen&);
        Cell next_text;
    } cases[] = {
        {"nothing", [](Screen&) {}, {6, 1}},
        {"an empty line", [](Screen& screen) { screen.print_line(""); }, {6, 1}},
        {"a move",
         [](Screen& screen) {
             screen.move_cursor({9, 4});
         },
         {9, 4}},
        {"a clearing", [](Screen& screen) { screen.clear(); }, {2, 1}},
    };
    for (const auto& [then, act, next_text] : cases) {
        Screen screen;
        screen.move_cursor({5, 79});
        screen.print("AB");
        act(screen);
        screen.print("NEXT");
        EXPECT_EQ(text_at(screen, next_text), "NEXT") << "after " << then;
    }
}

TEST(Screen, ScrollingLeavesTheBottomRowAlone) {
    Screen screen;
    // Row 29 comes last, so that end_line is called on the lowest row that scrolls.
    for (const int row : {2, 30, 29}) {
        screen.move_cursor({row, 1});
        screen.print("ROW " + std::to_string(row));
    }
    screen.end_line();
    screen.print("X");

    EXPECT_EQ(text_at(screen, {1, 1}), "ROW 2");
    EXPECT_EQ(text_at(screen, {28, 1}), "ROW 29");
    EXPECT_EQ(text_at(screen, {29, 1}), "X");
    EXPECT_EQ(text_at(screen, {30, 1}), "ROW 30");
}

} // namespace
} // namespace provinces

/*
 * Draws text into the canvas as a grid of glyph cells and tracks the cursor. Printing first
 * decides whether an item fits on the line, then types it character by character; ending a line
 * moves down or scrolls. A character in the last column only sets line_change_owed_, which the
 * next typed character settles.
 */
#include "platform/screen.h"

#include "platform/number_text.h"

#include <algorithm>

namespace provinces {
namespace {

// The bottom row never scrolls, and only move_cursor reaches it.
constexpr int last_scrolling_row = Screen::rows - 1;

} // namespace

void Screen::clear() {
    fill_box({0, 0}, {width - 1, height - 1}, Colour::black);
    cursor_ = {1, 1};
}

void Screen::move_cursor(Cell cell) {
    cursor_ = cell;
    line_change_owed_ = false;
}

void Screen::print(std::string_view text) {
    // With 80 columns, six characters at column 75 just fit, since 75 + 6 - 1 = 80, and a seventh
    // moves the whole text down. In column 1 a longer text is left for type to break.
    if (cursor_.column > 1 && cursor_.column + std::ssize(text) - 1 > columns)
        end_line();
    type(text);
}

void Screen::print(double number) {
    print(number_text(number));
}

void Screen::end_line() {
    // Of the 30 rows, 29 scroll: ending a line in row 29 or 30 scrolls and leaves the cursor in
    // row 29.
    if (cursor_.row >= last_scrolling_row)
        scroll();
    move_cursor({std::min(cursor_.row + 1, last_scrolling_row), 1});
}

void Screen::type(std::string_view text) {
    for (const char character : text) {
        if (line_change_owed_)
            end_line();
        draw_character(character);
        if (cursor_.column == columns)
            line_change_owed_ = true;
        else
            ++cursor_.column;
    }
}

void Screen::erase_last_character() {
    // The cursor still stands on the character in the last column, so cancelling the owed change
    // is enough to reach it.
    if (line_change_owed_)
        line_change_owed_ = false;
    else if (cursor_.column > 1)
        --cursor_.column;
    else
        cursor_ = {cursor_.row - 1, columns};
    blank(cursor_, 1);
}

void Screen::blank(Cell first, int count) {
    fill_box(top_left(first), bottom_right({first.row, first.column + count - 1}), Colour::black);
}

Canvas Screen::with_cursor() const {
    const Cell cell = line_change_owed_ ? Cell{cursor_.row + 1, 1} : cursor_;
    Canvas picture = static_cast<const Canvas&>(*this);
    picture.fill_box(top_left(cell), bottom_right(cell), text_colour_);
    return picture;
}

void Screen::draw_character(char character) {
    Point at = top_left(cursor_);
    for (const unsigned bits : glyph_of(character)) {
        Colour* const pixels = &(*this)[at];
        for (int x = 0; x < glyph_width; ++x)
            pixels[x] = (bits & (0x80U >> x)) != 0 ? text_colour_ : Colour::black;
        ++at.y;
    }
}

void Screen::scroll() {
    // Goes from the top down, so each pixel row is copied before it is overwritten.
    for (int y = glyph_height; y < last_scrolling_row * glyph_height; ++y)
        std::ranges::copy(row(y), row(y - glyph_height).begin());
    blank({last_scrolling_row, 1}, columns);
}

} // namespace provinces

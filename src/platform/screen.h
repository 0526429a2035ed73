#pragma once

#include "platform/canvas.h"
#include "platform/glyphs.h"

#include <string_view>

namespace provinces {

// A place in the text grid, counted from row 1, column 1 at the top left.
struct Cell {
    int row;
    int column;
};

constexpr Point top_left(Cell cell) {
    return {(cell.column - 1) * glyph_width, (cell.row - 1) * glyph_height};
}

constexpr Point bottom_right(Cell cell) {
    return {cell.column * glyph_width - 1, cell.row * glyph_height - 1};
}

// A canvas that can also be printed on, in a grid of text cells. A character repaints its whole
// cell: its shape in the text colour and the rest in black.
class Screen : public Canvas {
public:
    static constexpr int columns = width / glyph_width;
    static constexpr int rows = height / glyph_height;

    void clear();
    void move_cursor(Cell cell);
    void set_text_colour(Colour colour) { text_colour_ = colour; }

    // Prints a text in one piece: if it would run past the last column it starts on the next line.
    void print(std::string_view text);
    void print(double number);
    void end_line();

    // Prints each item, a text or a number, and ends the line.
    void print_line(const auto&... items) {
        (print(items), ...);
        end_line();
    }

    // Prints a text where the cursor stands, breaking it at the last column if need be.
    void type(std::string_view text);

    // Takes back the last character typed, also across a line change.
    void erase_last_character();

    // Paints so many cells of one row black. The cursor stays where it is.
    void blank(Cell first, int count);

    // A copy of the picture with a solid block where the next character would go.
    Canvas with_cursor() const;

private:
    void draw_character(char character);
    void scroll();

    Cell cursor_{1, 1};
    Colour text_colour_ = Colour::white;

    // After a character in the last column the cursor stays there, and the line change is made
    // only when more text follows. So a full line that is then ended leaves no empty row.
    bool line_change_owed_ = false;
};

} // namespace provinces

/*
 * Reads text back from a picture by matching the white pixels of each cell against the font's
 * glyphs.
 */
#include "support/screen_reader.h"

namespace provinces {
namespace {

Glyph ink_in(const Canvas& picture, Cell cell) {
    Glyph ink{};
    Point at = top_left(cell);
    for (std::uint8_t& bits : ink) {
        for (int x = 0; x < glyph_width; ++x) {
            // The leftmost pixel is the top bit.
            if (picture[{at.x + x, at.y}] == Colour::white)
                bits |= static_cast<std::uint8_t>(0x80U >> x);
        }
        ++at.y;
    }
    return ink;
}

char character_in(const Canvas& picture, Cell cell) {
    const Glyph ink = ink_in(picture, cell);
    // '~' is left out, as it stands for a cell that matches nothing.
    for (char character = ' '; character < '~'; ++character) {
        if (glyph_of(character) == ink)
            return character;
    }
    Glyph block;
    block.fill(0xFF);
    return ink == block ? '_' : '~';
}

} // namespace

std::string text_at(const Canvas& picture, Cell first, int count) {
    std::string text;
    for (Cell cell = first; cell.column <= Screen::columns && count > 0; ++cell.column, --count)
        text += character_in(picture, cell);
    // For a blank row find_last_not_of gives npos, and npos + 1 is 0, so the whole text is erased.
    return text.erase(text.find_last_not_of(' ') + 1);
}

} // namespace provinces

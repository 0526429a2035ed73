#pragma once

#include <array>
#include <cstdint>

namespace provinces {

inline constexpr int glyph_width = 8;
inline constexpr int glyph_height = 16;

// A character's pixel rows from the top; the high bit of each is its leftmost pixel.
using Glyph = std::array<std::uint8_t, glyph_height>;

// The shape of a printable ASCII character. Any other character throws std::out_of_range.
const Glyph& glyph_of(char character);

} // namespace provinces

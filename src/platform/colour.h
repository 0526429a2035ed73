/*
 * Sixteen colours and their RGB values. An enumerator's number is its index in the palette, so
 * both lists must keep the same order.
 */
#pragma once

#include <cstddef>
#include <cstdint>

namespace provinces {

// Must stay one byte wide, because run_end searches canvas rows with memchr.
enum class Colour : std::uint8_t {
    black,
    blue,
    green,
    cyan,
    red,
    magenta,
    brown,
    light_grey,
    dark_grey,
    light_blue,
    light_green,
    light_cyan,
    light_red,
    light_magenta,
    yellow,
    white,
};

// Each colour as 0xRRGGBB.
inline constexpr std::uint32_t palette[] = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

constexpr std::uint32_t rgb(Colour colour) {
    return palette[static_cast<std::size_t>(colour)];
}

} // namespace provinces

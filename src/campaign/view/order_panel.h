#pragma once

#include "platform/console.h"

#include <string_view>

// The panel between the status and the legend on the campaign screen.
namespace provinces::order_panel {

inline constexpr int left_column = 58;

inline constexpr Cell menu{13, left_column};
inline constexpr Cell order_prompt{16, left_column};
inline constexpr Cell amount_heading{17, left_column};
inline constexpr Cell amount_prompt{18, left_column};
inline constexpr Cell message_line{19, left_column};

// Reads a number on a row of the panel, after wiping the last answer off that row.
inline float ask(Console& console, Cell cell, std::string_view prompt) {
    console.screen().blank(cell, Screen::columns - cell.column + 1);
    console.screen().move_cursor(cell);
    return console.ask_number(prompt);
}

} // namespace provinces::order_panel

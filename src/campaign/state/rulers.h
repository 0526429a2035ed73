#pragma once

#include <array>

namespace provinces {

// Ruler numbers: 1 to 10 are the rulers themselves.
inline constexpr int no_ruler = 0;
inline constexpr int ruler_count = 10;
inline constexpr int rebel_ruler = 11;

// The player's ruler number while the computer plays every ruler.
inline constexpr int demonstration = 0;

inline constexpr std::array<const char*, ruler_count> ruler_names = {
    "KO RHAL",  "DAR VEK",   "DAR MEKO",  "OST FERA",  "BRE NAL",
    "VOSK ELD", "VOSK ERIM", "HALM TERU", "PEL SORVA", "DAR GUL",
};

constexpr const char* ruler_name(int ruler) {
    return ruler_names.at(static_cast<std::size_t>(ruler - 1));
}

// Only the ten rulers give orders and get a harvest and an income; rebels do not.
constexpr bool governs(double ruler) {
    return ruler > no_ruler && ruler < rebel_ruler;
}

} // namespace provinces

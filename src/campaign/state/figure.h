#pragma once

#include <cmath>
#include <limits>

namespace provinces {

static_assert(std::numeric_limits<float>::is_iec559, "figures overflow into infinity and NaN");

// Every number that the game keeps. It is stored in single precision but reads as a double, so a
// formula is worked out in double precision and rounded once, when its result is stored.
//
// A figure can become infinite or undefined, and an undefined one fails every comparison:
// !(a > b) is not the same test as a <= b.
class Figure {
public:
    constexpr Figure() = default;
    constexpr Figure(double value) : value_(static_cast<float>(value)) {}

    constexpr operator double() const { return value_; }

    constexpr Figure& operator+=(double amount) { return *this = *this + amount; }
    constexpr Figure& operator-=(double amount) { return *this = *this - amount; }

private:
    float value_ = 0;
};

// Rounds down. The only cut to a whole number in the game's formulas.
inline double integer_part(double value) {
    return std::floor(value);
}

// Rounds halves to the even neighbour. For table indexes and colours.
inline double nearest_integer(double value) {
    return std::rint(value);
}

} // namespace provinces

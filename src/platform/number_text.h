#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace provinces {

// A number as it is printed: a space or a minus sign, at most seven significant digits, and a
// space. So " 12 ", "-.5 ", " 1.5E+07 ", and also " INF " and " NAN ".
std::string number_text(double number);

// The value of a number that is being typed, or nothing if the text is not the beginning of a
// valid number or is too large for a float. An unfinished text has the value of its longest
// finished beginning: "1E" is 1, and "", "-" and "." are 0.
std::optional<float> typed_value(std::string_view text);

} // namespace provinces

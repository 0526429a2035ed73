#include "platform/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <locale>
#include <sstream>

namespace provinces {
namespace {

constexpr int significant_digits = 7;

// A rounded number: its digits without trailing zeros, and the power of ten of the first.
struct Decimal {
    std::string digits;
    int exponent;
};

Decimal round_to_decimal(double magnitude) {
    char buffer[32];
    char* const end = std::to_chars(std::begin(buffer), std::end(buffer), magnitude,
                                    std::chars_format::scientific, significant_digits - 1)
                          .ptr;
    char* const exponent_mark = std::find(buffer, end, 'e');

    std::string digits(buffer, exponent_mark);
    std::erase(digits, '.');
    digits.erase(digits.find_last_not_of('0') + 1);
    return {digits, std::stoi(std::string(exponent_mark + 1, end))};
}

// The digits with a point after the first so many, padded with zeros to reach it. No point is
// left at the end.
std::string place_point(std::string digits, int whole_digits) {
    if (whole_digits < 0)
        return '.' + digits.insert(0, static_cast<std::size_t>(-whole_digits), '0');
    const auto point = static_cast<std::size_t>(whole_digits);
    if (point < digits.size())
        return digits.insert(point, 1, '.');
    return digits.append(point - digits.size(), '0');
}

std::string magnitude_text(double magnitude) {
    if (std::isnan(magnitude))
        return "NAN";
    if (std::isinf(magnitude))
        return "INF";
    if (magnitude == 0)
        return "0";

    const auto [digits, exponent] = round_to_decimal(magnitude);
    const int whole_digits = exponent + 1;
    const auto places_after_point = std::ssize(digits) - whole_digits;
    if (whole_digits <= significant_digits && places_after_point <= significant_digits)
        return place_point(digits, whole_digits);

    const int size = std::abs(exponent);
    return place_point(digits, 1) + (exponent < 0 ? "E-" : "E+") + (size < 10 ? "0" : "") +
           std::to_string(size);
}

// Drops the text's first character if it is one of these.
bool skip_one(std::string_view& text, std::string_view characters) {
    if (text.empty() || characters.find(text.front()) == std::string_view::npos)
        return false;
    text.remove_prefix(1);
    return true;
}

bool skip_digits(std::string_view& text) {
    bool any = false;
    while (skip_one(text, "0123456789"))
        any = true;
    return any;
}

bool begins_a_number(std::string_view text) {
    skip_one(text, "+-");
    const bool has_whole_part = skip_digits(text);
    const bool has_fraction = skip_one(text, ".") && skip_digits(text);
    if ((has_whole_part || has_fraction) && skip_one(text, "Ee")) {
        skip_one(text, "+-");
        skip_digits(text);
    }
    return text.empty();
}

} // namespace

std::string number_text(double number) {
    return (number < 0 ? '-' : ' ') + magnitude_text(std::abs(number)) + ' ';
}

std::optional<float> typed_value(std::string_view text) {
    if (!begins_a_number(text))
        return std::nullopt;

    const std::string_view finished = text.substr(0, text.find_last_of("0123456789") + 1);
    std::istringstream stream{std::string(finished)};
    stream.imbue(std::locale::classic());
    float value = 0;
    stream >> value;

    // The stream also fails on an empty text, and may on a number too small to keep: both are 0.
    const bool too_large = stream.fail() && std::abs(value) > 1;
    return too_large ? std::nullopt : std::optional(value);
}

} // namespace provinces

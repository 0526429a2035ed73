/*
 * Checks both directions between floats and text: number_text, which prints a number, and
 * typed_value, which can judge an entry before it is finished. A text such as 1E therefore has a
 * value already, while one that no further key could mend gives nullopt. The last test changes the
 * global locale, which must not affect either.
 */
#include "platform/number_text.h"

#include <gtest/gtest.h>

#include <limits>
#include <locale>

namespace provinces {
namespace {

using Limits = std::numeric_limits<float>;

// The plain form has room for seven digits: 10000000 has eight and .00000015 would need eight
// decimals, so both take an exponent.
TEST(NumberText, PrintsSevenDigitsBetweenTheSignPlaceAndASpace) {
    // clang-format off
    const std::pair<float, const char*> cases[] = {
        {0.0F,                 " 0 "},
        {-0.0F,                " 0 "},
        {2000,                 " 2000 "},
        {-195,                 "-195 "},
        {-0.5F,                "-.5 "},
        {1234.5F,              " 1234.5 "},
        {100.0F / 3,           " 33.33333 "},
        {0.99999996F,          " .9999999 "},
        {9999999,              " 9999999 "},
        {10000000,             " 1E+07 "},
        {12345678,             " 1.234568E+07 "},
        {1e11F,                " 1E+11 "},       // rounds up from 99999997952
        {0.0000001F,           " .0000001 "},
        {0.00000015F,          " 1.5E-07 "},
        {0.01234567F,          " 1.234567E-02 "},
        {Limits::lowest(),     "-3.402823E+38 "},
        {Limits::infinity(),   " INF "},
        {-Limits::infinity(),  "-INF "},
        {-Limits::quiet_NaN(), " NAN "},
    };
    // clang-format on
    for (const auto& [number, text] : cases)
        EXPECT_EQ(number_text(number), text);
}

TEST(NumberText, ATypedTextHasTheValueOfItsLongestFinishedBeginning) {
    const std::pair<const char*, float> cases[] = {
        {"", 0},       {"-", 0},
        {"+.", 0},     {"007", 7},
        {"+5.", 5},    {"-.25", -0.25F},
        {"1E", 1},     {"1.e-", 1},
        {"1.e2", 100}, {"25E-1", 2.5F},
        {"1E-99", 0},  {"0E99999999999999999999", 0},
        {"0.1", 0.1F}, {"3.4E+38", 3.4e38F},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(typed_value(text), value) << text;
}

TEST(NumberText, RefusesWhatCannotBecomeAFloat) {
    // The last two are well formed, but exceed the largest float, about 3.402823E+38.
    for (const char* text : {" ", "1 ", "--", "1-", "1.2.", "E", "-.E", "1E1.", "1EE", "1E+-", "1,",
                             "0x", "I", "1D", "1E39", "-3.5E38"})
        EXPECT_EQ(typed_value(text), std::nullopt) << text;
}

TEST(NumberText, IgnoresTheLocale) {
    struct DecimalComma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    // The new locale owns the facet and deletes it, so no delete is needed here.
    const std::locale before = std::locale::global({std::locale::classic(), new DecimalComma});
    EXPECT_EQ(typed_value("2.5"), 2.5F);
    EXPECT_EQ(number_text(2.5), " 2.5 ");
    // The global locale belongs to the whole test program, so tests that run later need the old
    // one back.
    std::locale::global(before);
}

} // namespace
} // namespace provinces

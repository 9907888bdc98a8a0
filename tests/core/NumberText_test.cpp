/*
 * Checks the conversions between numbers and text: reading the number at the front of a text, and
 * printing a double and a float. Each test walks a table of inputs and literal results, and
 * streams the input into the failure message so that a failing row names itself.
 */
#include "host/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>

namespace belvo {
namespace {

TEST(LeadingNumber, ReadsTheNumberAtTheStartOfTheText) {
    struct Row {
        const char* text;
        std::optional<double> number;
    };
    // Reading stops at the first character that cannot continue the number, so "1e+" drops its
    // unfinished exponent and gives 1, and "0x10" gives 0. A text without a digit gives nullopt,
    // which stays distinct from a real 0.
    const Row rows[] = {
        {"1000", 1000},
        {"  -250", -250},
        {"\t+7", 7},
        {"12.5", 12.5},
        {".5", 0.5},
        {"12.", 12},
        {"1e3", 1000},
        {"2.5E-1", 0.25},
        {"1e", 1},
        {"1e+", 1},
        {"800px", 800},
        {"1,5", 1},
        {"3 4", 3},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"-", std::nullopt},
        {".", std::nullopt},
        {"+.e1", std::nullopt},
        {" \t", std::nullopt},
        {"0x10", 0},
        {"1e400", HUGE_VAL},
    };
    for (const Row& row : rows)
        EXPECT_EQ(LeadingNumber(row.text), row.number) << '"' << row.text << '"';
}

TEST(FormatNumber, AtMostTwoDecimalsWithoutTrailingZeros) {
    struct Row {
        double value;
        const char* text;
    };
    // 0.125 is exact in binary, so it is a true tie and goes to the even digit, 0.12. A negative
    // value that rounds to zero loses its sign.
    const Row rows[] = {{0.5, "0.5"},    {0.25, "0.25"}, {1.0 / 3, "0.33"},
                        {2, "2"},        {-0.004, "0"},  {10.1, "10.1"},
                        {0.125, "0.12"}, {-1.5, "-1.5"}, {0.999, "1"}};
    for (const Row& row : rows) EXPECT_EQ(FormatNumber(row.value), row.text) << row.value;
}

TEST(FormatSingle, SevenSignificantDigitsWithoutTrailingZeros) {
    struct Row {
        float value;
        const char* text;
    };
    // Floats from 2^23 to 2^24 lie 1 apart, so the literal 9999999.5f is already 10000000 when it
    // is formatted.
    const Row rows[] = {
        {0.5f, "0.5"},
        {0.6f, "0.6"},
        {0.75f, "0.75"},
        {1.0f / 3, "0.3333333"},
        {2.0f / 3, "0.6666667"},
        {1, "1"},
        {-0.25f, "-0.25"},
        {0, "0"},
        {-0.0f, "0"},
        {1234567.5f, "1234568"},  // halves to even at the seventh digit
        {1234566.5f, "1234566"},
        {9999999, "9999999"},
        {9999999.5f, "1E+07"},  // rounds up into the exponent form
        {12345678, "1.234568E+07"},
        {1e20f, "1E+20"},
        {0.000001f, "0.000001"},
        {0.0000012345f, "0.0000012345"},
        {1e-7f, "1E-07"},
        {-2.5e-30f, "-2.5E-30"},
        {16777216, "1.677722E+07"},
        {HUGE_VALF, "inf"},
        {-HUGE_VALF, "-inf"},
        {std::nanf(""), "nan"},
    };
    for (const Row& row : rows) EXPECT_EQ(FormatSingle(row.value), row.text) << row.value;
}

}  // namespace
}  // namespace belvo

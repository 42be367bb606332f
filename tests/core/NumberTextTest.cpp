/*
 * Checks the conversions between numbers and text in both directions: integers in decimal and
 * hexadecimal, and floating point in the general format. Most tests run a table of cases and name
 * the failing text. Reading is tried in two forms, one that returns false and leaves the output
 * alone, and one that raises EConvertError quoting the input. The decimal separator is shared
 * state that affects both directions.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "MessageOf.h"
#include "core/Exceptions.h"
#include "core/FormatSettings.h"
#include "core/NumberText.h"

TEST(NumberText, IntToText) {
    // Written as a subtraction because 2147483648 does not fit an int.
    EXPECT_EQ(IntToStr(-2147483647 - 1), "-2147483648");
    EXPECT_EQ(IntToStr(int64_t{9000000000}), "9000000000");
    EXPECT_EQ(IntToHex(0x123456, 8), "00123456");
    EXPECT_EQ(IntToHex(static_cast<int32_t>(0x80000018), 8), "80000018");
    // The digit count is a minimum and cuts nothing off: a negative number shows its full width, 8
    // digits for 32 bits and 16 for 64.
    EXPECT_EQ(IntToHex(-1, 2), "FFFFFFFF");
    EXPECT_EQ(IntToHex(int64_t{-1}, 1), "FFFFFFFFFFFFFFFF");
    EXPECT_EQ(IntToHex(0, 0), "0");
    EXPECT_EQ(IntToHex(0xABC, 1), "ABC");
}

// Hexadecimal text is taken as a 32-bit pattern, so $FFFFFFFF gives -1, while decimal text has to
// lie within the signed range.
TEST(NumberText, StrToIntAccepts) {
    struct Case {
        const char* text;
        int32_t value;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"0", 0},
             {"2147483647", 2147483647},
             {"-2147483648", -2147483647 - 1},
             {"+5", 5},
             {"-0", 0},
             {" 12", 12},
             {"007", 7},
             {"$FFFFFFFF", -1},
             {"$80000000", -2147483647 - 1},
             {"x1F", 31},
             {"X1f", 31},
             {"0x10", 16},
             {"0X000000FF", 255},
             {"  $a", 10},
         }) {
        // Not the result of any case, so an output that was never written shows up.
        int32_t value = 12345;
        EXPECT_TRUE(TryStrToInt(c.text, value)) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
        EXPECT_EQ(StrToInt(c.text), c.value) << c.text;
    }
}

// Leading spaces are accepted but trailing ones are not, and a sign cannot stand before a
// hexadecimal prefix. $100000000 needs 33 bits.
TEST(NumberText, StrToIntRefusesWithTheWholeText) {
    for (const char* text : {"", " ", "2147483648", "-2147483649", "$100000000", "12 ", "-0x10", "+$1", "0x", "$", "x",
                             "12a", "1 2", "- 1", "0x1G", "1.0", "99999999999999999999"}) {
        int32_t value = 7;
        EXPECT_FALSE(TryStrToInt(text, value)) << text;
        EXPECT_EQ(value, 7) << text;
        // The quoted text keeps its spaces. Were nothing raised, MessageOf would return "no error"
        // and the comparison would fail.
        EXPECT_EQ(MessageOf<EConvertError>([&] { StrToInt(text); }),
                  "'" + std::string(text) + "' is not a valid integer value");
    }
}

TEST(NumberText, FloatGeneralFormat) {
    struct Case {
        long double value;
        int precision;
        const char* text;
    };
    const long double inf = std::numeric_limits<long double>::infinity();
    for (const Case& c : std::initializer_list<Case>{
             {0.1f, 7, "0.1"},
             {1.0 / 3.0, 15, "0.333333333333333"},
             {1e20, 15, "1E20"},
             {0.00001, 15, "1E-5"},
             {0.0001, 15, "0.0001"},
             {0.00012345, 15, "0.00012345"},
             {123456789012345680000.0, 15, "1.23456789012346E20"},
             {1e15, 15, "1E15"},
             {1e14, 15, "100000000000000"},
             {123456.7, 15, "123456.7"},
             {-1.5e-7, 15, "-1.5E-7"},
             {-2.5, 15, "-2.5"},
             {0.0, 15, "0"},
             {-0.0, 15, "0"},
             {9.9999999, 7, "10"},
             {99999999.0, 7, "1E8"},
             {1234567.0, 7, "1234567"},
             {12345678.0, 7, "1.234568E7"},
             {1.0L / 3.0L, 18, "0.333333333333333333"},
             // The nearest double to 0.1 and the nearest long double, told apart at 18 digits.
             {0.1, 18, "0.100000000000000006"},
             {0.1L, 18, "0.1"},
             {1e-320, 15, "9.99988867182683E-321"},
             {1e4000L, 15, "1E4000"},
             {0.1f, 18, "0.100000001490116119"},
             {1e-300, 15, "1E-300"},
             {inf, 15, "INF"},
             {-inf, 15, "-INF"},
             {std::numeric_limits<long double>::quiet_NaN(), 15, "NAN"},
         }) {
        EXPECT_EQ(FloatToStrGeneral(c.value, c.precision), c.text);
    }
    // At 18 digits this double would read 0.100000000000000006, so the default has to use fewer.
    EXPECT_EQ(FloatToStr(0.1), "0.1");
}

TEST(NumberText, FloatTextUsesTheDecimalSeparator) {
    // Made before the separator changes, since a comma left behind would break the tests that
    // expect a point.
    TFormatSettingsGuard guard;
    FormatSettings.DecimalSeparator = ',';
    EXPECT_EQ(FloatToStr(-1.25), "-1,25");
    EXPECT_EQ(FloatToStr(1.5e-7), "1,5E-7");
    EXPECT_EQ(StrToFloat("1,25"), 1.25L);
    EXPECT_FALSE([] {
        long double v = 0;
        return TryStrToFloat("1.25", v);
    }());
}

// Unlike integers, floats may have trailing spaces. The expected values carry the L suffix because
// 0.1 as a double differs from 0.1L.
TEST(NumberText, StrToFloatAccepts) {
    struct Case {
        const char* text;
        long double value;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"1.5", 1.5L},
             {"  -2.25  ", -2.25L},
             {"+3", 3.0L},
             {".5", 0.5L},
             {"5.", 5.0L},
             {"1e3", 1000.0L},
             {"1.5E-7", 1.5e-7L},
             {"2e+2", 200.0L},
             {"0.1", 0.1L},
             {"1.23456789012346E20", 1.23456789012346E20L},
         }) {
        long double value = 0;
        EXPECT_TRUE(TryStrToFloat(c.text, value)) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
}

// Values out of range are refused at both ends: 1e-5000 is not turned into zero. INF and NAN can
// be written but not read back.
TEST(NumberText, StrToFloatRefuses) {
    for (const char* text : {"", "  ", "abc", ".", "-", "1e", "1e+", "e5", "1.5.2", "1,5", "1 5", "INF", "NAN", "--1",
                             "0x10", "1e5000", "-1e5000", "1e-5000"}) {
        long double value = 7;
        EXPECT_FALSE(TryStrToFloat(text, value)) << text;
        EXPECT_EQ(value, 7) << text;
        EXPECT_EQ(MessageOf<EConvertError>([&] { StrToFloat(text); }),
                  "'" + std::string(text) + "' is not a valid floating point value");
    }
}

TEST(NumberText, GeneralFormatReadsBack) {
    for (double v : {0.1, 1e20, -1.5e-7, 123456.7, 2.5e-300, -1e15}) {
        // StrToFloat gives a long double, and the one nearest to 0.1 is not equal to the double
        // 0.1, so the result is narrowed before comparing.
        EXPECT_EQ(static_cast<double>(StrToFloat(FloatToStr(v))), v) << v;
    }
}

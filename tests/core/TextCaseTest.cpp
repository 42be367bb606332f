#include <gtest/gtest.h>

#include "core/TextCase.h"

TEST(TextCase, CompareFoldsAsciiToUpperCase) {
    struct Case {
        const char* a;
        const char* b;
        int sign;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"Caption", "CAPTION", 0},
             {"abc", "abd", -1},
             {"ab", "abc", -1},
             {"", "", 0},
             {"b", "A", 1},
             // Folding to upper case puts "_" (95) after every letter.
             {"A_B", "AZB", 1},
             {"a_b", "aZb", 1},
             // Bytes of 128 and above have no case and sort after ASCII.
             {"\xC3\xA9", "\xC3\x89", 1},
             {"z", "\xC3\xA9", -1},
             // Bytes that differ in the case bit alone but are no letters stay different.
             {"@", "`", -1},
             {"x[", "X{", -1},
             {"\xC3", "\xE3", -1},
         }) {
        const int r = CompareText(c.a, c.b);
        EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a << " vs " << c.b;
        EXPECT_EQ(SameText(c.a, c.b), c.sign == 0) << c.a << " vs " << c.b;
    }
}

TEST(TextCase, CaseAndTrim) {
    EXPECT_EQ(UpperCase("clRed \xC3\xA9"), "CLRED \xC3\xA9");
    EXPECT_EQ(LowerCase("ClRED \xC3\x89"), "clred \xC3\x89");
    EXPECT_EQ(Trim(" \t x y \r\n"), "x y");
    EXPECT_EQ(TrimLeft("  x "), "x ");
    // The no-break space, bytes C2 A0, is not trimmed.
    EXPECT_EQ(TrimRight("  x \xC2\xA0"), "  x \xC2\xA0");
    EXPECT_EQ(Trim("   "), "");
}

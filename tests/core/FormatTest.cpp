/*
 * Checks how Format fills its directives from typed arguments and how it rejects a format that
 * doesn't suit them.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "MessageOf.h"
#include "core/Exceptions.h"
#include "core/Format.h"

TEST(Format, Directives) {
    EXPECT_EQ(Format("Value must be between %d and %d", -32768, 32767), "Value must be between -32768 and 32767");
    EXPECT_EQ(Format("'%s' is not a valid integer value", std::string("12a")), "'12a' is not a valid integer value");
    EXPECT_EQ(Format("%s=%d%%", "x", int64_t{-9000000000}), "x=-9000000000%");
    // The argument's own width decides the result: a 32-bit -1 becomes 4294967295, while the
    // 64-bit value below gives sixteen hex digits.
    EXPECT_EQ(Format("%u %x", -1, 255u), "4294967295 FF");
    EXPECT_EQ(Format("%x", int64_t{-4294967296}), "FFFFFFFF00000000");
    EXPECT_EQ(Format("%d", uint32_t{4000000000}), "4000000000");
    EXPECT_EQ(Format("no directives"), "no directives");
}

TEST(Format, MismatchedArgumentsRaise) {
    // The plus turns the lambdas into plain function pointers, giving them the one common type the
    // list needs.
    for (auto call :
         {+[] { return Format("%d"); }, +[] { return Format("%d", "text"); }, +[] { return Format("%s", 1); },
          +[] { return Format("%q", 1); }, +[] { return Format("50%", 1); }}) {
        EXPECT_THROW(call(), EConvertError);
    }
    EXPECT_EQ(MessageOf<EConvertError>([] { Format("%d", "x"); }), "Format '%d' invalid or incompatible with argument");
}

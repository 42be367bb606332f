#include <gtest/gtest.h>

#include <cstdint>

#include "core/Set.h"

namespace {
enum TTone { tnLow, tnMid, tnHigh, tnBeyond = 40 };
}  // namespace

TEST(Set, MembersGivenAtConstructionAreTheirBits) {
    // A set of constants is a constant.
    static_assert(TSet<TTone>{tnLow, tnHigh}.Bits() == 0b101);
    struct Case {
        TSet<TTone> set;
        uint32_t bits;
    };
    const TTone runtime = tnMid;
    for (const Case& c : {
             Case{{}, 0},
             Case{{tnMid}, 0b010},
             Case{{tnHigh, tnLow, tnHigh}, 0b101},
             Case{{runtime, tnLow}, 0b011},
             // A member beyond bit 31 is never contained.
             Case{{tnBeyond}, 0},
             Case{{tnBeyond, tnMid}, 0b010},
         })
        EXPECT_EQ(c.set.Bits(), c.bits);
    EXPECT_FALSE((TSet<TTone>{tnBeyond}.Contains(tnBeyond)));
    // Elements of an integer range convert from plain numbers.
    EXPECT_EQ((TSet<uint8_t>{3, 5}.Bits()), 0b101000u);
}

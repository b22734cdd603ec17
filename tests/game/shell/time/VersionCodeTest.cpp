/*
 * Checks that a version text is read into three byte-sized parts, written back in plain form,
 * refused when malformed and ordered by number.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/foundation/LumException.h"
#include "framework/foundation/ToText.h"
#include "game/shell/time/VersionCode.h"

namespace {

using Brask::Quarvel::VersionCode;

TEST(VersionCodeTest, ReadsThreeDecimalBytesAndWritesThemBack) {
    struct Case {
        const char* text;
        int a, b, c;
        const char* written;
    };
    // Leading zeros are lost on writing, and whatever follows a third dot is dropped unread, even
    // when it is no number.
    for (const Case k : {Case{"1.3.5", 1, 3, 5, "1.3.5"}, Case{"01.2.3", 1, 2, 3, "1.2.3"},
                         Case{"0.0.0", 0, 0, 0, "0.0.0"}, Case{"255.255.255", 255, 255, 255, "255.255.255"},
                         Case{"1.4.0.77", 1, 4, 0, "1.4.0"}, Case{"2.0.0.x", 2, 0, 0, "2.0.0"}}) {
        const VersionCode code = k.text;
        EXPECT_EQ(code.a, k.a) << k.text;
        EXPECT_EQ(code.b, k.b) << k.text;
        EXPECT_EQ(code.c, k.c) << k.text;
        EXPECT_EQ(code.toString(), k.written);
        EXPECT_EQ(LumEngine::toText(code), k.written);
    }
    EXPECT_EQ(VersionCode(std::string("1.2.3")), VersionCode(1, 2, 3));
}

TEST(VersionCodeTest, RefusesTextThatIsNotThreeBytes) {
    // Among these, 256 is one more than a byte holds, and the last text has a part too large for a
    // 32-bit integer as well.
    for (const char* bad : {"", "1", "1.2", "1.2.", "1..3", "1.2.256", "1.-2.3", "1.2.3a", " 1.2.3", "a.b.c",
                            "1.2.99999999999"}) {
        EXPECT_THROW((void)VersionCode(bad), LumEngine::InvalidArgumentException) << bad;
    }
}

TEST(VersionCodeTest, OrdersPartByPartAsUnsignedBytes) {
    const VersionCode v135 = "1.3.5";
    EXPECT_LT(v135, VersionCode("1.4.0"));
    // Compared as text, "1.10.0" would come before "1.4.0"; as numbers, 10 is greater than 4.
    EXPECT_LT(VersionCode("1.4.0"), VersionCode("1.10.0"));
    EXPECT_GT(VersionCode("1.10.0"), VersionCode("1.9.9"));
    // The first part decides before the 255s count.
    EXPECT_GT(VersionCode("2.0.0"), VersionCode("1.255.255"));
    EXPECT_GE(v135, VersionCode("1.3.5"));
    EXPECT_LE(v135, VersionCode("1.3.5"));
    EXPECT_EQ(v135, VersionCode("1.3.5"));
    EXPECT_NE(v135, VersionCode("1.3.6"));
    EXPECT_NE(v135, VersionCode("5.3.1"));
}

}  // namespace

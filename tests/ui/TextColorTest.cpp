// Colour codes: each channel truncated, out-of-range channels clamped.
#include <gtest/gtest.h>

#include "ui/TextColor.h"

namespace Qel {
namespace {

TEST(TextColor, HexadecimalTruncatesEachChannel) {
    struct Case {
        eng::Color c;
        const char* hex;
    };
    for (const Case& k :
         {Case{{1.f, 0.5f, 0.f, 1.f}, "ff7f00"}, Case{TextColor::Shortage(), "ff0050"},
          Case{TextColor::EvolveInability(), "282828"}, Case{TextColor::Minus(), "00ffff"},
          // The enlarged run's 128-valued colours still give a readable code.
          Case{{128.f, -1.f, 0.f, 1.f}, "ff0000"}})
        EXPECT_EQ(TextColor::Hexadecimal(k.c), k.hex);
    EXPECT_EQ(TextColor::ColorCodeString(TextColor::Plus(), "+5"), "[00ff00]+5[-]");
}

}  // namespace
}  // namespace Qel

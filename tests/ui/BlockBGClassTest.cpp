// Block background sprites by block colour, white outside the five colours.
#include <gtest/gtest.h>

#include "ui/BlockBGClass.h"

namespace Qel {
namespace {

TEST(BlockBGClass, SpriteByBlockColour) {
    const char* want[] = {"BlockWhite",      "name_Square_green",     "name_Square_blue",
                          "name_Square_red", "name_Square_lightblue", "name_Square_purple",
                          "BlockWhite"};
    for (int type = -1; type <= 5; ++type)
        EXPECT_EQ(BlockBGClass::GetSprite(type), want[type + 1]) << type;
}

}  // namespace
}  // namespace Qel

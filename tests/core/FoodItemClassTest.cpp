// Reward item icons and analytics names by item kind.
#include <gtest/gtest.h>

#include "core/FoodItemClass.h"

namespace Qel {
namespace {

// For kind 3 the id is looked up, not printed: id 1 gives icon 16, and ids outside 1 to 30 give an
// empty name. Kind 9 prints the id with at least four digits, so 12 becomes 0012 while 12345 keeps
// all five. Of the coins, 7001 and 7003 share the gold icon.
TEST(FoodItemClass, IconFileNameByKind) {
    struct Case {
        int kind, id;
        const char* icon;
    };
    const Case cases[] = {
        {3, 1, "item_icon_16"},
        {3, 6, "item_icon_09"},
        {3, 30, "item_icon_34"},
        {3, 0, ""},
        {3, 31, ""},
        {5, 0, "hakaisin"},
        {6, 99, "power_100"},
        {7, 7001, "coin_100_gold"},
        {7, 7003, "coin_100_gold"},
        {7, 7002, "coin_100_silver"},
        {7, 7004, ""},
        {9, 12, "deco_0012@x2"},
        {9, 12345, "deco_12345@x2"},
        {1, 5, ""},
        {0, 1, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FoodItemClass::GetFoodItemIconFileName(c.kind, c.id), c.icon)
            << c.kind << "/" << c.id;
    }
}

// The same range of ids holds here, and both functions answer an id outside it with an empty text.
TEST(FoodItemClass, NamesAndDotIconsOfFoodItems) {
    EXPECT_EQ(FoodItemClass::GetFoodItemIconName(1), "木のつるぎ");
    EXPECT_EQ(FoodItemClass::GetFoodItemIconName(25), "魔ンモスのにく");
    EXPECT_EQ(FoodItemClass::GetFoodItemIconDotFileName(7), "item_icon_dot_05");
    EXPECT_EQ(FoodItemClass::GetFoodItemIconName(0), "");
    EXPECT_EQ(FoodItemClass::GetFoodItemIconDotFileName(31), "");
}

// Kinds 1 to 3 carry the id, the third without an underscore; kinds 5 and 6 are fixed words. Kind
// 9 has an icon but no log string.
TEST(FoodItemClass, ItemLogStrings) {
    EXPECT_EQ(FoodItemClass::GetItemLogString(1, 12), "hero_12");
    EXPECT_EQ(FoodItemClass::GetItemLogString(2, 3), "monster_3");
    EXPECT_EQ(FoodItemClass::GetItemLogString(3, 7), "item7");
    EXPECT_EQ(FoodItemClass::GetItemLogString(5, 0), "Pick");
    EXPECT_EQ(FoodItemClass::GetItemLogString(6, 0), "Power");
    EXPECT_EQ(FoodItemClass::GetItemLogString(7, 7003), "Gold");
    EXPECT_EQ(FoodItemClass::GetItemLogString(7, 7002), "Silver");
    EXPECT_EQ(FoodItemClass::GetItemLogString(7, 7004), "");
    EXPECT_EQ(FoodItemClass::GetItemLogString(9, 1), "");
}

}  // namespace
}  // namespace Qel

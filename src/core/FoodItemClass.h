// Icon file names of reward items (food items, the pickaxe, power, stones, decorations) and
// the names of the 30 food items, by item kind and id.
#pragma once

#include <string>

namespace Qel {

class FoodItemClass {
public:
    FoodItemClass() = delete;

    static constexpr int kFoodItemCount = 30;

    // The icon of a reward item by its ItemKindID value: Item (3) the food icon, Pick (5)
    // "hakaisin", Power (6) "power_100", Stone (7) the gold or silver coin, Deco (9)
    // "deco_" + id with at least four digits + "@x2"; "" for anything else.
    static std::string GetFoodItemIconFileName(int itemKind, int itemID);
    // The food item's icon, display name and dot icon; "" outside 1 to 30.
    static std::string GetFoodItemIconFileName(int itemID);
    static std::string GetFoodItemIconName(int itemID);
    static std::string GetFoodItemIconDotFileName(int itemID);
    // The item's name in analytics records ("hero_12", "monster_3", "item7", "Pick",
    // "Power", "Gold", "Silver"); "" for other kinds and unknown stones.
    static std::string GetItemLogString(int itemKind, int itemID);
};

}  // namespace Qel

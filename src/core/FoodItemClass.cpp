/*
 * Maps an item kind and id to the strings that stand for the item: icon file, dot icon, display
 * name and analytics label. The functions that take only an id go through Food(), which checks the
 * range of the table, while those that take a kind switch on it first. The two switches cover
 * different kinds, and an empty string is the answer wherever nothing matches.
 */
#include "core/FoodItemClass.h"

#include <array>
#include <cstdio>

namespace Qel {
namespace {

// ItemKindID values (the enumeration itself belongs to the domain layer).
constexpr int kHero = 1, kMonster = 2, kItem = 3, kPick = 5, kPower = 6, kStone = 7, kDeco = 9;

struct FoodItem {
    const char* name;
    int icon;  // item_icon_NN and item_icon_dot_NN
};

// The position is the id: row 0 is item 1, so rows can't be reordered or inserted in the middle
// without renaming existing items. Icon numbers don't follow the ids; item 1 uses icon 16. A row
// too few would still compile and leave a null name, which GetFoodItemIconName would then turn
// into a string.
constexpr std::array<FoodItem, FoodItemClass::kFoodItemCount> kFoodItems{{
    {"木のつるぎ", 16},     {"銅のつるぎ", 15},   {"鋼のつるぎ", 14}, {"英雄のつるぎ", 10},
    {"銅のつえ", 12},       {"金のつえ", 9},      {"英雄のつえ", 5},  {"銅のオノ", 11},
    {"銅のかたまり", 7},    {"金のかたまり", 6},  {"ちくわ", 13},     {"おいしそうなに", 8},
    {"金のつるぎ", 17},     {"木のつえ", 18},     {"鋼のつえ", 19},   {"石のオノ", 20},
    {"プリン", 21},         {"金のオノ", 22},     {"英雄のオノ", 23}, {"隕石のカケラ", 24},
    {"みどりのほうせ", 25}, {"オリハルコン", 26}, {"おでん", 27},     {"エビフライ", 28},
    {"魔ンモスのにく", 29}, {"みどりの書", 30},   {"あおの書", 31},   {"あかの書", 32},
    {"みずいろの書", 33},   {"むらさきの書", 34},
}};

// Ids start at 1, hence the shift by one; callers must test for null before using the row.
const FoodItem* Food(int itemID) {
    if (itemID < 1 || itemID > FoodItemClass::kFoodItemCount) return nullptr;
    return &kFoodItems[static_cast<size_t>(itemID - 1)];
}

std::string TwoDigits(int n) {
    char buf[16];
    std::snprintf(buf, sizeof(buf), "%02d", n);
    return buf;
}

}  // namespace

std::string FoodItemClass::GetFoodItemIconFileName(int itemKind, int itemID) {
    switch (itemKind) {
        case kItem:
            return GetFoodItemIconFileName(itemID);
        case kPick:
            return "hakaisin";
        case kPower:
            return "power_100";
        case kStone:
            if (itemID == 7001 || itemID == 7003) return "coin_100_gold";
            if (itemID == 7002) return "coin_100_silver";
            return {};
        case kDeco: {
            char buf[32];
            std::snprintf(buf, sizeof(buf), "deco_%04d@x2", itemID);
            return buf;
        }
        default:
            return {};
    }
}

std::string FoodItemClass::GetFoodItemIconFileName(int itemID) {
    const FoodItem* f = Food(itemID);
    // Item 12 has icon 8 and so gives "item_icon_08".
    return f ? "item_icon_" + TwoDigits(f->icon) : std::string();
}

std::string FoodItemClass::GetFoodItemIconName(int itemID) {
    const FoodItem* f = Food(itemID);
    return f ? std::string(f->name) : std::string();
}

std::string FoodItemClass::GetFoodItemIconDotFileName(int itemID) {
    const FoodItem* f = Food(itemID);
    return f ? "item_icon_dot_" + TwoDigits(f->icon) : std::string();
}

// Food ids aren't checked against the table here, so item 99 is recorded as "item99" although it
// has no icon. Decorations fall to the default and get an empty label.
std::string FoodItemClass::GetItemLogString(int itemKind, int itemID) {
    switch (itemKind) {
        case kHero:
            return "hero_" + std::to_string(itemID);
        case kMonster:
            return "monster_" + std::to_string(itemID);
        case kItem:
            return "item" + std::to_string(itemID);
        case kPick:
            return "Pick";
        case kPower:
            return "Power";
        case kStone:
            if (itemID == 7001 || itemID == 7003) return "Gold";
            if (itemID == 7002) return "Silver";
            return {};
        default:
            return {};
    }
}

}  // namespace Qel

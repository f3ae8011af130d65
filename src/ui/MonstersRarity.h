// Rarity codes ("N", "R", "SR", "UR") read from text, and each rarity's odds.
#pragma once

#include <string>

namespace Qel {

class MonstersRarity {
public:
    MonstersRarity() = delete;
    enum tagMonstersRarity { NORMAL = 0, RARE = 1, SUPER_RARE = 2, ULTRA_RARE = 3, NOTHING = 4 };
    static tagMonstersRarity StringToRarity(const std::string& inString);
    static float RarityToOdds(int inRarity);
};

}  // namespace Qel

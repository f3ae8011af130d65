// Rarity codes read by character count, and the odds of each rarity.
#include <gtest/gtest.h>

#include "ui/MonstersRarity.h"

namespace Qel {
namespace {

// The length of the code picks the branch and the letters then pick the rarity, so an unknown code
// falls back differently at one character than at two.
TEST(MonstersRarity, CodesAndOdds) {
    struct Case {
        const char* code;
        MonstersRarity::tagMonstersRarity rarity;
    };
    // Case is ignored, as n and ur show. A single character that is not N still counts as RARE,
    // here X, while an unmatched pair such as RR gives NOTHING, as does the empty string.
    for (const Case& k :
         {Case{"N", MonstersRarity::NORMAL}, Case{"n", MonstersRarity::NORMAL},
          Case{"R", MonstersRarity::RARE}, Case{"X", MonstersRarity::RARE},
          Case{"SR", MonstersRarity::SUPER_RARE}, Case{"ur", MonstersRarity::ULTRA_RARE},
          Case{"RR", MonstersRarity::NOTHING}, Case{"", MonstersRarity::NOTHING}})
        EXPECT_EQ(MonstersRarity::StringToRarity(k.code), k.rarity) << '"' << k.code << '"';
    EXPECT_EQ(MonstersRarity::RarityToOdds(MonstersRarity::NORMAL), 10.0f);
    EXPECT_EQ(MonstersRarity::RarityToOdds(MonstersRarity::RARE), 6.0f);
    EXPECT_EQ(MonstersRarity::RarityToOdds(MonstersRarity::SUPER_RARE), 3.0f);
    EXPECT_EQ(MonstersRarity::RarityToOdds(MonstersRarity::ULTRA_RARE), 1.0f);
    EXPECT_EQ(MonstersRarity::RarityToOdds(MonstersRarity::NOTHING), 0.0f);
    // A plain int that is none of the four rated rarities also gets zero odds.
    EXPECT_EQ(MonstersRarity::RarityToOdds(-3), 0.0f);
}

}  // namespace
}  // namespace Qel

/*
 * Maps rarity codes to rarity values by length and first letter, ignoring case, and rarity values
 * to odds.
 */
#include "ui/MonstersRarity.h"

#include "engine/ui/TextLayout.h"

namespace Qel {

MonstersRarity::tagMonstersRarity MonstersRarity::StringToRarity(const std::string& inString) {
    // Counted in characters, so a one-letter full-width code is still one character.
    const std::u32string s = eng::DecodeUtf8(inString);
    if (s.empty()) return NOTHING;
    // Any single character other than n counts as RARE, while a longer code starting with n falls
    // through to NOTHING.
    if (s.size() == 1) return (s[0] == U'n' || s[0] == U'N') ? NORMAL : RARE;
    if (s[0] == U's' || s[0] == U'S') return SUPER_RARE;
    if (s[0] == U'u' || s[0] == U'U') return ULTRA_RARE;
    return NOTHING;
}

float MonstersRarity::RarityToOdds(int inRarity) {
    switch (inRarity) {
        case NORMAL:
            return 10.0f;
        case RARE:
            return 6.0f;
        case SUPER_RARE:
            return 3.0f;
        case ULTRA_RARE:
            return 1.0f;
        default:
            return 0.0f;
    }
}

}  // namespace Qel

// The kinds of local notification the game books, their texts from the text table, and the
// dig slot each dig kind stands for.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/TextID.h"

namespace Qel {

class LocalNotificationUtility {
public:
    enum class Kind : int {
        None = -1,
        MaxAxeRecovery = 0,
        DigEnd1 = 1,
        DigEnd2 = 2,
        DigEnd3 = 3,
        DigEnd4 = 4,
        DigEnd5 = 5,
        TimeElapsedFromLogout = 6,
        Max = 7,
    };
    struct TextInfo {
        TextID TitleTextId;
        TextID DescriptionTextId;
    };

    static constexpr int TimeElapsedFromLogoutDelayTime = 604800;  // seven days, in seconds
    static constexpr int DigGridNone = -1;
    static constexpr int DigLeaderHeroNone = -1;

    // The hero table sits above this layer: its owner installs the name look-up. Nothing
    // for an id the table does not hold.
    using HeroNameLookup = std::function<std::optional<std::string>(int heroId)>;
    static void SetHeroNameLookup(HeroNameLookup lookup);
    static bool HasHeroNameLookup();

    LocalNotificationUtility() = delete;

    static const TextInfo* FindTextInfo(Kind kind);
    static std::string GetTitleText(Kind kind);
    // With a slot and a known leader hero, prefixed by the slot and the hero's name; a hero
    // the table does not know gives the plain description.
    static std::string GetDescriptionText(Kind kind, int digGridId, int digLeaderHeroId);
    static Kind GetKindFromDigGridId(int gridId);
    static const char* KindName(Kind kind);
    static bool IsValid(Kind kind) { return static_cast<int>(kind) >= 0 && kind < Kind::Max; }
};

}  // namespace Qel

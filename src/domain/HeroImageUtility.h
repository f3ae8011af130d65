// Where each of a hero's fourteen animations lies on its downloaded sheets, how it is cut
// and timed, and the attack effect, by image texture id (the hero image table). An unknown
// id, animation or column reads 0; the effect file name reads nothing.
#pragma once

#include <optional>
#include <string>

#include "engine/Math.h"
#include "masterdata/MasterCsvHeroAnimation.h"

namespace Qel::Domain::Hero {

using Data::Master::Csv::HeroAnimation;
using Data::Master::Csv::MasterCsvHeroTypeAnimationInfo;
using Data::Master::Csv::MasterCsvHeroTypeAnimationValue;

class HeroImageUtility {
public:
    enum AttackEffect : int { AttackEffectH = 0, AttackEffectV = 1 };

    HeroImageUtility() = delete;

    // offset: 0 no, 1 posX, 2 posY, 3 width, 4 height; animType 0 to 13.
    static int GetAnimInfo(int textureId, int animType, int offset);
    static int GetAnimationInfoData(const MasterCsvHeroTypeAnimationInfo& info, int offset) {
        return info.Get(offset);
    }
    static int GetAnimInfoNum(int id, int animType) { return GetAnimInfo(id, animType, 0); }
    static int GetAnimInfoStartPosX(int id, int animType) { return GetAnimInfo(id, animType, 1); }
    static int GetAnimInfoStartPosY(int id, int animType) { return GetAnimInfo(id, animType, 2); }
    static int GetAnimInfoWidth(int id, int animType) { return GetAnimInfo(id, animType, 3); }
    static int GetAnimInfoHeight(int id, int animType) { return GetAnimInfo(id, animType, 4); }
    // offset: 0 total, 1 horizontal, 2 vertical, 3 frame; animType 0 to 12 (stop has none).
    static int GetAnimNum(int textureId, int animType, int offset);
    static int GetAnimationValueData(const MasterCsvHeroTypeAnimationValue& value, int offset) {
        return value.Get(offset);
    }
    static int GetAnimNum(int id, int animType) { return GetAnimNum(id, animType, 0); }
    static int GetAnimNumHorizontal(int id, int animType) { return GetAnimNum(id, animType, 1); }
    static int GetAnimNumVertical(int id, int animType) { return GetAnimNum(id, animType, 2); }
    static int GetAnimNumFrame(int id, int animType) { return GetAnimNum(id, animType, 3); }
    // The number of sheets: the largest sheet number over the fourteen animations.
    static int GetAnimInfoMaxNum(int textureId);

    static std::optional<std::string> GetEffectFileName(int textureId);
    static bool HasAttackEffect(int textureId);
    static int GetEffectAnimNum(int textureId, int effectType, int offset);
    // The y offset is one pixel lower than the table says.
    static eng::Vec2 GetEffectAnimOffestDown(int textureId);
    static eng::Vec2 GetEffectAnimOffsetHorizontal(int textureId);
    static int GetEffectAnimTiming(int textureId, int down);
};

}  // namespace Qel::Domain::Hero

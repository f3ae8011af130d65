// Questions about hero types (job classes): type id and name, picture and effect files, and
// where each animation lies on the sheet. A type without a record gives nothing (files) or 0.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "domain/HeroKinds.h"
#include "engine/Math.h"

namespace Qel::Domain::Hero {

class HeroTypeUtility {
public:
    enum AttackEffect : int { AttackEffectH = 0, AttackEffectV = 1 };

    HeroTypeUtility() = delete;

    // The type id of a type text; 0 when no record has it.
    static int GetHeroType(std::string_view type);
    // The type id of a hero's type text.
    static int GetHeroType(int heroID);
    // The job name: text 30 + the type id.
    static std::string GetHeroTypeName(std::string_view type);
    static std::string GetHeroTypeName(int heroID);
    static std::string GetHeroTypeStr(int type);
    // The first hero in file order of that type; -1 when none.
    static int GetHeroId(std::string_view heroTypeStr);
    static std::optional<std::string> GetFileName(int type);
    static std::optional<std::string> GetEffectFileName(int type);
    static bool HasAttackEffect(int type);

    // offset: 0 no, 1 posX, 2 posY, 3 width, 4 height; animType a HeroAnimation 0 to 13.
    static int GetAnimInfo(int type, int animType, int offset);
    static int GetAnimInfoNum(int type, int animType) { return GetAnimInfo(type, animType, 0); }
    static int GetAnimInfoStartPosX(int type, int animType) {
        return GetAnimInfo(type, animType, 1);
    }
    static int GetAnimInfoStartPosY(int type, int animType) {
        return GetAnimInfo(type, animType, 2);
    }
    static int GetAnimInfoWidth(int type, int animType) { return GetAnimInfo(type, animType, 3); }
    static int GetAnimInfoHeight(int type, int animType) { return GetAnimInfo(type, animType, 4); }
    // offset: 0 total, 1 horizontal, 2 vertical, 3 frame; animType 0 to 12 (no stop).
    static int GetAnimNum(int type, int animType, int offset);
    static int GetAnimNum(int type, int animType) { return GetAnimNum(type, animType, 0); }
    static int GetAnimNumHorizontal(int type, int animType) {
        return GetAnimNum(type, animType, 1);
    }
    static int GetAnimNumVertical(int type, int animType) { return GetAnimNum(type, animType, 2); }
    static int GetAnimNumFrame(int type, int animType) { return GetAnimNum(type, animType, 3); }
    static int GetEffectAnimNum(int type, int effectType, int offset);
    // The effect offsets; the y offset is one pixel lower than the table says.
    static eng::Vec2 GetEffectAnimOffestDown(int type);
    static eng::Vec2 GetEffectAnimOffsetHorizontal(int type);
    static int GetEffectAnimTiming(int type, bool down);
};

}  // namespace Qel::Domain::Hero

// How a decoration's skill slot is written in the deco table and what it is worth: the
// "_"-joined value whose last part is the amount, the six-digit target code (skill kind,
// monster class, type, attribute), the percent rule, and the text the player reads.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "domain/MonsterKinds.h"

namespace Qel::Domain::Deco {

enum class DecoSkillType : int {
    ComboExtension = 1011,
    AttackPlus = 1021,
    AttackPercent = 1022,
    HeroDefensePlus = 1031,
    HeroDefensePercent = 1032,
    ComboAttackPlus = 1041,
    ComboAttackPercent = 1042,
    HeroProgressTimePlus = 1051,
    HeroProgressTimePercent = 1052,
    MonsterSkillBoostPlus = 1061,
    MonsterSkillBoostPercent = 1062,
    HeroDigNumPlus = 1071,
    FinalScoreUpPlus = 1081,
    FinalScoreUpPercent = 1082,
    DigResultRewardPlus = 1091,
    FeverGagePlus = 1102,
};

enum class DecoSkillKind : int {
    Hero = 1,
    Monster = 2,
    All = 3,
    Puzzle = 4,
    Fever = 5,
    Score = 6,
    Dig = 7
};

enum class DecoMonsterClass : int {
    Nijiri = 101,
    Element = 102,
    Gizmo = 103,
    Gaji = 201,
    Lilith = 202,
    Mizugumo = 203,
    Lizard = 301,
    Arkeron = 302,
    Loreley = 303,
    Lady = 304,
    Mimic = 305,
    Hitogata = 401,
    Skeleton = 402,
    Demon = 403,
    Jasin = 404,
    Golem = 405,
    Mandra = 406,
    Makko = 407,
    Culus = 408,
    Dragon = 501,
};

// One skill slot of a deco record, as the table writes it.
class DecoSkillObject {
public:
    DecoSkillObject() = default;
    DecoSkillObject(int effectId, std::string effectValue, int effectObject)
        : _effectId(effectId), _effectValue(std::move(effectValue)), _effectObject(effectObject) {}

    int EffectId() const { return _effectId; }
    const std::string& EffectValue() const { return _effectValue; }
    int EffectObject() const { return _effectObject; }

private:
    int _effectId = 0;
    std::string _effectValue;
    int _effectObject = 0;
};

class DecoSkill {
public:
    enum class EffectObjectKind : int {
        SkillKind = 0,
        MonsterClass = 1,
        MonsterType = 2,
        MonsterAttribute = 3
    };
    enum class DecoMonsterType : int {
        None = -1,
        Normal = 0,
        Extra = 1,
        Huge = 2,
        Rare = 3,
        Pure = 4
    };
    enum class DecoMonsterAttribute : int { None = -1, Normal = 0, Physics = 1, Magic = 2 };

    static constexpr char DecoSkillPercentNumber = '2';
    // The class digits 000: the skill is not limited to one class.
    static constexpr int kAnyMonsterClassCode = 0;

    static std::vector<std::string> SplitValue(std::string_view effectValue);
    static bool IsParcentValue(int skillId);
    static float CalcParcentValue(int effectId, std::string_view effectValue, float originValue);
    static bool HasSkillConditionsComboAttack(int comboCount, std::string_view effectValue);
    static bool HasSkillConditionsMonsterAttack(int monsterId, int effectObject);

    // One field of the target code; 0 for a code of fewer than six digits or an unknown kind.
    static int GetEffectObjectIdByKind(EffectObjectKind kind, int effectObject);
    static int GetSkillKind(int effectObject) {
        return GetEffectObjectIdByKind(EffectObjectKind::SkillKind, effectObject);
    }
    // The class the code names; a code that names none (000 among them) reads as Nijiri.
    static MonsterClass GetMonsterClass(int effectObject);
    // -1: any type / attribute.
    static int GetMonsterType(int effectObject) {
        return GetEffectObjectIdByKind(EffectObjectKind::MonsterType, effectObject) - 1;
    }
    static int GetMonsterAttribute(int effectObject) {
        return GetEffectObjectIdByKind(EffectObjectKind::MonsterAttribute, effectObject) - 1;
    }
    static int GetSkillType(int effectId) { return effectId; }

    static std::string GetSkillText(const DecoSkillObject& skillObject);
    static std::string GetSkillIdText(int skillId);
    static std::string ReplaceSkillText(std::string skillText, int effectId,
                                        std::string_view effectValue);
    static std::string ReplaceComboAttackText(std::string skillText, int effectId,
                                              std::string_view effectValue);
    static std::string ReplaceMonsterAttack(std::string skillText, int effectId,
                                            std::string_view effectValue, int effectObject);
    static std::string ConvertValueString(int skillValue);

    // The class part of a target text for skills of every class.
    static constexpr std::string_view kAnyMonsterClassName = "モンスター";
};

}  // namespace Qel::Domain::Deco

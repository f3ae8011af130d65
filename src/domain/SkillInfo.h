// The battle's copy of one skill: id, cut-in key, name, text, kind, the turn count per skill
// level and its three effects, taken from the monster-skill master when initialised.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "domain/MonsterSkillData.h"
#include "domain/SkillEffect.h"

namespace Qel::Domain::Skill {

class SkillInfo {
public:
    SkillInfo() = default;

    void Initialize(int skillID);
    void Initialize(const Monster::MonsterSkillEntity& entity, int skillID);

    int GetSkillID() const { return _skillID; }
    const std::string& GetClient() const { return _client; }
    const std::string& GetName() const { return _skillName; }
    const std::string& GetSkillText() const { return _skillText; }
    int GetDirectID() const { return _directID; }
    int GetSkillType() const { return _skillType; }
    // 0 for level 0 (no skill level yet); the level's count for 1 to 10; 0 otherwise.
    int GetTurnCount(int level) const;
    // Effect 0 to 2; null outside.
    const SkillEffect* GetSkillEffect(int index) const;
    // The first effect whose id text equals effectID; null when none.
    const SkillEffect* GetSkillEffect(std::string_view effectID) const;

private:
    int _skillID = 0;
    std::string _client;
    int _directID = -1;
    std::string _skillName;
    std::string _skillText;
    int _skillType = 0;
    std::array<int, Monster::MonsterSkillData::MAX_SKILL_LV> _turnCount{};
    std::array<SkillEffect, Monster::MonsterSkillData::SKILL_EFFECT_NUM> _skillEffects{};
};

}  // namespace Qel::Domain::Skill

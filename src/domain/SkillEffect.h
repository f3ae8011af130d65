// One effect of a skill, copied from the monster-skill master for the battle: its id text,
// value, rate and target, and the skill-wide duration, board range and group.
#pragma once

#include <string>

namespace Qel::Domain::Monster {
class MonsterSkillEntity;
}

namespace Qel::Domain::Skill {

class SkillEffect {
public:
    SkillEffect() = default;
    // Effect num (0 to 2) of the skill, read through the domain holder's skill entity.
    SkillEffect(int skillID, int num);
    SkillEffect(const Monster::MonsterSkillEntity& entity, int skillID, int num);

    const std::string& GetEffectID() const { return _effectID; }
    // A slot the master leaves blank reads as effect 0 (or -1 for a skill it lacks).
    bool IsEmpty() const { return _effectID.empty() || _effectID == "0" || _effectID == "-1"; }
    float GetEffectValue() const { return _effectValue; }
    float GetEffectRate() const { return _effectRate; }
    float GetEffectTime() const { return _effectTime; }
    const std::string& GetTarget() const { return _target; }
    int GetRangeVertical() const { return _rangeVertical; }
    int GetRangeHorizontal() const { return _rangeHorizontal; }
    int GetGroup() const { return _group; }

private:
    std::string _effectID = "-1";
    float _effectValue = 0.0f;
    float _effectRate = 0.0f;
    float _effectTime = 0.0f;
    std::string _target;
    int _rangeVertical = 0;
    int _rangeHorizontal = 0;
    int _group = 0;
};

}  // namespace Qel::Domain::Skill

// The passive skills of the five equipped monsters, accumulated for one battle: the battle
// resets it at its start, registers each passive effect, then asks for the combined
// strengths. Registered attack values are rates (1.2 multiplies an attack by 1.2).
#pragma once

#include <array>
#include <vector>

#include "domain/BlockType.h"
#include "domain/MonsterKinds.h"

namespace Qel::Domain::Skill {

class PassiveSkill {
public:
    static constexpr float DEFAULT_RATE = 1.0f;

    // Every accumulator back to its neutral value; a new instance starts in that state.
    void Initialize();

    // Seconds blocks wait longer before falling: the largest registered, kept as the
    // decimal the float reads as (0.1 stays 0.1).
    void SetBlockFallExtension(float time);
    double GetBlockFallExtension() const { return _extensionFrame; }

    // Monster type 0 to 4; other types are ignored (and read 0).
    void SetMonsterAttackPowerUp(float value, int type);
    float GetMonsterAttackPowerUp(int type) const;

    void SetHeroDefenseDown(float value) { _heroDefenseDownList.push_back(value); }
    // Resolves what was registered since the last resolution, then the resolved factor.
    float GetHeroDefenseDown();
    void UpdateHeroDefenseDown();
    // The strength of one factor: value - 1 to the precision of its decimal text.
    static float GetHeroDefenseDownValue(float value);
    const std::vector<float>& GetHeroDefenseDownList() const { return _heroDefenseDownList; }

    // Block level 0 to 4; others are ignored (and read false).
    void SetMonsterDivision(int type);
    bool GetMonsterDivision(int type) const;

    // Threshold num with bonus value, for block level block alone when own, else for all.
    void SetComboFever(float value, int num, int block, bool own);
    float GetComboFever(int num, int block) const;

    void SetHeroWalkTime(int time) { _heroWalkTime += time; }
    int GetHeroWalkTime() const { return _heroWalkTime * 1000; }  // milliseconds

    void SetAttackFrequency(int time) { _attackFrequency += time; }
    int GetAttackFrequency() const { return _attackFrequency; }

    void SetSkillTurn(float value, int block, bool own);
    float GetSkillTurn(int block) const;

    // Combo bonus plus the type's power-up; DEFAULT_RATE when nothing applies.
    float GetTotalAttackUpRate(int combo, int block, int type) const;

private:
    using PerLevelInts = std::array<std::vector<int>, kMonsterBlockLevels>;
    using PerLevelFloats = std::array<std::vector<float>, kMonsterBlockLevels>;

    std::vector<int> _comboFeverNumAll;
    PerLevelInts _comboPowerUpNumOwn;
    int _heroWalkTime = 0;
    int _attackFrequency = 0;
    double _extensionFrame = 0.0;
    float _heroDefenseDown = 1.0f;
    std::vector<float> _heroDefenseDownList;
    std::vector<float> _comboFeverAttackUpAll;
    PerLevelFloats _comboFeverAttackUpOwn;
    float _firstSkillTurnRateAll = 0.0f;
    std::array<float, kMonsterBlockLevels> _firstSkillTurnRateOwn{};
    std::array<float, MonsterType_Max> _typePowerUpList{};
    bool _isPowerUpCombo = false;
    std::array<bool, MonsterType_Max> _isPowerUpMonsterType{};
    std::array<bool, kMonsterBlockLevels> _isMonsterDivisions{};
};

}  // namespace Qel::Domain::Skill

/*
 * Combines registered passive effects into the figures a battle reads, by a different rule per
 * effect: attack power-ups and combo bonuses add up, fall extension and skill-turn rates keep the
 * largest value, and division flags latch. Defense factors are merely queued by their setter and
 * get resolved when the factor is read. Indexes outside the type or block-level range are dropped
 * by the setters and contribute nothing in the getters, so callers need no check of their own.
 */
#include "domain/PassiveSkill.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace Qel::Domain::Skill {

namespace {
bool IsType(int type) {
    return type >= 0 && type < MonsterType_Max;
}

// The float as its seven-significant-digit text, the form the table authors wrote.
void SevenDigits(float value, char (&text)[32]) {
    // The longest output, with sign, point and exponent, stays well inside the 32 characters.
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
}
}  // namespace

// Assigning a fresh instance resets through the default member initialisers, so a new field needs
// a neutral initialiser in the class and no line here.
void PassiveSkill::Initialize() {
    *this = PassiveSkill();
}

void PassiveSkill::SetBlockFallExtension(float time) {
    char text[32];
    SevenDigits(time, text);
    // Widening the float directly would carry its binary error along: 0.1f becomes 0.10000000149
    // as a double, whereas the text "0.1" parses to the double nearest 0.1.
    const double asDecimal = std::strtod(text, nullptr);
    if (asDecimal >= _extensionFrame) _extensionFrame = asDecimal;
}

void PassiveSkill::SetMonsterAttackPowerUp(float value, int type) {
    if (!IsType(type)) return;
    _isPowerUpMonsterType[static_cast<size_t>(type)] = true;
    // Repeated registrations for a type add up: 1.2 and 1.5 read back as 2.7.
    _typePowerUpList[static_cast<size_t>(type)] += value;
}

float PassiveSkill::GetMonsterAttackPowerUp(int type) const {
    if (!IsType(type) || !_isPowerUpMonsterType[static_cast<size_t>(type)]) return 0.0f;
    return _typePowerUpList[static_cast<size_t>(type)];
}

float PassiveSkill::GetHeroDefenseDown() {
    UpdateHeroDefenseDown();
    return _heroDefenseDown;
}

// Works in whole decimal steps so that opposite factors get exactly equal magnitudes. For 1.2 the
// text has one place, scale is 10, scaled is 12 and the result 2 / 10; for 0.8 it is -2 / 10.
// Plain float subtraction would leave the two slightly different, and the equality test in
// UpdateHeroDefenseDown would miss the pair.
float PassiveSkill::GetHeroDefenseDownValue(float value) {
    char text[32];
    SevenDigits(value, text);
    const char* dot = std::strchr(text, '.');
    if (!dot) return std::nearbyint(value - 1.0f);
    // Digits after the point, not counting an exponent part.
    int places = 0;
    for (const char* c = dot + 1; *c >= '0' && *c <= '9'; ++c) ++places;
    const float scale = std::pow(10.0f, static_cast<float>(places));
    const float scaled = std::nearbyint(value * scale);
    return (scaled - scale) / scale;
}

// Picks the queued factor furthest from 1, after opposite factors of the same strength have
// cancelled. With 1.2, 0.8 and 1.1 the strengths are 0.2, -0.2 and 0.1: the first two cancel, and
// the second pass settles on 1.1. If everything cancels, the previously resolved factor stays,
// which is 1 after Initialize.
void PassiveSkill::UpdateHeroDefenseDown() {
    while (!_heroDefenseDownList.empty()) {
        std::vector<float> strength;
        strength.reserve(_heroDefenseDownList.size());
        for (float v : _heroDefenseDownList) strength.push_back(GetHeroDefenseDownValue(v));

        size_t strongest = 0;
        for (size_t i = 1; i < strength.size(); ++i)
            if (std::fabs(strength[i]) > std::fabs(strength[strongest])) strongest = i;
        const float magnitude = std::fabs(strength[strongest]);
        const bool positive = strength[strongest] > 0.0f;

        bool cancels = false;
        for (size_t i = 0; i < strength.size(); ++i)
            if (i != strongest && std::fabs(strength[i]) == magnitude && magnitude > 0.0f &&
                (strength[i] > 0.0f) != positive)
                cancels = true;

        // Every entry of this magnitude goes, even when one sign occurs more often than the other.
        // At least two entries leave per pass, so the loop ends.
        if (cancels) {
            std::vector<float> kept;
            for (size_t i = 0; i < strength.size(); ++i)
                if (std::fabs(strength[i]) != magnitude) kept.push_back(_heroDefenseDownList[i]);
            _heroDefenseDownList = std::move(kept);
            continue;
        }
        _heroDefenseDown = _heroDefenseDownList[strongest];
        // Emptying the queue ends the loop, and a later resolution weighs only newer
        // registrations, whose winner replaces this factor.
        _heroDefenseDownList.clear();
    }
}

void PassiveSkill::SetMonsterDivision(int type) {
    if (IsMonsterBlockLevel(type)) _isMonsterDivisions[static_cast<size_t>(type)] = true;
}

bool PassiveSkill::GetMonsterDivision(int type) const {
    return IsMonsterBlockLevel(type) && _isMonsterDivisions[static_cast<size_t>(type)];
}

void PassiveSkill::SetComboFever(float value, int num, int block, bool own) {
    if (own) {
        // Leaving before the flag is set keeps a rejected registration from switching the combo
        // lookup on.
        if (!IsMonsterBlockLevel(block)) return;
        // Threshold and bonus share an index across the two lists, so both must be pushed
        // together.
        _comboPowerUpNumOwn[static_cast<size_t>(block)].push_back(num);
        _comboFeverAttackUpOwn[static_cast<size_t>(block)].push_back(value);
    } else {
        _comboFeverNumAll.push_back(num);
        _comboFeverAttackUpAll.push_back(value);
    }
    _isPowerUpCombo = true;
}

// Every threshold reached counts, not just the highest: with 0.2 from 10 and 0.3 from 20, a combo
// of 25 gives 0.5. A block outside the levels still gets the bonuses meant for all.
float PassiveSkill::GetComboFever(int num, int block) const {
    if (!_isPowerUpCombo) return 0.0f;
    float sum = 0.0f;
    if (IsMonsterBlockLevel(block)) {
        const auto& thresholds = _comboPowerUpNumOwn[static_cast<size_t>(block)];
        const auto& bonuses = _comboFeverAttackUpOwn[static_cast<size_t>(block)];
        for (size_t i = 0; i < thresholds.size(); ++i)
            if (thresholds[i] <= num) sum += bonuses[i];
    }
    for (size_t i = 0; i < _comboFeverNumAll.size(); ++i)
        if (_comboFeverNumAll[i] <= num) sum += _comboFeverAttackUpAll[i];
    return sum;
}

void PassiveSkill::SetSkillTurn(float value, int block, bool own) {
    if (own) {
        if (!IsMonsterBlockLevel(block)) return;
        float& rate = _firstSkillTurnRateOwn[static_cast<size_t>(block)];
        rate = std::max(rate, value);
    } else {
        _firstSkillTurnRateAll = std::max(_firstSkillTurnRateAll, value);
    }
}

float PassiveSkill::GetSkillTurn(int block) const {
    const float own =
        IsMonsterBlockLevel(block) ? _firstSkillTurnRateOwn[static_cast<size_t>(block)] : 0.0f;
    // The general and the block's own rate compete instead of adding: 0.3 and 0.5 give 0.5. The
    // cap keeps the result at 1 or below.
    return std::min(1.0f, std::max(_firstSkillTurnRateAll, own));
}

float PassiveSkill::GetTotalAttackUpRate(int combo, int block, int type) const {
    const float s = GetComboFever(combo, block) + GetMonsterAttackPowerUp(type);
    return s == 0.0f ? DEFAULT_RATE : s;
}

}  // namespace Qel::Domain::Skill

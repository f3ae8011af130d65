// The heroes' defence factor of the current stage, set by the stage start and read by the
// battle's damage formula. Neutral (1.0) until a stage start sets it.
#pragma once

namespace Qel::Domain::Hero {

class HeroDefenseFactor {
public:
    float GetDefenseFactor() const { return _defenseFactor; }
    void SetDefenseFactorValue(float value) { _defenseFactor = value; }

private:
    float _defenseFactor = 1.0f;
};

}  // namespace Qel::Domain::Hero

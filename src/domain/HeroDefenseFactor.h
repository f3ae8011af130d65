// The heroes' defence factor of the current stage, set by the stage start and read by the
// battle's damage formula, where it multiplies the hero's defence. Neutral (1.0) until a
// stage start sets it, and neutral again when the server's value is unusable.
#pragma once

#include <string_view>

namespace Qel::Domain::Hero {

class HeroDefenseFactor {
public:
    static constexpr float kNeutral = 1.0f;

    // The stage start's defense_factor text. A text that does not parse, or a factor of 0 or
    // below, falls back to the neutral factor (with a log line): a made-up toughness would
    // change every hit of the battle.
    void SetDefenseFactor(std::string_view val);
    float GetDefenseFactor() const { return _defenseFactor; }

private:
    float _defenseFactor = kNeutral;
};

}  // namespace Qel::Domain::Hero

/*
 * Turns the stage start's text into the stored factor, which stays finite and above zero.
 */
#include "domain/HeroDefenseFactor.h"

#include <cmath>
#include <string>

#include "core/ConvertClass.h"
#include "engine/Log.h"

namespace Qel::Domain::Hero {

void HeroDefenseFactor::SetDefenseFactor(std::string_view val) {
    const float factor = ConvertClass::TryParseFloat(val);
    // The negated comparison also catches NaN; infinity passes it and needs the second test.
    if (!(factor > 0.0f) || !std::isfinite(factor)) {
        eng::Log::Warning("HeroDefenseFactor: unusable defense_factor \"" + std::string(val) +
                          "\", the neutral factor is used");
        _defenseFactor = kNeutral;
        return;
    }
    _defenseFactor = factor;
}

}  // namespace Qel::Domain::Hero

/*
 * Passes each server text through one helper, so no setter can store a factor of 0 or less.
 */
#include "domain/MonsterCoefficient.h"

#include "core/ConvertClass.h"

namespace Qel::Domain::Monster {

namespace {
float PositiveOr(std::string_view text, float fallback) {
    const float v = ConvertClass::TryParseFloat(text);
    // The comparison is false for NaN as well, so that also gives the fallback. A favourable text
    // of "-0.5" gives 1.1.
    return v > 0.0f ? v : fallback;
}
}  // namespace

void MonsterCoefficient::SetFavorableVal(std::string_view val) {
    _favorableVal = PositiveOr(val, kDefaultFavorable);
}

void MonsterCoefficient::SetUnFavorableVal(std::string_view val) {
    _unFavorableVal = PositiveOr(val, kDefaultUnFavorable);
}

void MonsterCoefficient::SetBlocktypeFactor(int type, std::string_view val) {
    if (!IsMonsterBlockLevel(type)) return;
    _blocktypeFactor[static_cast<size_t>(type)] = PositiveOr(val, kDefaultBlocktypeFactor);
}

}  // namespace Qel::Domain::Monster

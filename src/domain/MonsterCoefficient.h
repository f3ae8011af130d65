// The damage factors the server sets for the current stage: the favourable and unfavourable
// attribute factors and an attack factor per block level. The server sends decimal texts;
// a text that does not parse, or a value of 0 or less, gives the neutral default instead.
#pragma once

#include <array>
#include <string_view>

#include "domain/BlockType.h"

namespace Qel::Domain::Monster {

class MonsterCoefficient {
public:
    static constexpr float kDefaultFavorable = 1.1f;
    static constexpr float kDefaultUnFavorable = 0.9f;
    static constexpr float kDefaultBlocktypeFactor = 1.0f;

    void SetFavorableVal(std::string_view val);
    void SetUnFavorableVal(std::string_view val);
    // Ignored unless type is a block level 0 to 4.
    void SetBlocktypeFactor(int type, std::string_view val);

    float GetFavorableVal() const { return _favorableVal; }
    float GetUnFavorableVal() const { return _unFavorableVal; }
    // 0 before the first stage start sets it, and for a type outside 0 to 4.
    float GetBlocktypeFactor(int type) const {
        return IsMonsterBlockLevel(type) ? _blocktypeFactor[static_cast<size_t>(type)] : 0.0f;
    }

private:
    float _favorableVal = kDefaultFavorable;
    float _unFavorableVal = kDefaultUnFavorable;
    std::array<float, kMonsterBlockLevels> _blocktypeFactor{};
};

}  // namespace Qel::Domain::Monster

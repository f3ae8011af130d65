// The power costs of monster growth that the composition, evolution and skill-inheritance
// screens show before the player confirms (the server performs the operation). The float
// steps reproduce the server's single-precision arithmetic, so the shown cost matches.
#pragma once

#include <cstdint>

namespace Qel::Domain::Core {

class GameFormula {
public:
    GameFormula() = delete;

    // Costs are 64-bit: a large level or material count grows past 32 bits instead of
    // wrapping to a negative price.
    static int64_t ReinforcePower(int materialExp, int baseLevel);
    static int64_t EvolutionPower(int baseEvolution, int baseBlockType);
    static int64_t InheritancePower3(int plus, int consumeNum);
    static int64_t InheritancePower2(int nextSkillExp, int skillLv, int sameIdMonsterNum,
                                     int consumeNum);
    static int64_t InheritancePower1(int plus, int consumeNum, int nextSkillExp, int skillLv,
                                     int sameIdMonsterNum);

    // Halves go to the even neighbour; any other value is floor(s + 0.5), that addition in
    // single precision (so the float just below a half can round up).
    static float RoundToEven(float s);
};

}  // namespace Qel::Domain::Core

// The engine's own uniform random source (apart from the game's generator), seeded by the
// client's --seed. Deterministic across platforms: it never uses <random> distributions.
#pragma once

#include <cstdint>

namespace eng {

class Random {
public:
    static constexpr uint64_t kDefaultSeed = 20260101;

    static void Seed(uint64_t seed);
    static uint64_t CurrentSeed();
    static uint32_t NextU32();
    // Uniform in [minInclusive, maxExclusive); min when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Uniform in [min, max].
    static float Range(float min, float max);
    // Uniform in [0, 1).
    static float Value();
};

}  // namespace eng

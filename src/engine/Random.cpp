/*
 * Produces random numbers from two 64-bit words and a seed kept in the shared engine state. Every
 * draw goes through NextU32 and advances that state, so the same seed and order of calls repeat
 * the same results.
 */
#include "engine/Random.h"

#include "engine/EngineState.h"

namespace eng {

namespace {
// Advances x on each call, so two calls in a row give different words from one seed.
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
}  // namespace

namespace internal {
void SeedRandom(EngineState& s, uint64_t seed) {
    s.seed = seed;
    uint64_t x = seed;
    s.rng[0] = SplitMix(x);
    s.rng[1] = SplitMix(x);
    if (s.rng[0] == 0 && s.rng[1] == 0) s.rng[1] = 1;  // xorshift's one dead state
}
}  // namespace internal

void Random::Seed(uint64_t seed) { internal::SeedRandom(internal::State(), seed); }
uint64_t Random::CurrentSeed() { return internal::State().seed; }

uint32_t Random::NextU32() {
    // xorshift128+
    uint64_t* r = internal::State().rng;
    uint64_t s1 = r[0];
    const uint64_t s0 = r[1];
    r[0] = s0;
    s1 ^= s1 << 23;
    r[1] = s1 ^ s0 ^ (s1 >> 17) ^ (s0 >> 26);
    return static_cast<uint32_t>((r[1] + s0) >> 32);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Scales by multiply and shift, so pick stays below span: a draw of 0x80000000 with span 10
    // gives 5.
    const uint64_t pick = (static_cast<uint64_t>(NextU32()) * span) >> 32;
    return static_cast<int>(static_cast<int64_t>(minInclusive) + static_cast<int64_t>(pick));
}

float Random::Range(float min, float max) {
    // The shift leaves 24 bits, which a float holds exactly; dividing by the largest such value
    // lets max be reached, while Value divides by one more and stays below 1.
    return min + (max - min) * (static_cast<float>(NextU32() >> 8) / 16777215.f);
}

float Random::Value() { return static_cast<float>(NextU32() >> 8) / 16777216.f; }

}  // namespace eng

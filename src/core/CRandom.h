// The game's own xorshift128 generator: board and battle randomness draw from it, so a
// battle replays from its seed. Right shifts copy the sign bit; sequences with negative
// state words therefore differ from the textbook generator, and that difference is kept.
#pragma once

#include <cstdint>

namespace Qel {

class CRandom {
public:
    static constexpr int32_t kDefaultSeed = 0x42E5A2CD;

    CRandom() { SetSeed(kDefaultSeed); }
    explicit CRandom(int32_t seed) { SetSeed(seed); }

    void SetSeed(int32_t s);
    int32_t GetSeed() const { return seed_; }

    // One step each; the raw new state word, any 32-bit value.
    int32_t GetRandom() { return Step(); }
    // One step; 0..32767.
    int32_t GetI() { return (Step() >> 16) & 0x7FFF; }
    // One step; [0, 1) in steps of 2^-15.
    float GetF() { return static_cast<float>(GetI()) * (1.0f / 32768.0f); }
    // One step; (max - min) * GetF() + min.
    float GetFR(float min, float max) { return (max - min) * GetF() + min; }
    // a when a == b (no step); otherwise one step and a value in [min(a,b), max(a,b)).
    int32_t GetRandomRange(int32_t a, int32_t b);

    // The state words, for tests and the debug viewers.
    int32_t X() const { return x_; }
    int32_t Y() const { return y_; }
    int32_t Z() const { return z_; }
    int32_t W() const { return w_; }

private:
    int32_t Step();

    int32_t x_ = 0;
    int32_t y_ = 0;
    int32_t z_ = 0;
    int32_t w_ = 0;
    int32_t seed_ = 0;
};

}  // namespace Qel

// The engine's random source: the same seed gives the same draws, ranges hold their bounds.
#include <gtest/gtest.h>

#include "engine/Random.h"
#include "support/EngineHarness.h"

namespace {

TEST(EngineRandom, SeedReplaysAndRangesHoldTheirBounds) {
    qeltest::EngineHarness h;
    eng::Random::Seed(42);
    std::vector<uint32_t> first;
    for (int i = 0; i < 8; ++i) first.push_back(eng::Random::NextU32());
    eng::Random::Seed(42);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(eng::Random::NextU32(), first[static_cast<size_t>(i)]);
    eng::Random::Seed(0);  // a zero seed must not stall the generator
    EXPECT_NE(eng::Random::NextU32(), eng::Random::NextU32());

    bool seen[5] = {};
    for (int i = 0; i < 2000; ++i) {
        int v = eng::Random::Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen[v + 2] = true;
        float f = eng::Random::Value();
        ASSERT_GE(f, 0.f);
        ASSERT_LT(f, 1.f);
    }
    for (bool s : seen) EXPECT_TRUE(s);
    EXPECT_EQ(eng::Random::Range(7, 7), 7);
    EXPECT_EQ(eng::Random::Range(9, 3), 9);
    EXPECT_EQ(eng::Random::Range(INT32_MIN, INT32_MAX) < INT32_MAX, true);
}

}  // namespace

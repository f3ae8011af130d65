/*
 * Pins CRandom to exact numbers for given seeds, so that a change in its arithmetic shows up as a
 * failed comparison. It goes from the state after seeding through fixed output sequences to the
 * bounds of each kind of draw, and compares pairs of equally seeded generators to show how many
 * steps a call takes. The frame constants and interpolation of libdef are checked at the end.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "core/CRandom.h"
#include "core/libdef.h"

namespace {

using Qel::CRandom;

// Takes the generator by reference, so a second call on the same one goes on where the first
// stopped.
std::vector<int32_t> Draw(CRandom& r, int n, int32_t (*f)(CRandom&)) {
    std::vector<int32_t> v;
    for (int i = 0; i < n; ++i) v.push_back(f(r));
    return v;
}

TEST(CRandom, SeedsToTheDefinedState) {
    // The cast is needed because 0xBD1AE2CD is too large for a positive int32_t. Seed 0 gives an
    // all-zero state, which explains the zeros it yields in the next test.
    const struct {
        int32_t seed;
        int32_t x, y, z, w;
    } cases[] = {
        {CRandom::kDefaultSeed, -24576, 0x42E542CD, static_cast<int32_t>(0xBD1AE2CD), 0x42E5A2CD},
        {1, 2, 3, 1, 1},
        {-1, -1, -2, 1, -1},
        {0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        CRandom r(c.seed);
        EXPECT_EQ(r.X(), c.x) << c.seed;
        EXPECT_EQ(r.Y(), c.y) << c.seed;
        EXPECT_EQ(r.Z(), c.z) << c.seed;
        EXPECT_EQ(r.W(), c.w) << c.seed;
        EXPECT_EQ(r.GetSeed(), c.seed);
    }
}

TEST(CRandom, ReproducesTheGoldenSequences) {
    auto raw = [](CRandom& r) { return r.GetRandom(); };
    CRandom def;
    EXPECT_EQ(Draw(def, 5, raw),
              (std::vector<int32_t>{1075377457, 679683285, 1122346882, 762943193, 1431265082}));
    CRandom seeded(CRandom::kDefaultSeed);
    CRandom again;
    EXPECT_EQ(Draw(seeded, 50, raw), Draw(again, 50, raw));

    CRandom one(1);
    EXPECT_EQ(Draw(one, 3, raw), (std::vector<int32_t>{4115, 2056, 1}));
    // Arithmetic right shifts: a logical shift would give -6152 first.
    CRandom minusOne(-1);
    EXPECT_EQ(Draw(minusOne, 3, raw), (std::vector<int32_t>{2040, 2057, 0}));
    CRandom zero(0);
    EXPECT_EQ(Draw(zero, 4, raw), (std::vector<int32_t>{0, 0, 0, 0}));

    // A fresh generator repeats the sequence of def above, and GetI shows its upper bits:
    // 1075377457 / 65536 gives 16408, and 679683285 / 65536 gives 10371.
    CRandom forI;
    EXPECT_EQ(Draw(forI, 8, [](CRandom& r) { return r.GetI(); }),
              (std::vector<int32_t>{16408, 10371, 17125, 11641, 21839, 25819, 2925, 5443}));
    CRandom forRange;
    EXPECT_EQ(Draw(forRange, 10, [](CRandom& r) { return r.GetRandomRange(0, 5); }),
              (std::vector<int32_t>{3, 2, 1, 1, 1, 0, 0, 1, 4, 2}));
}

TEST(CRandom, RangesAndBounds) {
    CRandom a, b;
    // Equal bounds return the bound and take no step.
    EXPECT_EQ(a.GetRandomRange(3, 3), 3);
    EXPECT_EQ(a.GetRandom(), b.GetRandom());

    // Reversed bounds give the same values as ordered ones.
    CRandom fwd, rev;
    for (int i = 0; i < 200; ++i) EXPECT_EQ(fwd.GetRandomRange(0, 5), rev.GetRandomRange(5, 0));

    CRandom r(-123456);
    for (int i = 0; i < 5000; ++i) {
        const int32_t v = r.GetRandomRange(0, 5);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 5);
        // The width of this range does not fit into an int32_t, so it tests the range arithmetic
        // at its limit. The upper bound stays excluded here too.
        const int32_t wide = r.GetRandomRange(INT_MIN, INT_MAX);
        ASSERT_LT(wide, INT_MAX);
        const int32_t neg = r.GetRandomRange(-10, -3);
        ASSERT_GE(neg, -10);
        ASSERT_LT(neg, -3);
        const int32_t i15 = r.GetI();
        ASSERT_GE(i15, 0);
        // Unlike the ranges, GetI may return its highest value, 32767.
        ASSERT_LE(i15, 32767);
        const float f = r.GetF();
        ASSERT_GE(f, 0.0f);
        ASSERT_LT(f, 1.0f);
        const float fr = r.GetFR(2.0f, 4.0f);
        ASSERT_GE(fr, 2.0f);
        ASSERT_LT(fr, 4.0f);
    }
}

TEST(CRandom, EveryDrawTakesOneStepOfOneSequence) {
    // Both start from the default seed. If the four different draws take one step each, four plain
    // draws bring the other generator to the same place and the fifth values agree.
    CRandom mixed, plain;
    mixed.GetI();
    mixed.GetF();
    mixed.GetFR(0, 1);
    mixed.GetRandomRange(0, 9);
    for (int i = 0; i < 4; ++i) plain.GetRandom();
    EXPECT_EQ(mixed.GetRandom(), plain.GetRandom());
}

TEST(libdef, FrameUnits) {
    using Qel::libdef;
    // Times are counted in frames, 30 to the second: 30 * 60 = 1800 and 1800 * 60 = 108000. A
    // wrong constant stops the build.
    static_assert(libdef::SECOND == 30 && libdef::MINUTE == 1800 && libdef::HOUR == 108000);
    static_assert(libdef::FADE_TIME == 7 && libdef::HALF_FPS == 15);
    // A quarter of the way from 10 to 20: 10 + 10 * 0.25 = 12.5.
    EXPECT_FLOAT_EQ(libdef::Interpolate(10.0f, 20.0f, 0.25f), 12.5f);
}

}  // namespace

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "PlainBlur.h"
#include "engine/ui/BoxBlur.h"

namespace {

using eng::test::PlainBlur;

TEST(BoxBlur, MatchesThePlainBlurAcrossSizesAndRadii) {
    struct Case {
        int w, h, radius;
    };
    // Radii wider than the block repeat its edge many times over; one-pixel blocks and a
    // wide radius push the sums to the top of the divider's range.
    const Case cases[] = {{1, 1, 1}, {7, 5, 1}, {13, 9, 3}, {5, 17, 9}, {40, 3, 60}, {3, 3, 2000}};
    std::mt19937 random(7);
    for (const Case& c : cases) {
        const int pitch = c.w * 4 + 8;  // rows with padding the blur must not touch
        std::vector<uint8_t> px(static_cast<size_t>(pitch) * c.h);
        for (uint8_t& v : px) v = static_cast<uint8_t>(random());
        // Saturated pixels in one corner find any rounding in the division.
        for (int i = 0; i < 3 && i < c.w; ++i) std::fill_n(&px[i * 4], 3, uint8_t{255});
        const std::vector<uint8_t> want = PlainBlur(px, c.w, c.h, pitch, c.radius);
        std::vector<uint32_t> scratch;
        std::vector<uint8_t> got = px;
        eng::BoxBlurOpaque(got.data(), pitch, c.w, c.h, c.radius, scratch);
        for (int y = 0; y < c.h; ++y) {
            for (int x = 0; x < pitch; ++x) {
                const size_t i = static_cast<size_t>(y) * pitch + x;
                ASSERT_EQ(+got[i], +(x < c.w * 4 ? want[i] : px[i]))
                    << c.w << "x" << c.h << " radius " << c.radius << " at byte " << x << ", row "
                    << y;
            }
        }
    }
}

TEST(BoxBlur, AllWhiteStaysWhiteWithTheDividerAtItsLimit) {
    // 255 * d summed over a box of 65,535 pixels: the largest the shortcut takes.
    std::vector<uint8_t> px(4 * 2, 255);
    std::vector<uint32_t> scratch;
    eng::BoxBlurOpaque(px.data(), 8, 2, 1, 32767, scratch);
    for (uint8_t v : px) EXPECT_EQ(v, 255);
}

TEST(BoxBlur, TheKeptLayerMatchesAFreshBlurFrameAfterFrame) {
    // A picture that changes in small places between frames, at its edges and corners too,
    // then not at all, then its size and the radius: each result is the whole blur's.
    const int w = 37, h = 29, pitch = w * 4 + 12;
    std::mt19937 random(11);
    std::vector<uint8_t> px(static_cast<size_t>(pitch) * h);
    for (uint8_t& v : px) v = static_cast<uint8_t>(random());
    struct Change {
        int x, y, w, h;  // pixels repainted before the frame
        int radius;
    };
    const Change frames[] = {{0, 0, 0, 0, 3},   {5, 6, 2, 1, 3},  {0, 0, 1, 1, 3},
                             {36, 28, 1, 1, 3}, {0, 10, 37, 2, 3}, {3, 2, 4, 20, 3},
                             {0, 0, 0, 0, 3},   {10, 3, 1, 1, 3},  {10, 20, 1, 1, 3},
                             {20, 20, 5, 5, 6}, {0, 0, 0, 0, 6}};
    eng::BoxBlurLayer layer;
    for (size_t f = 0; f < std::size(frames); ++f) {
        const Change& c = frames[f];
        for (int y = c.y; y < c.y + c.h; ++y)
            for (int x = c.x * 4; x < (c.x + c.w) * 4; ++x)
                px[static_cast<size_t>(y) * pitch + x] = static_cast<uint8_t>(random());
        const std::vector<uint8_t> want = PlainBlur(px, w, h, pitch, c.radius);
        std::vector<uint8_t> got = px;
        layer.Blur(got.data(), pitch, w, h, c.radius);
        for (size_t i = 0; i < got.size(); ++i)
            ASSERT_EQ(+got[i], +(i % pitch < w * 4u ? want[i] : px[i]))
                << "frame " << f << ", row " << i / pitch << ", byte " << i % pitch;
        if (c.w == 0 && f > 0 && frames[f - 1].radius == c.radius) {
            EXPECT_EQ(layer.LastBlurredPixels(), 0) << "frame " << f << " changed nothing";
        }
    }
    // A change in one corner blurs again only the pixels within reach of it.
    px[0] = static_cast<uint8_t>(px[0] + 1);
    layer.Blur(px.data(), pitch, w, h, 6);
    EXPECT_EQ(layer.LastBlurredPixels(), 7 * 7);
}

}  // namespace

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "engine/ui/BoxBlur.h"

namespace {

// The blur as first written: each channel on its own, one clamped read per tap.
std::vector<uint8_t> PlainBlur(std::vector<uint8_t> px, int w, int h, int pitch, int radius) {
    std::vector<uint8_t> tmp(px.size());
    auto pass = [&](const uint8_t* src, uint8_t* dst, bool horizontal) {
        const int n = horizontal ? w : h, lines = horizontal ? h : w;
        for (int line = 0; line < lines; ++line)
            for (int ch = 0; ch < 4; ++ch) {
                auto at = [&](int i) {
                    i = std::clamp(i, 0, n - 1);
                    return static_cast<int>(
                        src[(horizontal ? line : i) * pitch + (horizontal ? i : line) * 4 + ch]);
                };
                int sum = 0;
                for (int i = -radius; i <= radius; ++i) sum += at(i);
                for (int i = 0; i < n; ++i) {
                    dst[(horizontal ? line : i) * pitch + (horizontal ? i : line) * 4 + ch] =
                        static_cast<uint8_t>(sum / (2 * radius + 1));
                    sum += at(i + radius + 1) - at(i - radius);
                }
            }
    };
    pass(px.data(), tmp.data(), true);
    pass(tmp.data(), px.data(), false);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) px[y * pitch + x * 4 + 3] = 255;
    return px;
}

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

}  // namespace

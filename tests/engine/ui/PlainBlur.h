// The box blur as first written, for checking the fast one: each channel on its own, one
// clamped read per tap, an ordinary division.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace eng::test {

// Blurs a copy of a four-bytes-per-pixel image with a horizontal pass into a scratch buffer, then
// a vertical pass back, and returns it opaque. Row padding beyond w * 4 keeps its input bytes.
inline std::vector<uint8_t> PlainBlur(std::vector<uint8_t> px, int w, int h, int pitch,
                                      int radius) {
    std::vector<uint8_t> tmp(px.size());
    auto pass = [&](const uint8_t* src, uint8_t* dst, bool horizontal) {
        const int n = horizontal ? w : h, lines = horizontal ? h : w;
        for (int line = 0; line < lines; ++line)
            for (int ch = 0; ch < 4; ++ch) {
                auto at = [&](int i) {
                    // Past an edge the border pixel repeats, so at i = 0 it counts radius + 1
                    // times; n must be at least 1.
                    i = std::clamp(i, 0, n - 1);
                    return static_cast<int>(
                        src[(horizontal ? line : i) * pitch + (horizontal ? i : line) * 4 + ch]);
                };
                int sum = 0;
                for (int i = -radius; i <= radius; ++i) sum += at(i);
                for (int i = 0; i < n; ++i) {
                    // Division truncates in each pass, so swapping the passes could change bytes.
                    dst[(horizontal ? line : i) * pitch + (horizontal ? i : line) * 4 + ch] =
                        static_cast<uint8_t>(sum / (2 * radius + 1));
                    // Slides the window to i + 1: with radius 6 at i = 10, pixel 17 enters and 4
                    // leaves.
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

}  // namespace eng::test

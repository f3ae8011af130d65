#include "engine/ui/BoxBlur.h"

#include <algorithm>
#include <cstring>

namespace eng {

namespace {

// Floor division by the box size without a divide per channel: with m = 2^40 / d + 1 the
// product's top bits are the exact quotient for every sum a box of bytes can reach while
// d stays under 2^16; wider boxes divide.
class BoxDivider {
public:
    explicit BoxDivider(uint32_t d) : d_(d), m_((uint64_t{1} << 40) / d + 1), exact_(d < 65536) {}
    uint32_t operator()(uint32_t sum) const {
        return exact_ ? static_cast<uint32_t>((sum * m_) >> 40) : sum / d_;
    }

private:
    uint32_t d_;
    uint64_t m_;
    bool exact_;
};

}  // namespace

void BoxBlurOpaque(uint8_t* pixels, int pitch, int width, int height, int radius,
                   std::vector<uint32_t>& scratch) {
    if (!pixels || width <= 0 || height <= 0 || radius <= 0) return;
    const BoxDivider divide(2u * static_cast<uint32_t>(radius) + 1u);
    const size_t rowValues = static_cast<size_t>(width) * 4;
    // The horizontal pass's rows, then one running sum per column and channel.
    scratch.resize(rowValues * static_cast<size_t>(height) + rowValues);
    uint32_t* across = scratch.data();
    uint32_t* sums = across + rowValues * static_cast<size_t>(height);

    for (int y = 0; y < height; ++y) {
        const uint8_t* row = pixels + static_cast<size_t>(y) * pitch;
        uint32_t* out = across + rowValues * static_cast<size_t>(y);
        const auto at = [&](int x, int c) {
            return static_cast<uint32_t>(row[std::clamp(x, 0, width - 1) * 4 + c]);
        };
        for (int c = 0; c < 3; ++c) {
            uint32_t sum = 0;
            for (int i = -radius; i <= radius; ++i) sum += at(i, c);
            for (int x = 0; x < width; ++x) {
                out[x * 4 + c] = divide(sum);
                sum += at(x + radius + 1, c);
                sum -= at(x - radius, c);
            }
        }
    }

    // The vertical pass walks down the rows with every column's sum at once, so it reads
    // memory in order instead of striding a column at a time.
    const auto rowAt = [&](int y) {
        return across + rowValues * static_cast<size_t>(std::clamp(y, 0, height - 1));
    };
    std::fill(sums, sums + rowValues, 0u);
    for (int i = -radius; i <= radius; ++i) {
        const uint32_t* r = rowAt(i);
        for (size_t v = 0; v < rowValues; ++v) sums[v] += r[v];
    }
    for (int y = 0; y < height; ++y) {
        uint8_t* out = pixels + static_cast<size_t>(y) * pitch;
        for (int x = 0; x < width; ++x) {
            out[x * 4 + 0] = static_cast<uint8_t>(divide(sums[x * 4 + 0]));
            out[x * 4 + 1] = static_cast<uint8_t>(divide(sums[x * 4 + 1]));
            out[x * 4 + 2] = static_cast<uint8_t>(divide(sums[x * 4 + 2]));
            out[x * 4 + 3] = 255;
        }
        const uint32_t* in = rowAt(y + radius + 1);
        const uint32_t* outgoing = rowAt(y - radius);
        for (size_t v = 0; v < rowValues; ++v) sums[v] += in[v] - outgoing[v];
    }
}

}  // namespace eng

#include "engine/ui/BoxBlur.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace eng {

namespace {

// One pixel's four channels side by side: both passes step whole pixels. Bytes widen and
// narrow through SSE2's unpack and pack, which the compiler's own conversions do not use.
using V4 = uint32_t __attribute__((vector_size(16)));

#if defined(__SSE2__)
[[gnu::always_inline]] inline V4 Widen(__m128i bytes) {
    const __m128i zero = _mm_setzero_si128();
    return reinterpret_cast<V4>(_mm_unpacklo_epi16(_mm_unpacklo_epi8(bytes, zero), zero));
}
[[gnu::always_inline]] inline V4 Load(const uint8_t* p) {
    int32_t w;
    std::memcpy(&w, p, 4);
    return Widen(_mm_cvtsi32_si128(w));
}
// Two pixels: the first four values and the next four.
[[gnu::always_inline]] inline void Load2(const uint8_t* p, V4& a, V4& b) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i words =
        _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)), zero);
    a = reinterpret_cast<V4>(_mm_unpacklo_epi16(words, zero));
    b = reinterpret_cast<V4>(_mm_unpackhi_epi16(words, zero));
}
[[gnu::always_inline]] inline void Store(uint8_t* p, V4 v) {
    const __m128i words =
        _mm_packs_epi32(reinterpret_cast<__m128i>(v), reinterpret_cast<__m128i>(v));
    const int32_t w = _mm_cvtsi128_si32(_mm_packus_epi16(words, words));
    std::memcpy(p, &w, 4);
}
[[gnu::always_inline]] inline void Store2(uint8_t* p, V4 a, V4 b) {
    const __m128i words =
        _mm_packs_epi32(reinterpret_cast<__m128i>(a), reinterpret_cast<__m128i>(b));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(p), _mm_packus_epi16(words, words));
}
#else
inline V4 Load(const uint8_t* p) {
    return V4{p[0], p[1], p[2], p[3]};
}
inline void Load2(const uint8_t* p, V4& a, V4& b) {
    a = Load(p);
    b = Load(p + 4);
}
inline void Store(uint8_t* p, V4 v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v[i]);
}
inline void Store2(uint8_t* p, V4 a, V4 b) {
    Store(p, a);
    Store(p + 4, b);
}
#endif

// Floor division by the box size d without a divide. Every sum is at most 255 * d; with
// m = 2^24 / d + 1 the product stays in 32 bits and its top bits are the exact quotient
// while 255 * d * d < 2^24, so for boxes under 256 pixels.
struct NarrowDivide {
    explicit NarrowDivide(uint32_t d) : m((uint32_t{1} << 24) / d + 1) {}
    [[gnu::always_inline]] V4 operator()(V4 sum) const { return (sum * m) >> 24; }
    uint32_t m;
};

// Wider boxes: m = 2^40 / d + 1 in 64 bits is exact while d stays under 2^16; beyond, divide.
struct WideDivide {
    explicit WideDivide(uint32_t d) : d(d), m((uint64_t{1} << 40) / d + 1), exact(d < 65536) {}
    uint32_t One(uint32_t sum) const {
        return exact ? static_cast<uint32_t>((sum * m) >> 40) : sum / d;
    }
    V4 operator()(V4 s) const { return V4{One(s[0]), One(s[1]), One(s[2]), One(s[3])}; }
    uint32_t d;
    uint64_t m;
    bool exact;
};

// The output block [x0, x1) x [y0, y1) of the blur of the width x height picture src, as the
// whole picture's blur has it there, written to dst (the same layout as src, dstPitch bytes
// a row). The horizontal pass runs over every source row the block reads before anything
// is written, so dst may be src.
template <class Divide>
inline __attribute__((always_inline)) void BlurBlock(const uint8_t* src, int pitch, int width,
                                                     int height, int radius, int x0, int x1, int y0,
                                                     int y1, uint8_t* dst, int dstPitch,
                                                     std::vector<uint32_t>& scratch,
                                                     const Divide& divide) {
    const int w = x1 - x0;
    const size_t rowBytes = static_cast<size_t>(w) * 4;
    const int a0 = std::max(0, y0 - radius), a1 = std::min(height, y1 + radius + 1);
    // One running sum per pixel of a row, then the horizontal pass's rows (bytes: each is
    // already divided, so fits one).
    scratch.resize(static_cast<size_t>(w) * 4 + static_cast<size_t>(w) * (a1 - a0) + 4);
    V4* sums = reinterpret_cast<V4*>(scratch.data());
    uint8_t* across = reinterpret_cast<uint8_t*>(scratch.data() + static_cast<size_t>(w) * 4);

    const int last = width - 1;
    for (int y = a0; y < a1; ++y) {
        const uint8_t* row = src + static_cast<size_t>(y) * pitch;
        uint8_t* out = across + rowBytes * static_cast<size_t>(y - a0);
        const auto at = [&](int x) { return Load(row + std::clamp(x, 0, last) * 4); };
        V4 sum{};
        for (int i = x0 - radius; i <= x0 + radius; ++i) sum += at(i);
        int x = x0;
        // Past the edges the reads clamp; in between they need no check.
        const int inner = std::min(x1, width - radius - 1);
        for (; x < x1 && (x < radius || x >= inner); ++x) {
            Store(out + (x - x0) * 4, divide(sum));
            sum += at(x + radius + 1) - at(x - radius);
        }
        for (; x < inner; ++x) {
            Store(out + (x - x0) * 4, divide(sum));
            sum += Load(row + (x + radius + 1) * 4) - Load(row + (x - radius) * 4);
        }
        for (; x < x1; ++x) {
            Store(out + (x - x0) * 4, divide(sum));
            sum += at(x + radius + 1) - at(x - radius);
        }
    }

    // The vertical pass walks down the rows with every column's sum at once, reading memory
    // in order instead of striding a column at a time.
    const auto sourceRow = [&](int y) {
        return across + rowBytes * static_cast<size_t>(std::clamp(y, 0, height - 1) - a0);
    };
    std::fill(sums, sums + w, V4{});
    for (int i = -radius; i <= radius; ++i) {
        const uint8_t* r = sourceRow(y0 + i);
        for (int v = 0; v < w; ++v) sums[v] += Load(r + v * 4);
    }
    // Two pixels at a time, the last one alone when the block is odd.
    const V4 opaque{0, 0, 0, 255};
    const V4 colour{~0u, ~0u, ~0u, 0};
    const auto finish = [&](V4 sum) { return (divide(sum) & colour) | opaque; };
    for (int y = y0; y < y1; ++y) {
        uint8_t* out = dst + static_cast<size_t>(y) * dstPitch + static_cast<size_t>(x0) * 4;
        const uint8_t* in = sourceRow(y + radius + 1);
        const uint8_t* outgoing = sourceRow(y - radius);
        int v = 0;
        for (; v + 1 < w; v += 2) {
            Store2(out + v * 4, finish(sums[v]), finish(sums[v + 1]));
            V4 inA, inB, outA, outB;
            Load2(in + v * 4, inA, inB);
            Load2(outgoing + v * 4, outA, outB);
            sums[v] += inA - outA;
            sums[v + 1] += inB - outB;
        }
        if (v < w) {
            Store(out + v * 4, finish(sums[v]));
            sums[v] += Load(in + v * 4) - Load(outgoing + v * 4);
        }
    }
}

#if defined(__x86_64__) && !defined(__SANITIZE_ADDRESS__)
#define QEL_BLUR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define QEL_BLUR_CLONES
#endif

QEL_BLUR_CLONES void BlurRegion(const uint8_t* src, int pitch, int width, int height, int radius,
                                int x0, int x1, int y0, int y1, uint8_t* dst, int dstPitch,
                                std::vector<uint32_t>& scratch) {
    const uint32_t d = 2u * static_cast<uint32_t>(radius) + 1u;
    if (d < 256)
        BlurBlock(src, pitch, width, height, radius, x0, x1, y0, y1, dst, dstPitch, scratch,
                  NarrowDivide(d));
    else
        BlurBlock(src, pitch, width, height, radius, x0, x1, y0, y1, dst, dstPitch, scratch,
                  WideDivide(d));
}

#undef QEL_BLUR_CLONES

// The first and one past the last pixel where two rows of width pixels differ.
std::pair<int, int> ChangedColumns(const uint8_t* a, const uint8_t* b, int width) {
    const auto same = [&](int x) { return std::memcmp(a + x * 4, b + x * 4, 4) == 0; };
    int first = 0, end = width;
    while (first < width && same(first)) ++first;
    while (end > first && same(end - 1)) --end;
    return {first, end};
}

}  // namespace

void BoxBlurOpaque(uint8_t* pixels, int pitch, int width, int height, int radius,
                   std::vector<uint32_t>& scratch) {
    if (!pixels || width <= 0 || height <= 0 || radius <= 0) return;
    BlurRegion(pixels, pitch, width, height, radius, 0, width, 0, height, pixels, pitch, scratch);
}

void BoxBlurLayer::Release() {
    sharp_ = {};
    blurred_ = {};
    scratch_ = {};
    width_ = height_ = radius_ = 0;
}

void BoxBlurLayer::TakeChanged(const uint8_t* pixels, int pitch,
                               const std::vector<PixelBox>& changed,
                               const std::vector<PixelBox>& reblur) {
    const size_t rowBytes = static_cast<size_t>(width_) * 4;
    lastBlurred_ = 0;
    for (const PixelBox& b : changed) {
        const int x0 = std::max(0, b.x0), x1 = std::min(width_, b.x1);
        if (x0 >= x1) continue;
        for (int y = std::max(0, b.y0); y < std::min(height_, b.y1); ++y)
            std::memcpy(sharp_.data() + rowBytes * y + static_cast<size_t>(x0) * 4,
                        pixels + static_cast<size_t>(pitch) * y + static_cast<size_t>(x0) * 4,
                        static_cast<size_t>(x1 - x0) * 4);
    }
    for (const PixelBox& b : reblur) {
        const int x0 = std::max(0, b.x0), x1 = std::min(width_, b.x1);
        const int y0 = std::max(0, b.y0), y1 = std::min(height_, b.y1);
        if (x0 >= x1 || y0 >= y1) continue;
        BlurRegion(sharp_.data(), static_cast<int>(rowBytes), width_, height_, radius_, x0, x1, y0,
                   y1, blurred_.data(), static_cast<int>(rowBytes), scratch_);
        lastBlurred_ += static_cast<long>(x1 - x0) * (y1 - y0);
    }
}

void BoxBlurLayer::PutBlurred(uint8_t* pixels, int pitch, const std::vector<PixelBox>& out) const {
    const size_t rowBytes = static_cast<size_t>(width_) * 4;
    for (const PixelBox& b : out) {
        const int x0 = std::max(0, b.x0), x1 = std::min(width_, b.x1);
        if (x0 >= x1) continue;
        for (int y = std::max(0, b.y0); y < std::min(height_, b.y1); ++y)
            std::memcpy(pixels + static_cast<size_t>(pitch) * y + static_cast<size_t>(x0) * 4,
                        blurred_.data() + rowBytes * y + static_cast<size_t>(x0) * 4,
                        static_cast<size_t>(x1 - x0) * 4);
    }
}

void BoxBlurLayer::Blur(uint8_t* pixels, int pitch, int width, int height, int radius) {
    if (!pixels || width <= 0 || height <= 0 || radius <= 0) return;
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    const int stride = static_cast<int>(rowBytes);
    const auto sharpRow = [&](int y) { return sharp_.data() + rowBytes * y; };
    const auto frameRow = [&](int y) { return pixels + static_cast<size_t>(pitch) * y; };
    if (width != width_ || height != height_ || radius != radius_ || sharp_.empty()) {
        width_ = width;
        height_ = height;
        radius_ = radius;
        sharp_.resize(rowBytes * height);
        blurred_.resize(rowBytes * height);
        for (int y = 0; y < height; ++y) std::memcpy(sharpRow(y), frameRow(y), rowBytes);
        BlurRegion(pixels, pitch, width, height, radius, 0, width, 0, height, blurred_.data(),
                   stride, scratch_);
        lastBlurred_ = static_cast<long>(width) * height;
    } else {
        // Rows that changed, gathered into blocks: a changed pixel moves the blur within the
        // radius around it, so each block is the changed span widened by the radius, and
        // blocks whose rows meet are blurred as one.
        lastBlurred_ = 0;
        bool open = false;
        int bx0 = 0, bx1 = 0, by0 = 0, by1 = 0;
        const auto flush = [&] {
            if (!open) return;
            BlurRegion(pixels, pitch, width, height, radius, bx0, bx1, by0, by1, blurred_.data(),
                       stride, scratch_);
            lastBlurred_ += static_cast<long>(bx1 - bx0) * (by1 - by0);
            open = false;
        };
        for (int y = 0; y < height; ++y) {
            uint8_t* kept = sharpRow(y);
            const uint8_t* now = frameRow(y);
            if (std::memcmp(kept, now, rowBytes) == 0) continue;
            auto [c0, c1] = ChangedColumns(kept, now, width);
            std::memcpy(kept, now, rowBytes);
            const int x0 = std::max(0, c0 - radius), x1 = std::min(width, c1 + radius);
            const int y0 = std::max(0, y - radius), y1 = std::min(height, y + radius + 1);
            if (open && y0 <= by1) {
                bx0 = std::min(bx0, x0);
                bx1 = std::max(bx1, x1);
                by1 = y1;
                continue;
            }
            flush();
            open = true;
            bx0 = x0, bx1 = x1, by0 = y0, by1 = y1;
        }
        flush();
    }
    for (int y = 0; y < height; ++y)
        std::memcpy(frameRow(y), blurred_.data() + rowBytes * y, rowBytes);
}

}  // namespace eng

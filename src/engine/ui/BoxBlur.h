// The box blur behind dimmed screens: two separable passes of 2 * radius + 1 pixels, the
// edge pixels repeated past the border, over 32-bit RGBA pixels in place.
#pragma once

#include <cstdint>
#include <vector>

namespace eng {

// Blurs the colour channels of a width x height block (pitch bytes per row) and leaves it
// opaque. scratch is kept between calls so a blur every frame allocates nothing.
void BoxBlurOpaque(uint8_t* pixels, int pitch, int width, int height, int radius,
                   std::vector<uint32_t>& scratch);

// A blur drawn every frame over a picture that mostly stands still: it keeps the last sharp
// block and its blur, and blurs again only the pixels within the radius of the rows and
// columns that changed. The result is exactly BoxBlurOpaque's.
class BoxBlurLayer {
public:
    void Blur(uint8_t* pixels, int pitch, int width, int height, int radius);
    // Gives the kept pictures back (the blur is off); the next Blur starts afresh.
    void Release();
    bool Holding() const { return !sharp_.empty(); }
    // Pixels blurred again by the last Blur (for benchmarks and tests).
    long LastBlurredPixels() const { return lastBlurred_; }

private:
    int width_ = 0, height_ = 0, radius_ = 0;
    std::vector<uint8_t> sharp_;    // the last input, width * 4 bytes a row
    std::vector<uint8_t> blurred_;  // its blur, likewise
    std::vector<uint32_t> scratch_;
    long lastBlurred_ = 0;
};

}  // namespace eng

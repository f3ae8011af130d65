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

// A rectangle of pixels: [x0, x1) x [y0, y1).
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// A blur drawn every frame over a picture that mostly stands still: it keeps the last sharp
// block and its blur, and blurs again only the pixels within the radius of the rows and
// columns that changed. The result is exactly BoxBlurOpaque's.
class BoxBlurLayer {
public:
    void Blur(uint8_t* pixels, int pitch, int width, int height, int radius);
    // Gives the kept pictures back (the blur is off); the next Blur starts afresh.
    void Release();
    bool Holding() const { return !sharp_.empty(); }
    // Whether it holds the blur of a block of this size and radius.
    bool Holds(int width, int height, int radius) const {
        return Holding() && width == width_ && height == height_ && radius == radius_;
    }
    // For a block whose sharp pixels changed only inside the boxes changed (the block's own
    // pixels) since the kept ones: takes those into the kept sharp picture and blurs the
    // boxes of reblur again, which must cover the changed ones widened by the radius. Only
    // while it Holds the block's size and radius.
    void TakeChanged(const uint8_t* pixels, int pitch, const std::vector<PixelBox>& changed,
                     const std::vector<PixelBox>& reblur);
    // Writes the kept blur over the boxes of out.
    void PutBlurred(uint8_t* pixels, int pitch, const std::vector<PixelBox>& out) const;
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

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

}  // namespace eng

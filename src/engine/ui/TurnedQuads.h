// Turned pictures drawn by the headless compositor itself: the drawer hands over a picture
// turned on the screen as triangles, two to a quad, which SDL's software renderer draws
// many times slower than the compositor blends a rectangle. Each quad is drawn by an affine
// sampler over the rows it covers: nearest texel, tint and fade, source-over, as the
// composited rectangles are.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/ui/BoxBlur.h"
#include "engine/ui/Renderer.h"

namespace eng {

class Texture;

// pixman's rounded product of two 8-bit values, which its blends use; the composited
// rectangles and the quads tint with it alike.
inline uint32_t MulUn8(uint32_t a, uint32_t b) {
    const uint32_t t = a * b + 0x80;
    return ((t >> 8) + t) >> 8;
}

// Whether these triangles are quads the sampler draws: corners 0 1 2 and 0 2 3 of each six
// vertices, a parallelogram in both place and texels, one colour, of a picture that has
// texels for the compositor (or of none, a flat colour).
bool AreCompositedQuads(Texture* texture, const Vertex* vertices, size_t count);

// The pixels whose centres lie in area, cut to a w x h output: the coverage rule of the
// composited rectangles.
PixelBox CentresWithin(const RectF& area, int w, int h);

// Draws the quads over RGBA pixels (stride in pixels) within each of the boxes: a pixel
// whose centre lies in a quad takes the texel its centre maps to, tinted and faded by the
// quad's colour, blended over. A pixel's texel follows from its own place alone, so quads
// drawn through any boxes give the very pixels they give drawn whole.
void CompositeQuads(uint32_t* pixels, int stride, const std::vector<PixelBox>& boxes,
                    Texture* texture, const Vertex* vertices, size_t count);

}  // namespace eng

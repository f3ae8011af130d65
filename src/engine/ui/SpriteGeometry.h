// Geometry of sprite kinds in a widget's local rectangle (y up): simple, nine-sliced
// and filled. Pure functions so the slicing arithmetic is tested without drawing.
#pragma once

#include <array>
#include <vector>

#include "engine/ui/Renderer.h"

namespace eng {

struct AtlasFrame;

// Corners counter-clockwise from bottom-left; uv in 0..1 of the texture (v down).
struct Quad {
    std::array<Vec2f, 4> pos;
    std::array<Vec2f, 4> uv;
    Color color;  // multiplied by the widget's colour (label runs use it)
};

enum class FillDirection { Horizontal, Vertical };

// The frame's source rectangle in uv of a texture of the given size.
RectF FrameUv(const RectF& framePixels, float textureWidth, float textureHeight);

// rect: local (x, y bottom-left, w, h). uvRect: x, y top-left in uv, w, h.
Quad SimpleQuad(const RectF& rect, const RectF& uvRect);
// Nine slices, added to out; borders in source pixels (left, bottom, right, top) are kept at
// their size (scaled by pixelScale) and shrink together when the rectangle is too small.
void SlicedQuads(const RectF& rect, const RectF& uvRect, float frameWidth, float frameHeight,
                 float borderLeft, float borderBottom, float borderRight, float borderTop,
                 std::vector<Quad>& out);
// The part of the rectangle that `amount` (0..1) fills, from the left (or bottom), added to
// out; `invert` fills from the right (or top). Nothing at 0.
void FilledQuads(const RectF& rect, const RectF& uvRect, FillDirection dir, float amount,
                 bool invert, std::vector<Quad>& out);

}  // namespace eng

/*
 * Computes positions and uvs for the sprite kinds, with no state kept between calls. Positions
 * grow upwards while v grows downwards, so each function pairs the bottom of a rectangle with the
 * high v end. SimpleQuad builds the single quad that the filled kind and the unsliceable case also
 * end in.
 */
#include "engine/ui/SpriteGeometry.h"

#include <algorithm>

namespace eng {

RectF FrameUv(const RectF& f, float tw, float th) {
    if (tw <= 0 || th <= 0) return {0, 0, 1, 1};
    // A 32x32 frame at (64, 32) in a 128x64 texture gives {0.5, 0.5, 0.25, 0.5}.
    return {f.x / tw, f.y / th, f.w / tw, f.h / th};
}

Quad SimpleQuad(const RectF& r, const RectF& uv) {
    Quad q;
    q.pos = {Vec2f{r.x, r.y}, Vec2f{r.x + r.w, r.y}, Vec2f{r.x + r.w, r.y + r.h},
             Vec2f{r.x, r.y + r.h}};
    // Local y grows up, texture v grows down.
    q.uv = {Vec2f{uv.x, uv.y + uv.h}, Vec2f{uv.x + uv.w, uv.y + uv.h}, Vec2f{uv.x + uv.w, uv.y},
            Vec2f{uv.x, uv.y}};
    return q;
}

void SlicedQuads(const RectF& r, const RectF& uv, float fw, float fh, float bl, float bb,
                 float br, float bt, std::vector<Quad>& out) {
    if (fw <= 0 || fh <= 0) {
        out.push_back(SimpleQuad(r, uv));
        return;
    }
    bl = std::clamp(bl, 0.f, fw);
    // The left border takes its share first, so the source middle never gets a negative width: 8
    // and 5 in a frame 10 wide become 8 and 2.
    br = std::clamp(br, 0.f, fw - bl);
    bb = std::clamp(bb, 0.f, fh);
    bt = std::clamp(bt, 0.f, fh - bb);
    // Borders wider than the rectangle shrink in proportion, keeping the corners whole.
    float sx = (bl + br) > r.w && (bl + br) > 0 ? r.w / (bl + br) : 1.f;
    float sy = (bb + bt) > r.h && (bb + bt) > 0 ? r.h / (bb + bt) : 1.f;
    // Borders of 20 and 20 in a width of 30 scale by 0.75, putting the cuts at 0, 15, 15 and 30.
    // The uv cuts below use the unscaled borders, so corners show their whole picture, only
    // smaller.
    const float xs[4] = {r.x, r.x + bl * sx, r.x + r.w - br * sx, r.x + r.w};
    const float ys[4] = {r.y, r.y + bb * sy, r.y + r.h - bt * sy, r.y + r.h};
    // uv: u left to right, v top to bottom, so rows reverse.
    const float us[4] = {uv.x, uv.x + uv.w * bl / fw, uv.x + uv.w * (fw - br) / fw, uv.x + uv.w};
    const float vs[4] = {uv.y + uv.h, uv.y + uv.h * (fh - bb) / fh, uv.y + uv.h * bt / fh, uv.y};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            // Drops empty cells, such as the column of a zero border or a middle squeezed to
            // nothing.
            if (xs[col + 1] - xs[col] <= 0 || ys[row + 1] - ys[row] <= 0) continue;
            Quad q;
            q.pos = {Vec2f{xs[col], ys[row]}, Vec2f{xs[col + 1], ys[row]},
                     Vec2f{xs[col + 1], ys[row + 1]}, Vec2f{xs[col], ys[row + 1]}};
            q.uv = {Vec2f{us[col], vs[row]}, Vec2f{us[col + 1], vs[row]},
                    Vec2f{us[col + 1], vs[row + 1]}, Vec2f{us[col], vs[row + 1]}};
            out.push_back(q);
        }
    }
}

void FilledQuads(const RectF& r, const RectF& uv, FillDirection dir, float amount, bool invert,
                 std::vector<Quad>& out) {
    amount = std::clamp(amount, 0.f, 1.f);
    if (amount <= 0.f) return;
    RectF part = r;
    RectF partUv = uv;
    if (dir == FillDirection::Horizontal) {
        part.w = r.w * amount;
        partUv.w = uv.w * amount;
        if (invert) {
            // Width 200 at 0.25 inverted covers x 150 to 200 and the last quarter of u, so the
            // picture is revealed in place, not squashed.
            part.x = r.x + r.w - part.w;
            partUv.x = uv.x + uv.w - partUv.w;
        }
    } else {
        part.h = r.h * amount;
        partUv.h = uv.h * amount;
        // Filling from the bottom takes the bottom of the picture (the high v end).
        if (!invert) {
            partUv.y = uv.y + uv.h - partUv.h;
        } else {
            part.y = r.y + r.h - part.h;
        }
    }
    out.push_back(SimpleQuad(part, partUv));
}

}  // namespace eng

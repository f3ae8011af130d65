/*
 * Records a frame's draws as notes and, at End, redraws just the pixels where they differ from the
 * last frame's. The Note methods run between Begin and End, copying triangle vertices into the
 * frame's own list and giving each note a bounding box and a hash. End tries DrawChanges, which
 * compares the two lists of notes and draws the changed region again, and falls back to DrawAll.
 * It then swaps the lists, so this frame becomes the one to compare with. The method relies on the
 * target still holding the last frame's picture.
 */
#include "engine/ui/FrameKeeper.h"

#include <SDL.h>
#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/ui/Texture.h"
#include "engine/ui/TurnedQuads.h"

namespace eng {

namespace {

// Past this share of the output changed, drawing everything costs no more than the changes.
constexpr double kWholeShare = 0.5;
// How far ahead the comparison looks for a draw again after one that differs.
constexpr size_t kLookAhead = 48;

// Folds a value into a running hash so that order matters: the same numbers in another order give
// another hash.
uint64_t Mix(uint64_t h, uint64_t v) {
    h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    return h;
}

// Hashes the bit pattern, so 0 and -0 differ here though they compare equal. The cost is a
// needless redraw, not a missed one.
uint64_t Bits(float f) {
    uint32_t b = 0;
    std::memcpy(&b, &f, sizeof b);
    return b;
}

uint64_t Mix(uint64_t h, const RectF& r) {
    return Mix(Mix(Mix(Mix(h, Bits(r.x)), Bits(r.y)), Bits(r.w)), Bits(r.h));
}

uint64_t Mix(uint64_t h, Color c) {
    return Mix(Mix(Mix(Mix(h, Bits(c.r)), Bits(c.g)), Bits(c.b)), Bits(c.a));
}

bool SameColor(Color a, Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

bool SameVertex(const Vertex& a, const Vertex& b) {
    return a.pos == b.pos && a.uv == b.uv && SameColor(a.color, b.color);
}

// Boxes are half-open: x1 and y1 lie just past the last pixel, so equal edges hold nothing.
bool Empty(const PixelBox& b) {
    return b.x0 >= b.x1 || b.y0 >= b.y1;
}

pixman_box32_t ToBox(const PixelBox& b) {
    return {b.x0, b.y0, b.x1, b.y1};
}

// The pixels of a region, as boxes shifted by (-dx, -dy) and cut to [0, w) x [0, h).
std::vector<PixelBox> Boxes(pixman_region32_t* region, int dx, int dy, int w, int h) {
    std::vector<PixelBox> out;
    int n = 0;
    const pixman_box32_t* rects = pixman_region32_rectangles(region, &n);
    for (int i = 0; i < n; ++i) {
        PixelBox b{std::max(0, rects[i].x1 - dx), std::max(0, rects[i].y1 - dy),
                   std::min(w, rects[i].x2 - dx), std::min(h, rects[i].y2 - dy)};
        if (!Empty(b)) out.push_back(b);
    }
    return out;
}

// The rectangles of a pixman region do not overlap, so their areas add up without counting a pixel
// twice.
long Area(pixman_region32_t* region) {
    long area = 0;
    int n = 0;
    const pixman_box32_t* rects = pixman_region32_rectangles(region, &n);
    for (int i = 0; i < n; ++i)
        area += static_cast<long>(rects[i].x2 - rects[i].x1) * (rects[i].y2 - rects[i].y1);
    return area;
}

// The blocks to blur again around a region's boxes, each widened by the radius: those that
// meet are joined into the box around both, since each block blurs the rows of the radius
// about it too, which the thin bands of a region would blur over and over.
std::vector<PixelBox> Reblurred(pixman_region32_t* region, int radius, int w, int h) {
    std::vector<PixelBox> out = Boxes(region, 0, 0, w, h);
    for (PixelBox& b : out)
        b = {std::max(0, b.x0 - radius), std::max(0, b.y0 - radius), std::min(w, b.x1 + radius),
             std::min(h, b.y1 + radius)};
    const auto area = [](const PixelBox& b) { return long{b.x1 - b.x0} * (b.y1 - b.y0); };
    // Joined only where the box around both is hardly more than the two.
    const auto meet = [&](const PixelBox& a, const PixelBox& b) {
        if (a.x0 > b.x1 || b.x0 > a.x1 || a.y0 > b.y1 || b.y0 > a.y1) return false;
        const PixelBox u{std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1),
                         std::max(a.y1, b.y1)};
        // Two 10x10 boxes shifted by 5 along one side join into 15x10, 150 against 200. Two that
        // touch at a corner would need 20x20, 400 against 200, and stay apart.
        return area(u) <= area(a) + area(b);
    };
    // Passes repeat until none joins a pair, because a grown box may now meet one already checked.
    // Each join removes a box, so the loop ends.
    for (bool joined = true; joined;) {
        joined = false;
        for (size_t i = 0; i < out.size(); ++i)
            for (size_t j = i + 1; j < out.size(); ++j) {
                if (!meet(out[i], out[j])) continue;
                out[i] = {std::min(out[i].x0, out[j].x0), std::min(out[i].y0, out[j].y0),
                          std::max(out[i].x1, out[j].x1), std::max(out[i].y1, out[j].y1)};
                // The last box fills the gap, and j steps back so that this box is compared with
                // out[i] as well.
                out[j] = out.back();
                out.pop_back();
                joined = true;
                --j;
            }
    }
    return out;
}

// A region released at the end of its scope.
struct Region {
    pixman_region32_t r;
    Region() { pixman_region32_init(&r); }
    ~Region() { pixman_region32_fini(&r); }
    Region(const Region&) = delete;
    Region& operator=(const Region&) = delete;
    void Add(const PixelBox& b) {
        // Empty boxes are skipped, so a draw that shows nothing adds nothing to the changed
        // region.
        if (!Empty(b)) pixman_region32_union_rect(&r, &r, b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0);
    }
    bool Touches(const PixelBox& b) {
        if (Empty(b)) return false;
        const pixman_box32_t box = ToBox(b);
        // A partial overlap counts as touching; only a box wholly outside the region does not.
        return pixman_region32_contains_rectangle(&r, &box) != PIXMAN_REGION_OUT;
    }
};

}  // namespace

void FrameKeeper::Begin() {
    // The swap in End leaves an older frame's notes in now_, so they are cleared before the new
    // ones arrive.
    now_.Clear();
    noting_ = true;
}

PixelBox FrameKeeper::Bounds(const RectF& dst) const {
    // The pixel centres inside the rectangle and the clip, as the compositor picks them, and
    // a pixel more each way.
    const int w = r_.target_->w, h = r_.target_->h;
    RectF area{0, 0, static_cast<float>(w), static_cast<float>(h)};
    if (r_.clip_) area = area.Intersect(*r_.clip_);
    // Gives the first pixel whose centre is at or past v. A rectangle at x 10.2 and 5 wide covers
    // pixels 10 to 14, edges 10 and 15, which the margin turns into 9 and 16.
    const auto edge = [](float v) { return static_cast<int>(std::ceil(v - 0.5f)); };
    PixelBox b{std::max(edge(dst.x), edge(area.x)) - 1, std::max(edge(dst.y), edge(area.y)) - 1,
               std::min(edge(dst.x + dst.w), edge(area.x + area.w)) + 1,
               std::min(edge(dst.y + dst.h), edge(area.y + area.h)) + 1};
    b = {std::max(0, b.x0), std::max(0, b.y0), std::min(w, b.x1), std::min(h, b.y1)};
    // The rectangle's own size is tested because the margin would give even a zero-sized one a
    // box.
    if (dst.w <= 0 || dst.h <= 0 || Empty(b)) return {};
    return b;
}

// Completes a note with the renderer's current clip and its hash, so a draw must be noted while
// its own clip is still set.
void FrameKeeper::Add(DrawNote note) {
    note.clipped = r_.clip_.has_value();
    if (note.clipped) note.clip = *r_.clip_;
    // The hash leaves out first, the note's place in the vertex list: it shifts when an earlier
    // draw gains or loses vertices, though this draw is the same.
    uint64_t h = Mix(static_cast<uint64_t>(note.kind), note.version);
    h = Mix(h, reinterpret_cast<uintptr_t>(note.texture));
    h = Mix(Mix(Mix(h, note.uv), note.dst), note.color);
    // The shift frees the lowest bit for the clip flag: radius 6 with a clip gives 13, without one
    // 12.
    h = Mix(h, static_cast<uint64_t>(note.radius) << 1 | note.clipped);
    if (note.clipped) h = Mix(h, note.clip);
    for (uint32_t i = 0; i < note.count; ++i) {
        const Vertex& v = now_.vertices[note.first + i];
        h = Mix(Mix(Mix(Mix(Mix(h, Bits(v.pos.x)), Bits(v.pos.y)), Bits(v.uv.x)), Bits(v.uv.y)),
                v.color);
    }
    note.hash = h;
    now_.notes.push_back(note);
}

void FrameKeeper::NoteClear(Color color) {
    DrawNote n;
    n.kind = DrawNote::Kind::Clear;
    n.color = color;
    // A clear covers the whole target whatever clip is set, so its bounds do not come from Bounds.
    n.bounds = {0, 0, r_.target_->w, r_.target_->h};
    Add(n);
}

void FrameKeeper::NoteFill(const RectF& rect, Color color) {
    DrawNote n;
    n.kind = DrawNote::Kind::Fill;
    n.dst = rect;
    n.color = color;
    // A fully transparent fill keeps empty bounds, so its coming or going redraws nothing, but it
    // is still noted.
    if (color.a > 0.f) n.bounds = Bounds(rect);
    Add(n);
}

void FrameKeeper::NoteRect(Texture* texture, const RectF& uv, const RectF& dst, Color color) {
    DrawNote n;
    // Without a texture the rectangle is a plain fill, and its uv is zeroed so that a meaningless
    // difference there does not count as a change.
    n.kind = texture ? DrawNote::Kind::Rect : DrawNote::Kind::Fill;
    n.texture = texture;
    // The version tells apart two draws of one texture whose content changed in between, which the
    // pointer alone would not.
    n.version = texture ? texture->Version() : 0;
    n.uv = texture ? uv : RectF{};
    n.dst = dst;
    n.color = color;
    if (color.a > 0.f) n.bounds = Bounds(dst);
    Add(n);
}

void FrameKeeper::NoteTriangles(Texture* texture, const std::vector<Vertex>& vertices) {
    if (vertices.empty()) return;
    DrawNote n;
    n.kind = DrawNote::Kind::Triangles;
    n.texture = texture;
    n.version = texture ? texture->Version() : 0;
    // The note refers to its vertices by index, not by pointer, because the shared list may move
    // as it grows.
    n.first = static_cast<uint32_t>(now_.vertices.size());
    n.count = static_cast<uint32_t>(vertices.size());
    now_.vertices.insert(now_.vertices.end(), vertices.begin(), vertices.end());
    float x0 = vertices[0].pos.x, x1 = x0, y0 = vertices[0].pos.y, y1 = y0;
    for (const Vertex& v : vertices) {
        x0 = std::min(x0, v.pos.x), x1 = std::max(x1, v.pos.x);
        y0 = std::min(y0, v.pos.y), y1 = std::max(y1, v.pos.y);
    }
    // The extra pixel on each side also gives a shape with no width or height a box that Bounds
    // accepts.
    n.bounds = Bounds({x0 - 1, y0 - 1, x1 - x0 + 2, y1 - y0 + 2});
    Add(n);
}

// Returns false, with nothing noted, when the area has no whole pixel within the target; a width
// of 0.8 is cut to 0.
bool FrameKeeper::NoteBlur(const RectF& area, int radius) {
    const RectF a = area.Intersect(
        {0, 0, static_cast<float>(r_.target_->w), static_cast<float>(r_.target_->h)});
    if (static_cast<int>(a.w) <= 0 || static_cast<int>(a.h) <= 0) return false;
    DrawNote n;
    n.kind = DrawNote::Kind::Blur;
    n.dst = area;
    n.radius = radius;
    n.bounds = Bounds(a);
    Add(n);
    return true;
}

void FrameKeeper::End() {
    noting_ = false;
    replaying_ = true;
    // DrawChanges refuses before it touches the target, so DrawAll can take over from there
    // without undoing anything.
    if (!r_.retainFrames_ || !lastValid_ || !DrawChanges()) {
        DrawAll();
        r_.lastRedrawn_ = static_cast<long>(r_.target_->w) * r_.target_->h;
    }
    // Drawing that SDL has queued is carried out here, before the frame counts as finished.
    SDL_RenderFlush(r_.renderer_);
    r_.clip_.reset();
    replaying_ = false;
    // Vertices are swapped along with the notes, since the next comparison needs both; the old
    // buffers serve the next frame.
    std::swap(now_, last_);
    lastValid_ = true;
}

// Draws each note in order over the whole target, with SDL for clears and the renderer's own
// methods for triangles and blurs.
void FrameKeeper::DrawAll() {
    for (const DrawNote& note : now_.notes) {
        switch (note.kind) {
            case DrawNote::Kind::Clear:
                SDL_RenderSetClipRect(r_.renderer_, nullptr);
                SDL_FillRect(r_.target_, nullptr,
                             SDL_MapRGBA(r_.target_->format, note.color.R8(), note.color.G8(),
                                         note.color.B8(), note.color.A8()));
                break;
            case DrawNote::Kind::Triangles: {
                if (note.clipped)
                    r_.clip_ = note.clip;
                else
                    r_.clip_.reset();
                // DrawTriangles takes a vector of its own, so the note's slice is copied out of
                // the shared list.
                const std::vector<Vertex> vertices(now_.vertices.begin() + note.first,
                                                   now_.vertices.begin() + note.first + note.count);
                r_.DrawTriangles(note.texture, vertices);
                break;
            }
            case DrawNote::Kind::Blur:
                r_.BoxBlur(note.dst, note.radius);
                break;
            default:
                Draw(note);
                break;
        }
    }
}

// Draws one note through the compositor. DrawAll sends only fills and textured rectangles here;
// DrawChanges sends everything but the blur.
void FrameKeeper::Draw(const DrawNote& note) {
    if (note.clipped)
        r_.clip_ = note.clip;
    else
        r_.clip_.reset();
    if (note.kind == DrawNote::Kind::Clear) {
        // pixman channels have 16 bits: times 257 repeats the byte, so 255 becomes 65535 and 128
        // becomes 0x8080.
        const pixman_color_t c{static_cast<uint16_t>(note.color.R8() * 257),
                               static_cast<uint16_t>(note.color.G8() * 257),
                               static_cast<uint16_t>(note.color.B8() * 257),
                               static_cast<uint16_t>(note.color.A8() * 257)};
        // The bytes SDL's fill writes: the colour as it is, not blended.
        const pixman_box32_t all{0, 0, r_.target_->w, r_.target_->h};
        pixman_image_fill_boxes(PIXMAN_OP_SRC, r_.targetImage_, &c, 1, &all);
        return;
    }
    if (note.kind == DrawNote::Kind::Triangles) {
        // Only the compositor's own quads are drawn again here (see DrawChanges), within the
        // region drawn again and the note's clip.
        if (!replayRegion_) return;
        const int w = r_.target_->w, h = r_.target_->h;
        RectF area{0, 0, static_cast<float>(w), static_cast<float>(h)};
        if (note.clipped) area = area.Intersect(note.clip);
        const PixelBox clip = CentresWithin(area, w, h);
        std::vector<PixelBox> boxes;
        int n = 0;
        const pixman_box32_t* rects = pixman_region32_rectangles(replayRegion_, &n);
        for (int i = 0; i < n; ++i) {
            // CompositeQuads is given the raw pixels, so the clip region set on the pixman image
            // cannot hold it back; the region's boxes are cut to the clip here and passed along.
            const PixelBox b{std::max(clip.x0, rects[i].x1), std::max(clip.y0, rects[i].y1),
                             std::min(clip.x1, rects[i].x2), std::min(clip.y1, rects[i].y2)};
            if (!Empty(b)) boxes.push_back(b);
        }
        // The pitch is in bytes and the pixels are 32-bit, so dividing by 4 gives the row length
        // in pixels.
        CompositeQuads(static_cast<uint32_t*>(r_.target_->pixels), r_.target_->pitch / 4, boxes,
                       note.texture, now_.vertices.data() + note.first, note.count);
        return;
    }
    r_.BlitToTarget(note.kind == DrawNote::Kind::Rect ? note.texture : nullptr, note.uv, note.dst,
                    note.color);
}

// Finds the region where the two frames differ and draws every note touching it again, clipped to
// it. Returns false, with the target untouched, when the frame has to be drawn whole.
bool FrameKeeper::DrawChanges() {
    if (!r_.targetImage_) return false;
    const std::vector<DrawNote>& a = last_.notes;
    const std::vector<DrawNote>& b = now_.notes;
    // Drawn again, a region must start from a picture the frame sets whole: its clear.
    if (b.empty() || b[0].kind != DrawNote::Kind::Clear) return false;
    const auto blurAt = [](const std::vector<DrawNote>& notes, size_t& at) {
        int blurs = 0;
        for (size_t i = 0; i < notes.size(); ++i)
            if (notes[i].kind == DrawNote::Kind::Blur) at = i, ++blurs;
        return blurs;
    };
    size_t blurA = a.size(), blurB = b.size();
    const int blurs = blurAt(a, blurA);
    // At most one blur is handled, and both frames must agree on having it, as it splits each list
    // into the draws under it and those over it.
    if (blurs > 1 || blurAt(b, blurB) != blurs) return false;
    const auto same = [&](const DrawNote& x, const DrawNote& y) {
        // The hash rejects most differing pairs cheaply; the full comparison after it keeps a
        // collision from passing a changed draw as unchanged.
        if (x.hash != y.hash || x.kind != y.kind || x.texture != y.texture ||
            x.version != y.version || !(x.uv == y.uv) || !(x.dst == y.dst) ||
            !SameColor(x.color, y.color) || x.radius != y.radius || x.clipped != y.clipped ||
            (x.clipped && !(x.clip == y.clip)) || x.count != y.count)
            return false;
        for (uint32_t i = 0; i < x.count; ++i)
            if (!SameVertex(last_.vertices[x.first + i], now_.vertices[y.first + i])) return false;
        return true;
    };
    if (blurs == 1 && !same(a[blurA], b[blurB])) return false;
    // The draws of [a0, a1) and [b0, b1) that are not matched in order: a greedy walk that,
    // where two differ, looks a little way ahead in both for the nearer place they meet again.
    const auto differ = [&](size_t a0, size_t a1, size_t b0, size_t b1, Region& out) {
        size_t i = a0, j = b0;
        while (i < a1 && j < b1) {
            if (same(a[i], b[j])) {
                ++i, ++j;
                continue;
            }
            // With A B C last time and A X B C now, B meets X: one step ahead in the new list B
            // appears, so inB is 1, only X's bounds are added and the walk goes on in step.
            size_t ahead = 0, inA = 0, inB = 0;
            for (ahead = 1; ahead <= kLookAhead; ++ahead) {
                if (!inA && i + ahead < a1 && same(a[i + ahead], b[j])) inA = ahead;
                if (!inB && j + ahead < b1 && same(a[i], b[j + ahead])) inB = ahead;
                if (inA || inB) break;
            }
            if (inA && (!inB || inA <= inB)) {
                for (size_t k = i; k < i + inA; ++k) out.Add(a[k].bounds);
                i += inA;
            } else if (inB) {
                for (size_t k = j; k < j + inB; ++k) out.Add(b[k].bounds);
                j += inB;
            } else {
                // No match is near on either side, so the draw is taken as changed in place: both
                // its old and its new pixels need redrawing.
                out.Add(a[i++].bounds);
                out.Add(b[j++].bounds);
            }
        }
        // What remains in either list has no partner: draws that vanished uncover their pixels,
        // and new ones cover theirs.
        for (; i < a1; ++i) out.Add(a[i].bounds);
        for (; j < b1; ++j) out.Add(b[j].bounds);
    };
    const int w = r_.target_->w, h = r_.target_->h;
    // The first holds changes to the picture below the blur, the second all changed pixels of the
    // final output.
    Region under, total;
    int radius = 0;
    PixelBox blurArea;
    if (blurs == 1) {
        differ(0, blurA, 0, blurB, under);
        differ(blurA + 1, a.size(), blurB + 1, b.size(), total);
        const RectF area =
            b[blurB].dst.Intersect({0, 0, static_cast<float>(w), static_cast<float>(h)});
        blurArea = {static_cast<int>(area.x), static_cast<int>(area.y),
                    static_cast<int>(area.x) + static_cast<int>(area.w),
                    static_cast<int>(area.y) + static_cast<int>(area.h)};
        radius = b[blurB].radius;
        // Drawn again, the pixels beside a blur of part of the output would be blended over
        // the last frame's instead of the picture under them.
        if (radius <= 0 || blurArea.x0 != 0 || blurArea.y0 != 0 || blurArea.x1 != w ||
            blurArea.y1 != h ||
            !r_.blurLayer_.Holds(blurArea.x1 - blurArea.x0, blurArea.y1 - blurArea.y0, radius))
            return false;
        // A changed pixel under the blur moves the blur within the radius around it.
        int n = 0;
        const pixman_box32_t* rects = pixman_region32_rectangles(&under.r, &n);
        // A change at columns 100 to 110 under a radius of 8 alters the blurred result from 92 to
        // 118.
        for (int i = 0; i < n; ++i)
            total.Add({std::max(0, rects[i].x1 - radius), std::max(0, rects[i].y1 - radius),
                       std::min(w, rects[i].x2 + radius), std::min(h, rects[i].y2 + radius)});
        pixman_region32_union(&total.r, &total.r, &under.r);
    } else {
        differ(0, a.size(), 0, b.size(), total);
    }
    const long changed = Area(&total.r);
    // On a 1000x600 target, more than 300000 changed pixels means a full redraw.
    if (changed > static_cast<long>(kWholeShare * w * h)) return false;
    // Triangles the compositor does not draw itself go through SDL's own drawing, which is
    // not clipped to more than one rectangle: a frame where one is drawn again is drawn whole.
    for (const DrawNote& note : b)
        if (note.kind == DrawNote::Kind::Triangles && total.Touches(note.bounds) &&
            !AreCompositedQuads(note.texture, now_.vertices.data() + note.first, note.count))
            return false;
    // No refusal follows this point, so the renderer's counters can be updated.
    r_.lastRedrawn_ = changed;
    if (blurs == 1) r_.blurFrame_ = r_.frame_;  // the kept blur is still the output's
    // With nothing changed the target already shows this frame, and it counts as drawn.
    if (changed == 0) return true;

    const auto drawWithin = [&](Region& region, size_t from, size_t to) {
        // The region limits what pixman writes to the changed pixels, and is taken off again below
        // so that later drawing is not cut by it.
        pixman_image_set_clip_region32(r_.targetImage_, &region.r);
        pixman_image_set_clip_region32(r_.targetSwapped_, &region.r);
        replayRegion_ = &region.r;
        // Unchanged draws that touch the region are repeated too: the clear at the start wipes
        // those pixels, and the picture must be built up again in its original order.
        for (size_t k = from; k < to; ++k)
            if (b[k].kind != DrawNote::Kind::Blur && region.Touches(b[k].bounds)) Draw(b[k]);
        replayRegion_ = nullptr;
        pixman_image_set_clip_region32(r_.targetImage_, nullptr);
        pixman_image_set_clip_region32(r_.targetSwapped_, nullptr);
    };
    if (blurs == 1) {
        // The layers go in order: the sharp picture where it changed, then the blur made from it,
        // then the draws on top.
        drawWithin(under, 0, blurB);
        // The output is the blur's block, blurred where it lies (see Renderer::BoxBlur).
        const int bw = blurArea.x1 - blurArea.x0, bh = blurArea.y1 - blurArea.y0;
        auto* px = static_cast<uint8_t*>(r_.target_->pixels) +
                   static_cast<size_t>(blurArea.y0) * r_.target_->pitch +
                   static_cast<size_t>(blurArea.x0) * 4;
        // The sharp pixels have to be handed over before PutBlurred writes blurred ones into the
        // same place.
        r_.blurLayer_.TakeChanged(px, r_.target_->pitch,
                                  Boxes(&under.r, blurArea.x0, blurArea.y0, bw, bh),
                                  Reblurred(&under.r, radius, bw, bh));
        // Put back over the whole changed region, not just the part blurred again: where only a
        // draw above the blur changed, the old one must be covered by the blurred background
        // first.
        r_.blurLayer_.PutBlurred(px, r_.target_->pitch,
                                 Boxes(&total.r, blurArea.x0, blurArea.y0, bw, bh));
        drawWithin(total, blurB + 1, b.size());
    } else {
        drawWithin(total, 0, b.size());
    }
    return true;
}

}  // namespace eng

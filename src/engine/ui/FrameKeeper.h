// The retained frames of the headless renderer: a frame's draws are noted in order, compared
// with the last frame's, and drawn again only over the pixels where the two differ; the
// rest of the output already holds them. A screen at rest (a panel over a blurred mine whose
// walkers move) then costs what moves, not the whole screen.
//
// Two frames' draws differ at a pixel only where a draw that is not in both (matched in
// order) may touch it: the pixels outside those draws' rectangles see the same draws in the
// same order, so drawing again the draws that touch the rest gives the very same picture.
// A blur reads its neighbourhood, so what changed under it spreads by its radius.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/ui/BoxBlur.h"
#include "engine/ui/Renderer.h"

struct pixman_region32;

namespace eng {

class Texture;

// One draw as noted: what it draws with, where, and the pixels it may touch.
struct DrawNote {
    enum class Kind : uint8_t { Clear, Fill, Rect, Triangles, Blur };
    Kind kind = Kind::Fill;
    bool clipped = false;
    int radius = 0;  // Blur
    Texture* texture = nullptr;
    uint64_t version = 0;
    RectF uv, dst, clip;
    Color color;
    uint32_t first = 0, count = 0;  // Triangles: their vertices in the frame's list
    uint64_t hash = 0;
    PixelBox bounds;  // empty when it touches nothing
};

class FrameKeeper {
public:
    explicit FrameKeeper(Renderer& renderer) : r_(renderer) {}

    // While noting, the renderer's draws come here instead of to the output.
    bool Noting() const { return noting_; }
    void Begin();
    void NoteClear(Color color);
    void NoteFill(const RectF& rect, Color color);
    void NoteRect(Texture* texture, const RectF& uv, const RectF& dst, Color color);
    void NoteTriangles(Texture* texture, const std::vector<Vertex>& vertices);
    // False, as Renderer::BoxBlur, when the area holds no pixel of the output.
    bool NoteBlur(const RectF& area, int radius);
    // Draws the frame noted since Begin: whole, or again where it differs from the last.
    void End();
    // The output was drawn on outside a noted frame: the next one is drawn whole.
    void Touched() {
        if (!replaying_) lastValid_ = false;
    }

private:
    struct Frame {
        std::vector<DrawNote> notes;
        std::vector<Vertex> vertices;
        void Clear() {
            notes.clear();
            vertices.clear();
        }
    };
    void Add(DrawNote note);
    PixelBox Bounds(const RectF& dst) const;
    void DrawAll();
    // Draws again where the frames differ; false when this frame is better drawn whole.
    bool DrawChanges();
    void Draw(const DrawNote& note);

    Renderer& r_;
    Frame now_, last_;
    bool noting_ = false;
    bool replaying_ = false;
    bool lastValid_ = false;
    // While the changes are drawn, the pixels drawn again: pixman's draws take it from the
    // target images' clip, the compositor's quads from here.
    pixman_region32* replayRegion_ = nullptr;
};

}  // namespace eng

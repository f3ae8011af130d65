// A panel groups the widgets below it (up to the next panel): it orders them as a unit by
// its depth, multiplies their alpha (and that of nested panels) and may clip them to a
// rectangle whose centre, size and offset can change at run time (scroll views move the
// panel and counter-move the clip offset so the visible window stays put).
#pragma once

#include <cstdint>
#include <optional>

#include "engine/Component.h"
#include "engine/Math.h"

namespace eng::ui {

class Panel : public Component {
public:
    Panel();

    float depth = 0.f;
    float alpha = 1.f;
    bool clipping = false;
    Vec2 clipCenter;          // local units
    Vec2 clipSize{100, 100};  // local units
    Vec2 clipOffset;          // added to the centre

    float Depth() const { return depth; }
    void SetDepth(float d) { depth = d; }
    float Alpha() const { return alpha; }
    void SetAlpha(float a) { alpha = a; }
    void SetClipRegion(Vec2 center, Vec2 size) {
        clipCenter = center;
        clipSize = size;
    }
    Vec2 ClipOffset() const { return clipOffset; }
    void SetClipOffset(Vec2 o) { clipOffset = o; }

    // This panel's alpha times every panel above it.
    float FinalAlpha() const;
    Panel* ParentPanel() const;
    // Clip rectangle in world units (axis-aligned; panels are not rotated), if clipping.
    std::optional<std::pair<Vec3, Vec3>> WorldClip() const;
    uint64_t CreationOrder() const { return order_; }

    static void DescribeProperties(PropertyTable& t);

private:
    uint64_t order_;
};

}  // namespace eng::ui

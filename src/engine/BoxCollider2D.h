// An axis-aligned box in its object's local space (so it turns and scales with the object),
// for point-overlap and ray queries. Size and centre may change at run time.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace eng {

class BoxCollider2D : public Component {
public:
    Vec2 size{100.f, 100.f};
    Vec2 center;  // offset from the object's origin, local units

    Vec2 Size() const { return size; }
    void SetSize(Vec2 s) { size = s; }
    Vec2 Center() const { return center; }
    void SetCenter(Vec2 c) { center = c; }

    bool OverlapPoint(Vec2 world) const;
    // The box's centre in world space.
    Vec3 WorldCenter() const;

    static void DescribeProperties(PropertyTable& t);
};

}  // namespace eng

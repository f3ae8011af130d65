#include "engine/BoxCollider2D.h"

#include <cmath>

#include "engine/Properties.h"

namespace eng {

bool BoxCollider2D::OverlapPoint(Vec2 world) const {
    if (!gameObject()) return false;
    Vec3 local = gameObject()->InverseTransformPoint(Vec3(world));
    return std::fabs(local.x - center.x) <= size.x / 2.f && std::fabs(local.y - center.y) <= size.y / 2.f;
}

Vec3 BoxCollider2D::WorldCenter() const {
    return gameObject() ? gameObject()->TransformPoint(Vec3(center)) : Vec3(center);
}

void BoxCollider2D::ReadLayout(const Properties& props) {
    props.Read("size", size);
    props.Read("center", center);
    if (size.x < 0 || size.y < 0) props.Fail("size", "a size cannot be negative");
}

}  // namespace eng

/*
 * Tests points by carrying them into the object's local space, where the box stays axis-aligned
 * however the object is turned or scaled, and refuses negative sizes read from a layout.
 */
#include "engine/BoxCollider2D.h"

#include <cmath>

#include "engine/PropertyTable.h"

namespace eng {

bool BoxCollider2D::OverlapPoint(Vec2 world) const {
    if (!gameObject()) return false;
    Vec3 local = gameObject()->InverseTransformPoint(Vec3(world));
    // Edges count as inside: with width 100 and centre 0, a local x of 50 hits and 51 misses.
    return std::fabs(local.x - center.x) <= size.x / 2.f &&
           std::fabs(local.y - center.y) <= size.y / 2.f;
}

Vec3 BoxCollider2D::WorldCenter() const {
    return gameObject() ? gameObject()->TransformPoint(Vec3(center)) : Vec3(center);
}

void BoxCollider2D::DescribeProperties(PropertyTable& t) {
    t.Value("size", &BoxCollider2D::size,
            [](const nlohmann::json& v, Vec2& out) -> std::optional<std::string> {
                if (auto err = FromLayout(v, out)) return err;
                if (out.x < 0 || out.y < 0) return "a size cannot be negative";
                return std::nullopt;
            });
    t.Value("center", &BoxCollider2D::center);
}

}  // namespace eng

/*
 * Answers point, ray and pick queries by testing the enabled boxes one after another in visiting
 * order. The box itself tests points; rays are intersected with it in its local space, where its
 * sides line up with the axes. Picking uses both.
 */
#include "engine/Physics2D.h"

#include <algorithm>
#include <cmath>

#include "engine/BoxCollider2D.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"

namespace eng {

namespace {
template <class F>
void ForEachCollider(F&& f) {
    detail::VisitActiveComponents([&](Component* c) {
        if (auto* box = dynamic_cast<BoxCollider2D*>(c); box && box->Enabled()) f(box);
        return false;
    });
}

// Entry parameter of the ray origin + t * dir into the box, in the box's local space.
bool RayBox(const BoxCollider2D& box, Vec2 origin, Vec2 dir, float& tHit) {
    const GameObject& o = box.Owner();
    // Transforming two points instead of the direction keeps t the same in both spaces, so with a
    // unit dir the result is a world distance even for a scaled box.
    Vec3 a = o.InverseTransformPoint(Vec3(origin));
    Vec3 b = o.InverseTransformPoint(Vec3(origin + dir));
    float lo[2] = {box.center.x - box.size.x / 2.f, box.center.y - box.size.y / 2.f};
    float hi[2] = {box.center.x + box.size.x / 2.f, box.center.y + box.size.y / 2.f};
    float p[2] = {a.x, a.y};
    float d[2] = {b.x - a.x, b.y - a.y};
    // Starting at 0 ignores boxes behind the origin and gives 0 for an origin inside.
    float tmin = 0.f, tmax = std::numeric_limits<float>::infinity();
    for (int i = 0; i < 2; ++i) {
        // Parallel to this pair of sides: no division, the origin must already lie between them,
        // edges included.
        if (d[i] == 0.f) {
            if (p[i] < lo[i] || p[i] > hi[i]) return false;
            continue;
        }
        // Example: sides at -1 and 1, p = -3, d = 1 give t from 2 to 4. The ray hits if the ranges
        // of both axes overlap.
        float t1 = (lo[i] - p[i]) / d[i], t2 = (hi[i] - p[i]) / d[i];
        if (t1 > t2) std::swap(t1, t2);
        tmin = std::max(tmin, t1);
        tmax = std::min(tmax, t2);
        if (tmin > tmax) return false;
    }
    tHit = tmin;
    return true;
}
}  // namespace

BoxCollider2D* Physics2D::OverlapPoint(Vec2 world) {
    BoxCollider2D* hit = nullptr;
    ForEachCollider([&](BoxCollider2D* box) {
        if (box->OverlapPoint(world)) hit = box;  // the latest wins: it draws on top
    });
    return hit;
}

std::vector<BoxCollider2D*> Physics2D::OverlapPointAll(Vec2 world) {
    std::vector<BoxCollider2D*> all;
    ForEachCollider([&](BoxCollider2D* box) {
        if (box->OverlapPoint(world)) all.push_back(box);
    });
    return all;
}

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance) {
    RaycastHit2D best;
    float len = direction.Length();
    ForEachCollider([&](BoxCollider2D* box) {
        float t = 0.f;
        // A zero direction can't be normalised, so the query becomes a point test with distance 0.
        if (len == 0.f) {
            if (!box->OverlapPoint(origin)) return;
        } else if (!RayBox(*box, origin, direction / len, t)) {
            return;
        }
        if (t > distance) return;
        // With <= a later box replaces an earlier one at the same distance.
        if (!best.collider || t <= best.distance) {
            best.collider = box;
            best.distance = t;
            best.point = len == 0.f ? origin : origin + direction / len * t;
        }
    });
    return best;
}

GameObject* Physics2D::PickObject(const Camera& camera, Vec2 screen) {
    Vec2 world = camera.ScreenToWorldPoint(screen).XY();
    // Without this check the upward ray could pick an object above an empty point.
    if (!OverlapPoint(world)) return nullptr;
    RaycastHit2D hit = Raycast(world, {0.f, 1.f});
    return hit ? hit.collider->gameObject() : nullptr;
}

}  // namespace eng

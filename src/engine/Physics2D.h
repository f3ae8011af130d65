// 2D queries over the enabled BoxCollider2Ds of active objects in the loaded scenes.
// Ties (several colliders at the same distance) go to the one latest in hierarchy order,
// which draws on top.
#pragma once

#include <limits>
#include <vector>

#include "engine/Math.h"

namespace eng {

class BoxCollider2D;
class Camera;
class GameObject;

struct RaycastHit2D {
    BoxCollider2D* collider = nullptr;
    Vec2 point;
    float distance = 0.f;
    explicit operator bool() const { return collider != nullptr; }
};

class Physics2D {
public:
    static BoxCollider2D* OverlapPoint(Vec2 world);
    static std::vector<BoxCollider2D*> OverlapPointAll(Vec2 world);
    // A ray from origin along direction; a collider containing the origin is hit at once.
    static RaycastHit2D Raycast(Vec2 origin, Vec2 direction,
                                float distance = std::numeric_limits<float>::infinity());
    // The object under a screen point seen through camera: none when no collider overlaps
    // the world point, else the object of the collider a ray from it upward hits.
    static GameObject* PickObject(const Camera& camera, Vec2 screen);
};

}  // namespace eng

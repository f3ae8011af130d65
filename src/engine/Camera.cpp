/*
 * Converts between virtual-screen pixels and world units with one scale and one origin, the
 * camera's position at the middle of the screen. The two conversions undo each other in x and y,
 * so they must change together. Camera rotation is not taken into account.
 */
#include "engine/Camera.h"

#include "engine/BoxCollider2D.h"
#include "engine/Display.h"
#include "engine/GameObject.h"
#include "engine/PropertyTable.h"

namespace eng {

// With a virtual height of 1080 and orthographicSize 5, half is 540 and the result is 108. At size
// 0 or below, half is divided by itself and gives 1.
float Camera::PixelsPerUnit() const {
    float half = Display::VirtualSize().y / 2.f;
    float size = orthographicSize > 0.f ? orthographicSize : half;
    return half / size;
}

Vec3 Camera::ScreenToWorldPoint(Vec2 screen) const {
    Vec2 size = Display::VirtualSize();
    float unitsPerPixel = 1.f / PixelsPerUnit();
    Vec3 origin = gameObject() ? gameObject()->Position() : Vec3{};
    return {origin.x + (screen.x - size.x / 2.f) * unitsPerPixel,
            origin.y + (screen.y - size.y / 2.f) * unitsPerPixel, 0.f};
}

Vec2 Camera::WorldToScreenPoint(Vec3 world) const {
    Vec2 size = Display::VirtualSize();
    float ppu = PixelsPerUnit();
    Vec3 origin = gameObject() ? gameObject()->Position() : Vec3{};
    return {(world.x - origin.x) * ppu + size.x / 2.f, (world.y - origin.y) * ppu + size.y / 2.f};
}

Camera* Camera::Main() {
    Camera* first = nullptr;
    Camera* tagged = nullptr;
    detail::VisitActiveComponents([&](Component* c) {
        auto* cam = dynamic_cast<Camera*>(c);
        if (!cam || !cam->Enabled()) return false;
        // Kept only as the fallback while the search for a tagged camera goes on.
        if (!first) first = cam;
        if (cam->Owner().CompareTag("MainCamera")) tagged = cam;
        return tagged != nullptr;
    });
    return tagged ? tagged : first;
}

void Camera::DescribeProperties(PropertyTable& t) {
    t.Value("orthographicSize", &Camera::orthographicSize);
    t.Value("depth", &Camera::depth);
}

Vec2 Camera::ScreenPointOf(const GameObject& object) {
    Vec3 world = object.Position();
    if (auto* box = object.GetComponent<BoxCollider2D>()) world = box->WorldCenter();
    const Camera* camera = nullptr;
    // Each step up searches that object's children as well, so a camera in a neighbouring branch
    // under a shared parent is found before one higher up.
    for (const GameObject* o = &object; o && !camera; o = o->Parent())
        camera = o->GetComponentInChildren<Camera>();
    if (!camera) camera = Main();
    if (camera) return camera->WorldToScreenPoint(world);
    const Vec2 size = Display::VirtualSize();
    return {world.x + size.x / 2, world.y + size.y / 2};
}

}  // namespace eng

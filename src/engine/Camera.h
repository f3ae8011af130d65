// A minimal orthographic camera: the virtual screen (bottom-left origin, pixels) maps onto
// the world around the camera's position, orthographicSize world units from the centre to
// the top edge. The renderer extends drawing; hit tests use only these conversions.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace eng {

class Camera : public Component {
public:
    // Half the visible height in world units; 0 means half the virtual height, one world
    // unit per virtual pixel.
    float orthographicSize = 0.f;
    // Higher depths draw later.
    float depth = 0.f;

    Vec3 ScreenToWorldPoint(Vec2 screen) const;
    Vec2 WorldToScreenPoint(Vec3 world) const;
    // Virtual pixels per world unit.
    float PixelsPerUnit() const;

    // The first enabled camera tagged "MainCamera", else the first enabled camera.
    static Camera* Main();
    // Where a player touches the object: its collider's centre (else its position) in
    // virtual-screen pixels, through the nearest camera above it (else the main camera, else
    // world units taken as pixels around the screen's centre).
    static Vec2 ScreenPointOf(const GameObject& object);

    static void DescribeProperties(PropertyTable& t);
};

}  // namespace eng

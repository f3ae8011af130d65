// A turn of an object about its horizontal axis, as a card flips. The 2D transform has no
// such axis, so the turn is drawn as the projection seen face-on: the object's height
// squashed by the cosine of the angle, its width untouched. The unturned vertical scale is
// taken from the object whenever the turn stands at 0, so zooms set between flips hold.
#pragma once

#include "engine/Component.h"

namespace eng::ui {

class HorizontalTurn : public Component {
public:
    // Degrees about the horizontal axis; 90 and -90 draw the object edge-on (no height).
    void SetAngle(float degrees);
    float Angle() const { return angle_; }
    // The vertical scale the object has when unturned.
    float UnturnedScaleY() const { return unturnedY_; }

private:
    float angle_ = 0.f;
    float unturnedY_ = 1.f;
};

}  // namespace eng::ui

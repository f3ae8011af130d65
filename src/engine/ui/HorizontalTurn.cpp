#include "engine/ui/HorizontalTurn.h"

#include <cmath>
#include <numbers>

#include "engine/GameObject.h"

namespace eng::ui {

void HorizontalTurn::SetAngle(float degrees) {
    GameObject& owner = Owner();
    Vec3 scale = owner.LocalScale();
    if (angle_ == 0.f) unturnedY_ = scale.y;
    angle_ = degrees;
    // At exactly a quarter turn cos gives a tiny residue; edge-on draws nothing.
    const float c =
        std::abs(degrees) >= 90.f ? 0.f : std::cos(degrees * std::numbers::pi_v<float> / 180.f);
    scale.y = unturnedY_ * c;
    owner.SetLocalScale(scale);
}

}  // namespace eng::ui

// Touches a benchmark pushes into the client from its frame-start hook, as a player's finger
// would: where an object stands on the screen, and a drag spread over frames. No harness
// runs in the child client, so these stand in for the test harness's own helpers.
#pragma once

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"

namespace qelbench {

// Where a player touches the object, in virtual-screen pixels.
inline eng::Vec2 ScreenPointOf(const eng::GameObject& object) {
    return eng::Camera::ScreenPointOf(object);
}

// A drag of `delta` over `steps` frames from `from`, then `rest` frames without a finger (the
// list's fling and spring), then again the other way. Step() pushes this frame's event.
class Swipe {
public:
    Swipe(eng::Vec2 from, eng::Vec2 delta, int steps = 12, int rest = 18)
        : from_(from), delta_(delta), steps_(steps), rest_(rest) {}
    void Step() {
        const int period = steps_ + 2 + rest_;
        const int at = frame_ % period;
        const float sign = (frame_ / period) % 2 == 0 ? 1.f : -1.f;
        const eng::Vec2 delta{delta_.x * sign, delta_.y * sign};
        ++frame_;
        if (at == 0) {
            eng::Input::Push(eng::InputEvent::Down(0, from_));
        } else if (at <= steps_) {
            const float t = static_cast<float>(at) / static_cast<float>(steps_);
            eng::Input::Push(
                eng::InputEvent::Move(0, {from_.x + delta.x * t, from_.y + delta.y * t}));
        } else if (at == steps_ + 1) {
            eng::Input::Push(eng::InputEvent::Up(0, {from_.x + delta.x, from_.y + delta.y}));
        }
    }

private:
    eng::Vec2 from_, delta_;
    int steps_, rest_;
    int frame_ = 0;
};

}  // namespace qelbench

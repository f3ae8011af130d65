/*
 * Cycles a label's colour by running three looping, interpolating animations, one per colour
 * channel, over the same list. They get the same frame lengths and the same elapsed time, which
 * keeps the channels in step.
 */
#include "ui/boxcell/BoxLevelColorCycle.h"

namespace Qel::UI {

void BoxLevelColorCycle::SetAnimation(const std::vector<eng::Color>& colors, int frame) {
    if (colors.empty()) return;
    // The frame count is fixed when an animation is built, so a list of another length needs new
    // ones; the same length just refills them.
    if (colors.size() != _animationCount) {
        const auto count = static_cast<uint32_t>(colors.size());
        _red = std::make_unique<AnimationProc>(count, true, true, 0);
        _green = std::make_unique<AnimationProc>(count, true, true, 0);
        _blue = std::make_unique<AnimationProc>(count, true, true, 0);
        _animationCount = colors.size();
    }
    const auto channel = [&](AnimationProc& anim, float eng::Color::*c) {
        anim.Reset();
        anim.Resume();
        for (size_t i = 0; i < colors.size(); ++i)
            anim.SetFrame(static_cast<int32_t>(i), colors[i].*c, frame);
        anim.SetForward();
    };
    channel(*_red, &eng::Color::r);
    channel(*_green, &eng::Color::g);
    channel(*_blue, &eng::Color::b);
    _isSet = true;
}

// Does nothing before the first SetAnimation, when the three animations do not exist yet. Alpha is
// written as 1 on each step.
void BoxLevelColorCycle::Process(float elapsedTime) {
    if (!_isSet || _isPause) return;
    _red->Process(elapsedTime);
    _green->Process(elapsedTime);
    _blue->Process(elapsedTime);
    if (auto* label = _textLabel.Get())
        label->SetColor({_red->GetNowValue(), _green->GetNowValue(), _blue->GetNowValue(), 1.f});
}

}  // namespace Qel::UI

/*
 * Cycles a label's colour with one keyframe track per channel. Initialize names the label,
 * SetAnimation fills the tracks and sets them going, and Process steps all three together and
 * paints the result.
 */
#include "ui/TextColorAnimation.h"

#include "engine/ui/Label.h"
#include "ui/anim/AnimationProc.h"

namespace Qel {

TextColorAnimation::TextColorAnimation() = default;
TextColorAnimation::~TextColorAnimation() = default;

// Also stops any cycling until the next SetAnimation; the tracks themselves are kept for reuse.
void TextColorAnimation::Initialize(eng::ui::Label* textLabel) {
    _textLabel = textLabel;
    _isSet = false;
}

void TextColorAnimation::InitializeAnimationProc(const std::vector<eng::Color>& colors) {
    const auto n = static_cast<uint32_t>(colors.size());
    for (auto* track : {&_redAnimationProc, &_greenAnimationProc, &_blueAnimationProc}) {
        *track = std::make_unique<AnimationProc>(n, true, true, 0);
        (*track)->Suspend();
    }
    _animationCount = colors.size();
}

void TextColorAnimation::SetAnimation(const std::vector<eng::Color>& colors, int frame) {
    // No colours, nothing to cycle through: the label keeps its colour.
    if (colors.empty()) return;
    // Going from three colours to three others refills the existing tracks; going to four builds
    // new ones.
    if (colors.size() != _animationCount || !_redAnimationProc) InitializeAnimationProc(colors);
    auto arm = [&](AnimationProc& track, float eng::Color::*channel) {
        track.Reset();
        track.Resume();
        for (size_t i = 0; i < colors.size(); ++i)
            track.SetFrame(static_cast<int32_t>(i), colors[i].*channel, frame);
        track.SetForward();
    };
    arm(*_redAnimationProc, &eng::Color::r);
    arm(*_greenAnimationProc, &eng::Color::g);
    arm(*_blueAnimationProc, &eng::Color::b);
    _isSet = true;
}

void TextColorAnimation::Process(float elapsedTime) {
    // _isSet also guards the track pointers, which are null until the first SetAnimation with
    // colours.
    if (!_isSet || _isPause) return;
    _redAnimationProc->Process(elapsedTime);
    _greenAnimationProc->Process(elapsedTime);
    _blueAnimationProc->Process(elapsedTime);
    // The tracks advance even when the label is gone. Alpha is fixed at 1, whatever the colours in
    // the list had.
    if (eng::ui::Label* label = _textLabel.Get())
        label->SetColor({_redAnimationProc->GetNowValue(), _greenAnimationProc->GetNowValue(),
                         _blueAnimationProc->GetNowValue(), 1.f});
}

}  // namespace Qel

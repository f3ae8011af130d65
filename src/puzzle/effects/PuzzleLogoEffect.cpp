#include "puzzle/effects/PuzzleLogoEffect.h"

#include <utility>

namespace Qel::Puzzle {

void PuzzleLogoEffect::Initialize(std::string name) {
    name_ = std::move(name);
    Stop();
}

void PuzzleLogoEffect::Begin(int interval, bool fadeOut, bool autoFade) {
    showing_ = true;
    fadeOut_ = fadeOut;
    interval_ = interval;
    fading_ = false;
    if (autoFade) SetAutoFadeOut();
}

void PuzzleLogoEffect::Stop() {
    showing_ = fading_ = false;
    left_ = 0;
}

void PuzzleLogoEffect::SetAutoFadeOut() {
    if (!showing_ || fading_) return;
    fading_ = true;
    left_ = interval_;
}

void PuzzleLogoEffect::Process() {
    if (!showing_ || !fading_) return;
    if (left_ > 0) --left_;
    if (left_ == 0) showing_ = false;
}

}  // namespace Qel::Puzzle

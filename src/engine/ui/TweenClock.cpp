/*
 * Moves a linear factor between 0 and 1 by elapsed time; the curve only shapes the value read out.
 * Step uses up the delay, moves the factor in the current direction, then lets the style settle
 * what happens at the ends. Once a run has finished, Step does nothing until Reset, Play or a
 * reversal.
 */
#include "engine/ui/TweenClock.h"

#include <algorithm>
#include <cmath>

namespace eng {

float ApplyCurve(TweenCurve curve, float t) {
    t = std::clamp(t, 0.f, 1.f);
    switch (curve) {
        case TweenCurve::Linear:
            return t;
        case TweenCurve::EaseIn:
            return t * t;
        case TweenCurve::EaseOut:
            return 1.f - (1.f - t) * (1.f - t);
        case TweenCurve::EaseInOut:
            return t < 0.5f ? 2.f * t * t : 1.f - 2.f * (1.f - t) * (1.f - t);
    }
    return t;
}

void TweenClock::SetFactor(float f) {
    factor_ = std::clamp(f, 0.f, 1.f);
}

void TweenClock::Reset() {
    factor_ = forward_ ? 0.f : 1.f;
    delayLeft_ = delay;
    finished_ = false;
}

void TweenClock::Play(bool forward) {
    forward_ = forward;
    finished_ = false;
}

bool TweenClock::Step(float seconds) {
    if (finished_) return false;
    // Armed on the first step, so a delay set after construction still counts.
    if (delayLeft_ < 0.f) delayLeft_ = delay;
    if (delayLeft_ > 0.f) {
        delayLeft_ -= seconds;
        // Frame steps do not sum exactly; a hair of delay left is none.
        if (delayLeft_ > 1e-5f) return false;
        // Time beyond the delay moves the factor: 0.1 s left and a 0.25 s step give 0.15 s.
        seconds = std::max(0.f, -delayLeft_);
        delayLeft_ = 0.f;
    }
    float amount = duration > 0.f ? seconds / duration : 1e9f;
    factor_ += forward_ ? amount : -amount;
    if (std::fabs(factor_ - 1.f) < 1e-5f) factor_ = 1.f;
    if (std::fabs(factor_) < 1e-5f) factor_ = 0.f;
    switch (style) {
        case TweenStyle::Once:
            if (forward_ ? factor_ >= 1.f : factor_ <= 0.f) {
                factor_ = std::clamp(factor_, 0.f, 1.f);
                finished_ = true;
                return true;
            }
            break;
        case TweenStyle::Loop:
            if (duration <= 0.f) {
                factor_ = forward_ ? 1.f : 0.f;
            } else if (factor_ > 1.f || factor_ < 0.f) {
                // 1.25 wraps to 0.25 and -0.25 to 0.75, while exactly 1 stays.
                factor_ -= std::floor(factor_);
            }
            break;
        case TweenStyle::PingPong:
            if (duration <= 0.f) {
                // Without this clamp the loop below would not end: near 1e9 a float is too coarse
                // to register the 2.
                factor_ = std::clamp(factor_, 0.f, 1.f);
                forward_ = !forward_;
            }
            while (factor_ > 1.f || factor_ < 0.f) {
                // Each fold turns the direction: 1.25 going forward becomes 0.75 going back.
                factor_ = factor_ > 1.f ? 2.f - factor_ : -factor_;
                forward_ = !forward_;
            }
            break;
    }
    return false;
}

}  // namespace eng

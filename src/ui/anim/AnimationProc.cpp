/*
 * Computes the value between a segment's start and target for a given rate, in float and in 32-bit
 * integer form. The integer forms share Offset, which scales the distance in float and then cuts
 * it to a whole number.
 */
#include "ui/anim/AnimationProc.h"

namespace Qel {

void AnimationProc::GetLinerInterpolate(float rate, float& value) {
    value = mStartValue + (mTargetValue - mStartValue) * rate;
}

void AnimationProc::GetEaseInInterpolate(float rate, float& value) {
    value = (mTargetValue - mStartValue) * Pow(rate, static_cast<float>(2 * PARAM)) + mStartValue;
}

// The exponent is -2 * PARAM, so it is positive for a negative PARAM, the reverse of ease-in.
void AnimationProc::GetEaseOutInterpolate(float rate, float& value) {
    value = mStartValue +
            (mTargetValue - mStartValue) * (1.f - Pow(1.f - rate, static_cast<float>(-2 * PARAM)));
}

namespace {
// The cut is towards zero, so the result stays on the start's side: from 10 to 0 at 0.25 the step
// is -2.5, cut to -2, giving 8.
int32_t Offset(int32_t s, int32_t t, float factor) {
    return s + static_cast<int32_t>(static_cast<float>(t - s) * factor);
}
}  // namespace

void IntAnimationBase::GetLinerInterpolate(float rate, int32_t& value) {
    value = Offset(mStartValue, mTargetValue, rate);
}

void IntAnimationBase::GetEaseInInterpolate(float rate, int32_t& value) {
    value = Offset(mStartValue, mTargetValue, Pow(rate, static_cast<float>(2 * PARAM)));
}

void IntAnimationBase::GetEaseOutInterpolate(float rate, int32_t& value) {
    value =
        Offset(mStartValue, mTargetValue, 1.f - Pow(1.f - rate, static_cast<float>(-2 * PARAM)));
}

}  // namespace Qel

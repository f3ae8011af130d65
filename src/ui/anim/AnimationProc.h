// The concrete keyframe animations: float (AnimationProc, with the picture-sequence forms
// that do not interpolate) and 32-bit integer (IntAnimationBase and its forms).
#pragma once

#include <cstdint>

#include "ui/anim/AnimationBase.h"

namespace Qel {

// Supplies the float arithmetic for the three interpolation forms. Used directly, it leaves both
// interpolation and looping to the caller, while the picture-sequence classes derived from it fix
// the first.
class AnimationProc : public AnimationBase<float> {
public:
    AnimationProc(uint32_t inFRAME_COUNT, bool inIS_LERP, bool inIS_LOOP, int32_t inPARAM)
        : AnimationBase<float>(inFRAME_COUNT, inIS_LERP, inIS_LOOP, inPARAM) {}

protected:
    void GetLinerInterpolate(float rate, float& value) override;
    void GetEaseInInterpolate(float rate, float& value) override;
    void GetEaseOutInterpolate(float rate, float& value) override;
};

// Frame indices of picture sequences: the value jumps at segment ends.
class ImageAnimation : public AnimationProc {
public:
    ImageAnimation(uint32_t inFRAME_COUNT, bool inIS_LOOP, int32_t inPARAM)
        : AnimationProc(inFRAME_COUNT, false, inIS_LOOP, inPARAM) {}
};

// Built exactly like ImageAnimation, with interpolation off; it differs in type alone.
class EffectAnimation : public AnimationProc {
public:
    EffectAnimation(uint32_t inFRAME_COUNT, bool inIS_LOOP, int32_t inPARAM)
        : AnimationProc(inFRAME_COUNT, false, inIS_LOOP, inPARAM) {}
};

// The integer counterpart of AnimationProc: its overrides yield whole numbers, so a slow change
// over a short distance moves in visible steps.
class IntAnimationBase : public AnimationBase<int32_t> {
public:
    IntAnimationBase(uint32_t inFRAME_COUNT, bool inIS_LERP, bool inIS_LOOP, int32_t inPARAM)
        : AnimationBase<int32_t>(inFRAME_COUNT, inIS_LERP, inIS_LOOP, inPARAM) {}

protected:
    void GetLinerInterpolate(float rate, int32_t& value) override;
    void GetEaseInInterpolate(float rate, int32_t& value) override;
    void GetEaseOutInterpolate(float rate, int32_t& value) override;
};

// Interpolation is fixed on, so the value passes through the whole numbers between two frames.
class IntAnimation : public IntAnimationBase {
public:
    IntAnimation(uint32_t inFRAME_COUNT, bool inIS_LOOP, int32_t inPARAM)
        : IntAnimationBase(inFRAME_COUNT, true, inIS_LOOP, inPARAM) {}
};

// Interpolation is fixed off, so the integer holds a frame's value instead of sliding through
// numbers that belong to no frame.
class UVAnimation : public IntAnimationBase {
public:
    UVAnimation(uint32_t inFRAME_COUNT, bool inIS_LOOP, int32_t inPARAM)
        : IntAnimationBase(inFRAME_COUNT, false, inIS_LOOP, inPARAM) {}
};

}  // namespace Qel

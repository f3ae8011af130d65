// The keyframe animation engine every moving thing on screen uses: a fixed number of
// keyframes of one value, stepped by its owner one frame at a time or by elapsed
// milliseconds, with linear and power-curve segments, loop, reverse and suspend.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/Log.h"

namespace Qel {

class IAnimationBase {
public:
    static constexpr int32_t ANGLE_FORWARD = 1;
    static constexpr int32_t ANGLE_REVERSE = -1;
    static constexpr int32_t PARAM_UNSET = -99999999;
    enum class Param : int32_t { PARAM_UNSET = -99999999 };

    virtual ~IAnimationBase() = default;
    // Re-arms in the current direction.
    virtual void Reset() {}
    virtual bool IsEndAnimation() const { return false; }
    // One frame.
    virtual void Process() {}
    virtual void SetReverse() {}
    virtual void SetForward() {}
    virtual void Suspend() {}
    virtual void Resume() {}
};

template <class T>
class IAnimation : public IAnimationBase {
public:
    // Stores a keyframe; PARAM_UNSET takes the animation's current curve.
    virtual void SetFrame(int32_t /*inFrameIndex*/, T /*inValue*/, int32_t /*inWaitFrameCount*/,
                          int32_t /*inPARAM*/ = PARAM_UNSET, std::string /*inSEName*/ = {}) {}
};

template <class T>
class AnimationBase : public IAnimation<T> {
public:
    using IAnimationBase::ANGLE_FORWARD;
    using IAnimationBase::ANGLE_REVERSE;
    using IAnimationBase::PARAM_UNSET;

    struct AnimFrame {
        T mValue{};
        int32_t mWaitFrameCount = 0;
        int32_t PARAM = 0;
        std::string mSeName;
    };

    AnimationBase(uint32_t inFRAME_COUNT, bool inIS_LERP, bool inIS_LOOP, int32_t inPARAM)
        : FRAME_COUNT(inFRAME_COUNT),
          IS_LOOP(inIS_LOOP),
          // "Unset" is meaningful for a keyframe only; as the curve itself it would be an
          // exponent of 10^8, so it reads as linear.
          PARAM(inPARAM == PARAM_UNSET ? 0 : inPARAM),
          IS_LERP(inIS_LERP),
          mFrames(inFRAME_COUNT) {}
    ~AnimationBase() override = default;

    void SetFrame(int32_t inFrameIndex, T inValue, int32_t inWaitFrameCount,
                  int32_t inPARAM = PARAM_UNSET, std::string inSEName = {}) override {
        if (inFrameIndex < 0 || static_cast<uint32_t>(inFrameIndex) >= FRAME_COUNT) {
            eng::Log::Warning("AnimationBase: keyframe " + std::to_string(inFrameIndex) +
                              " outside 0.." + std::to_string(static_cast<int>(FRAME_COUNT) - 1));
            return;
        }
        AnimFrame& f = mFrames[static_cast<size_t>(inFrameIndex)];
        f.mValue = inValue;
        f.mWaitFrameCount = inWaitFrameCount;
        f.PARAM = inPARAM == PARAM_UNSET ? PARAM : inPARAM;
        f.mSeName = std::move(inSEName);
        if (inFrameIndex == 1) mTargetValue = inValue;
        if (inFrameIndex == 0) {
            mStartValue = mNowValue = mTargetValue = inValue;
            mTargetFrameCount = inWaitFrameCount;
        }
    }

    void Reset() override {
        if (FRAME_COUNT <= 1) return;
        if (mAngle == ANGLE_FORWARD)
            SetForward();
        else
            SetReverse();
    }
    void SetForward() override {
        if (FRAME_COUNT == 0) return;
        Arm(0, FRAME_COUNT > 1 ? 1 : 0, ANGLE_FORWARD);
    }
    void SetReverse() override {
        if (FRAME_COUNT == 0) return;
        const int32_t last = static_cast<int32_t>(FRAME_COUNT) - 1;
        Arm(last, last > 0 ? last - 1 : 0, ANGLE_REVERSE);
    }
    void Suspend() override { mIsSuspend = true; }
    void Resume() override { mIsSuspend = false; }
    // The common two-key run: from, held for frames, then to; played forward from the start.
    void PlayTwoKeys(T from, int32_t frames, T to) {
        SetFrame(0, from, frames);
        SetFrame(1, to, 0);
        SetForward();
        Resume();
    }

    bool IsEndAnimation() const override {
        if (mAngle == ANGLE_FORWARD) return mIndex >= static_cast<int32_t>(FRAME_COUNT);
        return mIndex < 0;
    }

    void Process() override {
        if (FRAME_COUNT == 1 || mIsSuspend) return;
        if (IsEndAnimation()) {
            if (IS_LOOP) Reset();
            return;
        }
        ++mFrameCount;
        if (IS_LERP) Interpolate();
        if (mFrameCount >= CurrentWait()) AdvanceSegment();
    }

    // Counts one frame per mFrameInterval milliseconds of accumulated time; at most one
    // segment ends per call and the remainder is dropped at every segment end.
    virtual void Process(float elapsedTime) {
        if (mIsSuspend) return;
        if (IsEndAnimation()) {
            if (IS_LOOP) Reset();
            return;
        }
        mAnimateElapsedTime += elapsedTime;
        if (mAnimateElapsedTime >= mFrameInterval && CurrentWait() > 0) {
            const int32_t n = static_cast<int32_t>(mAnimateElapsedTime / mFrameInterval);
            mAnimateElapsedTime -= mFrameInterval * static_cast<float>(n);
            if (n != 0) mFrameCount += n;
        }
        if (IS_LERP) Interpolate();
        if (mFrameCount >= CurrentWait()) {
            mAnimateElapsedTime = 0.f;
            AdvanceSegment();
        }
    }

    T GetNowValue() const { return mNowValue; }
    bool IsForward() const { return mAngle == ANGLE_FORWARD; }
    bool IsSuspend() const { return mIsSuspend; }
    bool IsFirstFrame() const { return mIndex == 0 && mFrameCount == 0; }
    int32_t GetFrameIndex() const { return mIndex; }
    void SetFrameIndex(int32_t index) { mIndex = index; }
    int32_t GetFrameCount() const { return mFrameCount; }
    void SetFrameCount(int32_t frame) { mFrameCount = frame; }
    uint32_t GetKeyframeCount() const { return FRAME_COUNT; }
    bool IsLoop() const { return IS_LOOP; }
    // Effects reused for one-shot and looping plays switch here instead of being remade.
    void SetLoop(bool loop) { IS_LOOP = loop; }
    int32_t GetParam() const { return PARAM; }

    // Whole exponents by repeated multiplication; a fractional one rounds up.
    static float Pow(float inA, float inNum) {
        if (inNum == 0.f) return 1.f;
        if (inNum <= 1.f) return inA;
        float r = inA;
        for (float k = 1.f; k < inNum; k += 1.f) r *= inA;
        return r;
    }

protected:
    virtual void GetLinerInterpolate(float /*rate*/, T& /*value*/) {}
    virtual void GetEaseInInterpolate(float /*rate*/, T& /*value*/) {}
    virtual void GetEaseOutInterpolate(float /*rate*/, T& /*value*/) {}

    const uint32_t FRAME_COUNT;
    bool IS_LOOP;
    int32_t PARAM;
    const bool IS_LERP;
    std::vector<AnimFrame> mFrames;
    int32_t mIndex = 0;
    int32_t mFrameCount = 0;
    T mStartValue{};
    T mTargetValue{};
    int32_t mTargetFrameCount = 0;
    int32_t mAngle = ANGLE_FORWARD;
    bool mIsSuspend = false;
    T mNowValue{};
    float mFrameInterval = 30.0f;  // libdef::FPS taken as milliseconds
    float mAnimateElapsedTime = 0.f;

private:
    bool InRange(int32_t i) const { return i >= 0 && i < static_cast<int32_t>(FRAME_COUNT); }
    int32_t CurrentWait() const { return mFrames[static_cast<size_t>(mIndex)].mWaitFrameCount; }

    void Arm(int32_t from, int32_t to, int32_t angle) {
        const AnimFrame& f = mFrames[static_cast<size_t>(from)];
        mFrameCount = 0;
        mStartValue = mNowValue = f.mValue;
        mTargetFrameCount = f.mWaitFrameCount;
        PARAM = f.PARAM;
        mTargetValue = mFrames[static_cast<size_t>(to)].mValue;
        mIndex = from;
        mAngle = angle;
    }

    void Interpolate() {
        // A segment of no length is at its end; the segment change sets the target.
        const float rate = mTargetFrameCount > 0 ? static_cast<float>(mFrameCount) /
                                                       static_cast<float>(mTargetFrameCount)
                                                 : 1.f;
        if (PARAM == 0)
            GetLinerInterpolate(rate, mNowValue);
        else if (PARAM > 0)
            GetEaseInInterpolate(rate, mNowValue);
        else
            GetEaseOutInterpolate(rate, mNowValue);
    }

    void AdvanceSegment() {
        mNowValue = mTargetValue;
        mFrameCount = 0;
        mIndex += mAngle;
        if (!InRange(mIndex)) {
            if (!IS_LOOP) return;
            mIndex = mAngle == ANGLE_FORWARD ? 0 : static_cast<int32_t>(FRAME_COUNT) - 1;
        }
        const AnimFrame& f = mFrames[static_cast<size_t>(mIndex)];
        mStartValue = f.mValue;
        mTargetFrameCount = f.mWaitFrameCount;
        PARAM = f.PARAM;
        const int32_t next = mIndex + mAngle;
        if (InRange(next)) {
            mTargetValue = mFrames[static_cast<size_t>(next)].mValue;
        } else if (!IS_LOOP) {
            mIndex += mAngle;  // the final keyframe is reached: ended at once
        } else {
            mTargetValue = mAngle == ANGLE_FORWARD ? mFrames.front().mValue : mFrames.back().mValue;
        }
    }
};

}  // namespace Qel

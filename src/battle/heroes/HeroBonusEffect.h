// A hero bonus's label motion: after a delay it rises off its start point by 100 units over a
// second while fading out in the second half. The owner places its label from the values;
// nothing is drawn here.
#pragma once

#include "engine/Math.h"
#include "ui/anim/AnimationProc.h"

namespace Qel::Battle {

class HeroBonusEffect {
public:
    static constexpr int kSegmentFrames = 15;
    static constexpr float kRise = 100.f;
    static constexpr float kScale = 0.7f;

    HeroBonusEffect();

    // num, dstPos and bTime are the bonus's own data; the motion depends only on srcPos and
    // delay (frames before it starts).
    void Start(int num, eng::Vec2 srcPos, eng::Vec2 dstPos, int delay, bool bTime);
    // elapsedTime in milliseconds.
    void Update(float elapsedTime);
    void Draw() {}
    void Stop();

    bool IsDraw = false;
    float Z = 0.f;

    float X() const { return moveAnimX.GetNowValue(); }
    float Y() const { return moveAnimY.GetNowValue(); }
    float Scale() const { return scaleAnim.GetNowValue(); }
    float Alpha() const { return alphaAnim.GetNowValue(); }
    bool IsDelaying() const { return IsDraw && !delayAnim.IsSuspend(); }

private:
    AnimationProc moveAnimX{3, true, false, 0};
    AnimationProc moveAnimY{3, true, false, 0};
    AnimationProc scaleAnim{3, true, false, 0};
    AnimationProc alphaAnim{3, true, false, 0};
    AnimationProc delayAnim{2, true, false, 0};
};

}  // namespace Qel::Battle

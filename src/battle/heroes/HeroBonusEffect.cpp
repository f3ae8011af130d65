/*
 * Moves a bonus label through key tracks for position, scale and opacity, with one more track for
 * the wait. Start loads the keys and raises IsDraw. Update then spends its calls on the wait until
 * that ends, and afterwards advances the other four tracks together. IsDraw falls once both
 * position tracks have ended, or on Stop.
 */
#include "battle/heroes/HeroBonusEffect.h"

namespace Qel::Battle {

namespace {

void ArmBonusKeys(AnimationProc& anim, float a, float b, float c, int segmentFrames) {
    anim.Resume();
    anim.SetFrame(0, a, segmentFrames);
    anim.SetFrame(1, b, segmentFrames);
    anim.SetFrame(2, c, 0);
    anim.Reset();
}

}  // namespace

HeroBonusEffect::HeroBonusEffect() {
    for (AnimationProc* anim : {&moveAnimX, &moveAnimY, &scaleAnim, &alphaAnim, &delayAnim})
        anim->Suspend();
}

void HeroBonusEffect::Start(int /*num*/, eng::Vec2 srcPos, eng::Vec2 /*dstPos*/, int delay,
                            bool /*bTime*/) {
    IsDraw = true;
    ArmBonusKeys(moveAnimX, srcPos.x, srcPos.x, srcPos.x, kSegmentFrames);
    // A start at y 300 passes 250 and ends at 200.
    ArmBonusKeys(moveAnimY, srcPos.y, srcPos.y - kRise * 0.5f, srcPos.y - kRise, kSegmentFrames);
    ArmBonusKeys(scaleAnim, kScale, kScale, kScale, kSegmentFrames);
    ArmBonusKeys(alphaAnim, 1.f, 1.f, 0.f, kSegmentFrames);
    delayAnim.Resume();
    delayAnim.SetFrame(0, 0.f, delay);
    delayAnim.SetFrame(1, 0.f, 0);
    delayAnim.Reset();
}

void HeroBonusEffect::Update(float elapsedTime) {
    if (!IsDraw) return;
    if (!delayAnim.IsSuspend()) {
        delayAnim.Process(elapsedTime);
        if (delayAnim.IsEndAnimation()) delayAnim.Suspend();
        // The call that ends the delay moves nothing either, so the rise starts on the next
        // Update.
        return;
    }
    for (AnimationProc* anim : {&moveAnimX, &moveAnimY, &scaleAnim, &alphaAnim})
        anim->Process(elapsedTime);
    if (moveAnimX.IsEndAnimation() && moveAnimY.IsEndAnimation()) IsDraw = false;
}

void HeroBonusEffect::Stop() {
    IsDraw = false;
    for (AnimationProc* anim : {&moveAnimX, &moveAnimY, &scaleAnim, &alphaAnim}) anim->Suspend();
}

}  // namespace Qel::Battle

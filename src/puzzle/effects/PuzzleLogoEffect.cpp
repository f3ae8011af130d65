/*
 * Shows a logo sprite by animating its height. Initialize binds the sprite of the same object and
 * hides it, Begin starts the opening, and calls of Process move stat from FadeIn through Disp to
 * FadeOut, after which Hide returns it to None. scaleAnim holds an offset added to ScaleY and
 * serves both opening and closing, while waitAnim times the stand between them.
 */
#include "puzzle/effects/PuzzleLogoEffect.h"

#include "engine/GameObject.h"
#include "engine/ui/Sprite.h"

namespace Qel::Puzzle {

namespace {
void LogoKeys(AnimationProc& anim, float v0, int f0, float v1) {
    anim.PlayTwoKeys(v0, f0, v1);
}
}  // namespace

// The scale is reset to 1 here, so an owner that wants another size sets it afterwards and before
// Begin, which reads ScaleY; X and Y are kept.
void PuzzleLogoEffect::Initialize(const std::string& fileName) {
    stat = LogoStat::None;
    IsDraw = false;
    bFinish = false;
    sprite = GetComponent<eng::ui::Sprite>();
    ScaleX = ScaleY = ScaleOffsetX = ScaleOffsetY = 1.f;
    if (eng::ui::Sprite* sp = sprite.Get()) {
        sp->SetSpriteName(fileName);
        sp->MakePixelPerfect();
        sp->SetEnabled(false);
    }
    Owner().SetLocalPosition({X, Y, 0});
    Owner().SetLocalScale({ScaleX, ScaleY, 1});
    scaleAnim.Suspend();
    waitAnim.Suspend();
    IsFadeOut = IsAutoFadeOut = true;
}

void PuzzleLogoEffect::Begin(int interval, bool bFadeOut, bool bAuto) {
    IsDraw = true;
    stat = LogoStat::FadeIn;
    if (eng::ui::Sprite* sp = sprite.Get()) sp->SetEnabled(true);
    IsFadeOut = bFadeOut;
    IsAutoFadeOut = bAuto;
    // The value is an offset from full height: with ScaleY 1 it runs from -1 to 0, so the drawn
    // height goes from 0 to 1.
    LogoKeys(scaleAnim, -ScaleY, interval, 0.f);
    // A display time left over from the last showing must not end this one.
    LogoKeys(waitAnim, 0.f, 2 * interval, 0.f);
    waitAnim.Suspend();
    Interval = interval;
    bFinish = false;
    ApplyScale();
}

void PuzzleLogoEffect::Process(float /*elapsedTime*/) {
    if (!IsDraw) return;
    switch (stat) {
        case LogoStat::FadeIn:
            scaleAnim.Process();
            ApplyScale();
            if (scaleAnim.IsEndAnimation()) {
                stat = LogoStat::Disp;
                LogoKeys(waitAnim, 0.f, 2 * Interval, 0.f);
            }
            break;
        case LogoStat::Disp:
            waitAnim.Process();
            // With IsFadeOut set but IsAutoFadeOut clear, the logo waits here until the owner sets
            // IsAutoFadeOut.
            if (waitAnim.IsEndAnimation() && IsFadeOut && IsAutoFadeOut) {
                waitAnim.Suspend();
                stat = LogoStat::FadeOut;
                // Integer division: an interval of 15 closes in 7 frames.
                LogoKeys(scaleAnim, 0.f, Interval / 2, -ScaleY);
            }
            break;
        case LogoStat::FadeOut:
            scaleAnim.Process();
            ApplyScale();
            if (scaleAnim.IsEndAnimation()) {
                Hide();
                bFinish = true;
            }
            break;
        case LogoStat::None:
            break;
    }
}

void PuzzleLogoEffect::Draw() {
    if (IsDraw) Owner().SetLocalPosition({X, Y, 0});
}

void PuzzleLogoEffect::Stop() {
    Hide();
    scaleAnim.Suspend();
}

// A logo that does not close never reaches the step that sets bFinish, so the end of its display
// time counts instead.
bool PuzzleLogoEffect::IsEndEffect() const {
    return bFinish || (!IsFadeOut && waitAnim.IsEndAnimation());
}

void PuzzleLogoEffect::ApplyScale() {
    Owner().SetLocalScale(
        {ScaleOffsetX * ScaleX, (ScaleY + scaleAnim.GetNowValue()) * ScaleOffsetY, 1});
}

void PuzzleLogoEffect::Hide() {
    IsDraw = false;
    stat = LogoStat::None;
    if (eng::ui::Sprite* sp = sprite.Get()) sp->SetEnabled(false);
}

}  // namespace Qel::Puzzle

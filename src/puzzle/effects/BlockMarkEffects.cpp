/*
 * Animates three kinds of mark laid over blocks. Begin keys the animations and shows the object
 * through ShowMarkAt, Process advances them one frame, and Draw writes the values to the object
 * and its sprite; IsDraw gates both and Stop clears it. A one-shot blink or bright mark stops
 * itself when its timing animation ends, while a twinkle repeats its phase table until Stop.
 * Initialize must run first, because it finds the sprite and resets the settings that callers may
 * then change before Begin.
 */
#include "puzzle/effects/BlockMarkEffects.h"

#include <array>

#include "engine/GameObject.h"
#include "engine/ui/Sprite.h"

namespace Qel::Puzzle {

namespace {

// Restarts a two-key animation from its first key.
void MarkKeys(AnimationProc& anim, float from, int frames, float to, int toFrames = 0) {
    anim.SetFrame(0, from, frames);
    // The second key's time matters only to a looping animation, which spends it going back to the
    // first value.
    anim.SetFrame(1, to, toFrames);
    anim.SetForward();
}

// An empty name leaves the sprite's picture as it is; the twinkle uses this because it picks its
// picture in Begin. The object is left inactive until ShowMarkAt.
eng::ui::Sprite* TakeSprite(eng::Component& effect, const std::string& fileName) {
    auto* sprite = effect.GetComponent<eng::ui::Sprite>();
    if (sprite && !fileName.empty()) {
        sprite->SetSpriteName(fileName);
        sprite->MakePixelPerfect();
    }
    effect.Owner().SetActive(false);
    return sprite;
}

// Resets scale and rotation as well, since a reused object still has those of its last run, and
// activates it last so that the old state is not shown.
void ShowMarkAt(eng::Component& effect, float x, float y, float alpha) {
    eng::GameObject& obj = effect.Owner();
    obj.SetLocalPosition({x, y, 0});
    obj.SetLocalScale({1, 1, 1});
    obj.SetLocalRotation(0.f);
    if (auto* sprite = effect.GetComponent<eng::ui::Sprite>()) sprite->SetAlpha(alpha);
    obj.SetActive(true);
}

// The twinkle's eight phases: which of alpha, width and height advance, and once those
// have ended, the animations restarted for the next phase (frames 0: none).
struct TwinkleKey {
    // These numbers index the anims array in BlockTwinkleEffect::Process, so the two orders must
    // match.
    int anim;  // 0 alpha, 1 width, 2 height
    float start;
    int frames;
    float end;
};
struct TwinklePhase {
    std::array<bool, 3> advances;
    std::array<TwinkleKey, 3> sets;
};
// The sets of a row are played by the row after it: row 0 waits for the pop-in keyed by Begin,
// then keys the shrink from 1.59 to 1 that row 1 advances. Each animation a row advances must
// therefore have been keyed by the row before. At rate 1 the phases take 4, 2, 4, 4, 4, 4, 4 and 6
// frames, 32 for one round.
constexpr std::array<TwinklePhase, 8> kTwinklePhases{{
    {{true, true, true}, {{{1, 1.59f, 2, 1.f}, {2, 1.59f, 2, 1.f}, {}}}},
    {{false, true, true}, {{{2, 1.f, 4, 1.86f}, {}, {}}}},
    {{false, false, true}, {{{2, 1.86f, 4, 1.21f}, {}, {}}}},
    {{false, false, true}, {{{1, 1.f, 4, 1.64f}, {2, 1.21f, 4, 1.f}, {}}}},
    {{false, true, true}, {{{1, 1.64f, 4, 1.31f}, {}, {}}}},
    {{false, true, false}, {{{1, 1.31f, 4, 1.f}, {}, {}}}},
    {{false, true, false}, {{{1, 1.f, 6, 0.09f}, {2, 1.f, 6, 0.09f}, {}}}},
    // The star pops in again, now to full alpha.
    {{false, true, true}, {{{0, 0.f, 4, 1.f}, {1, 0.01f, 4, 1.59f}, {2, 0.01f, 4, 1.59f}}}},
}};

}  // namespace

// --- Blink ---

void BlockBlinkEffect::Initialize(const std::string& fileName) {
    moveAnimX.Suspend();
    moveAnimY.Suspend();
    m_pSprite = TakeSprite(*this, fileName);
    ScaleX = ScaleY = 1.f;
    ScaleBegin = ScaleFinish = {1.f, 1.f};
    color = eng::Color::White();
    // These return to their defaults here, so other limits or a scale change have to be set after
    // Initialize and before Begin.
    Max = kDefaultMax;
    Min = kDefaultMin;
    IsScale = false;
    IsDraw = false;
}

void BlockBlinkEffect::Begin(float x, float y, int interval, bool bLoop) {
    IsDraw = true;
    X = x;
    Y = y;
    alphaAnim.SetLoop(bLoop);
    MarkKeys(alphaAnim, Max, interval, Min, interval);
    scaleAnimX.SetLoop(bLoop);
    // The keys are offsets from ScaleX, which Draw adds back. With ScaleX 1, a begin of 1.2 and a
    // finish of 1, they run from 0.2 to 0 and the mark is drawn from 1.2 to 1.
    MarkKeys(scaleAnimX, ScaleBegin.x - ScaleX, interval, ScaleFinish.x - ScaleX, interval);
    scaleAnimY.SetLoop(bLoop);
    MarkKeys(scaleAnimY, ScaleBegin.y - ScaleY, interval, ScaleFinish.y - ScaleY, interval);
    // A moving blink may have run before on this object; left going, it would pull X and Y back to
    // its old path.
    moveAnimX.Suspend();
    moveAnimY.Suspend();
    ShowMarkAt(*this, X, Y, 1.f);
}

void BlockBlinkEffect::Begin(float srcX, float srcY, float dstX, float dstY, int interval) {
    Begin(srcX, srcY, interval, false);
    MarkKeys(moveAnimX, srcX, interval, dstX);
    MarkKeys(moveAnimY, srcY, interval, dstY);
    // Has to follow the call above, which suspends both movements.
    moveAnimX.Resume();
    moveAnimY.Resume();
}

void BlockBlinkEffect::Stop() {
    IsDraw = false;
    Owner().SetActive(false);
}

void BlockBlinkEffect::Process(float /*elapsedTime*/) {
    if (!IsDraw) return;
    if (!moveAnimX.IsSuspend() || !moveAnimY.IsSuspend()) {
        moveAnimX.Process();
        moveAnimY.Process();
        X = moveAnimX.GetNowValue();
        Y = moveAnimY.GetNowValue();
    }
    alphaAnim.Process();
    if (IsScale) {
        scaleAnimX.Process();
        scaleAnimY.Process();
    }
    color.a = alphaAnim.GetNowValue();
    // A looping blink does not end here and runs until Stop is called.
    if (alphaAnim.IsEndAnimation()) Stop();
}

void BlockBlinkEffect::Draw() {
    if (!IsDraw) return;
    eng::GameObject& obj = Owner();
    if (IsScale)
        obj.SetLocalScale(
            {ScaleX + scaleAnimX.GetNowValue(), ScaleY + scaleAnimY.GetNowValue(), 1.f});
    obj.SetLocalPosition({X, Y, 0});
    if (eng::ui::Sprite* sprite = m_pSprite.Get()) sprite->SetColor(color);
}

// --- Bright ---

void BlockBrightEffect::Initialize(const std::string& fileName) {
    color = eng::Color::White();
    rot1 = rot2 = 0.f;
    m_pSprite = TakeSprite(*this, fileName);
    IsDraw = false;
}

void BlockBrightEffect::StartTurn() {
    // Reads interval anew at each turn, which is how ChangeRotInterval takes effect without a jump
    // in the current turn.
    MarkKeys(rotAnim, rot1, interval, rot2);
}

void BlockBrightEffect::Begin(float x, float y, bool bLoop) {
    IsDraw = true;
    X = x;
    Y = y;
    // Only a timer: its value is never read. A one-shot mark ends after the first two spans, 8 + 8
    // = 16 frames.
    rAnim.SetLoop(bLoop);
    rAnim.SetFrame(0, 1.f, 8);
    rAnim.SetFrame(1, 1.f, 8);
    rAnim.SetFrame(2, 1.f, 8);
    rAnim.SetForward();
    rot1 = 0.f;
    rot2 = 359.f;
    interval = kTurnFrames;
    StartTurn();
    // Two thirds of a second each way: full size to half and back.
    constexpr int pulse = 2 * kTurnFrames / 3;
    // An offset that Draw adds to 1, over 2 * 30 / 3 = 20 frames each way. A one-shot mark stops
    // at 16 frames, before it has shrunk to half.
    MarkKeys(scaleAnim, 0.f, pulse, -0.5f, pulse);
    ShowMarkAt(*this, X, Y, 1.f);
}

void BlockBrightEffect::Stop() {
    IsDraw = false;
    Owner().SetActive(false);
}

void BlockBrightEffect::Process(float /*elapsedTime*/) {
    if (!IsDraw) return;
    rAnim.Process();
    rotAnim.Process();
    if (rotAnim.IsEndAnimation()) StartTurn();
    scaleAnim.Process();
    if (rAnim.IsEndAnimation()) Stop();
}

void BlockBrightEffect::Draw() {
    if (!IsDraw) return;
    eng::GameObject& obj = Owner();
    obj.SetLocalPosition({X, Y, 0});
    const float scale = 1.f + scaleAnim.GetNowValue();
    obj.SetLocalScale({scale, scale, 1.f});
    obj.SetLocalRotation(rotAnim.GetNowValue());
    if (eng::ui::Sprite* sprite = m_pSprite.Get()) sprite->SetColor(color);
}

// --- Twinkle ---

void BlockTwinkleEffect::Initialize() {
    IsDraw = false;
    phase = 0;
    // Begin keys its first animations with this rate, so a caller sets another one between
    // Initialize and Begin; a later change applies from the next phase.
    rate = 1;
    color = eng::Color::White();
    m_pSprite = TakeSprite(*this, {});
}

void BlockTwinkleEffect::Set(AnimationProc& anim, float start, int frames, float end) const {
    MarkKeys(anim, start, frames * rate, end);
}

void BlockTwinkleEffect::Begin(float x, float y, float ofsX, float ofsY, TwinkleType type,
                               int delay) {
    IsDraw = true;
    phase = 0;
    X = x;
    Y = y;
    OfsX = ofsX;
    OfsY = ofsY;
    // The delay is multiplied by rate too: a delay of 10 at rate 2 waits 20 frames.
    Set(waitAnim, 0.f, delay, 1.f);
    Set(alphaAnim, 0.f, 4, 0.5f);
    Set(scaleAnimX, 0.01f, 4, 1.59f);
    Set(scaleAnimY, 0.01f, 4, 1.59f);
    if (eng::ui::Sprite* sprite = m_pSprite.Get())
        sprite->SetSpriteName(type == TwinkleType::Type2 ? "Twinkle2" : "Twinkle1");
    // Active but fully transparent, because Draw does nothing until the delay is over.
    ShowMarkAt(*this, X, Y, 0.f);
}

void BlockTwinkleEffect::Stop() {
    IsDraw = false;
    Owner().SetActive(false);
}

void BlockTwinkleEffect::Process(float /*elapsedTime*/) {
    if (!IsDraw) return;
    // The call that ends the delay does nothing else: a delay of n hides the star for n
    // calls.
    if (!waitAnim.IsEndAnimation()) {
        waitAnim.Process();
        return;
    }
    const TwinklePhase& step = kTwinklePhases[static_cast<size_t>(phase)];
    AnimationProc* anims[] = {&alphaAnim, &scaleAnimX, &scaleAnimY};
    bool ended = true;
    for (int i = 0; i < 3; ++i) {
        // An animation left out keeps its last value, so width stays at 1 while height stretches
        // in phase 2.
        if (!step.advances[i]) continue;
        anims[i]->Process();
        ended = ended && anims[i]->IsEndAnimation();
    }
    if (!ended) return;
    // Done only when all advancing animations have ended, so none is keyed again halfway.
    for (const TwinkleKey& key : step.sets)
        if (key.frames > 0) Set(*anims[key.anim], key.start, key.frames, key.end);
    // After phase 7 the round starts again at phase 0, whose three animations the last row has
    // just keyed.
    phase = (phase + 1) % static_cast<int>(kTwinklePhases.size());
}

void BlockTwinkleEffect::Draw() {
    if (!IsDraw || !waitAnim.IsEndAnimation()) return;
    eng::GameObject& obj = Owner();
    obj.SetLocalPosition({X + OfsX, Y + OfsY, 0});
    obj.SetLocalScale({scaleAnimX.GetNowValue(), scaleAnimY.GetNowValue(), 1.f});
    if (eng::ui::Sprite* sprite = m_pSprite.Get()) {
        eng::Color c = color;
        c.a = alphaAnim.GetNowValue();
        sprite->SetColor(c);
    }
}

}  // namespace Qel::Puzzle

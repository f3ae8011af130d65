/*
 * Plays three short block effects that share one cycle: Initialize looks up the sprites, Begin
 * keys the animations and raises IsDraw, Process advances them one frame, and Draw puts the
 * current values on the sprites and objects. IsDraw gates both Process and Draw, and Process
 * lowers it when the timing animations end, so the Draw that follows is skipped and the final
 * values are not drawn. Initialize has to come before Begin, since the sprite references are empty
 * until then; a missing sprite is skipped, not an error.
 */
#include "puzzle/effects/BlockEffects.h"

#include "engine/GameObject.h"
#include "engine/ui/Sprite.h"
#include "puzzle/board/PuzzleBlock.h"

namespace Qel::Puzzle {

namespace {

constexpr int kSecond = 30;
// The beam's mask and picture are drawn this faint.
constexpr float kBeamPictureAlpha = 96.f / 255.f;
constexpr float kGhostAlpha = 0.5f;
constexpr float kUnionMaskAlpha = 64.f / 255.f;
constexpr int kSlideFrames = 5;

// Runs a two-key animation from the first value to the second in the given frames; the last key
// needs no time of its own.
void BlockKeys(AnimationProc& anim, float from, int frames, float to) {
    anim.SetFrame(0, from, frames);
    anim.SetFrame(1, to, 0);
    anim.SetForward();
}

// Null when either the child or its sprite is missing, which is why the callers test each result
// before use.
eng::ui::Sprite* ChildSprite(const eng::Component& c, const char* name) {
    eng::GameObject* child = c.Owner().Find(name);
    return child ? child->GetComponent<eng::ui::Sprite>() : nullptr;
}

void Enable(eng::ui::Sprite* sprite, bool on) {
    if (sprite) sprite->SetEnabled(on);
}

void Place(eng::ui::Sprite* sprite, eng::Vec3 at, float scale) {
    if (!sprite) return;
    sprite->Owner().SetLocalPosition(at);
    sprite->Owner().SetLocalScale({scale, scale, 1.f});
}

}  // namespace

// --- Change beam ---

void BlockChangeEffect::Initialize() {
    color = eng::Color::White();
    IsDraw = false;
    m_pSprite = GetComponent<eng::ui::Sprite>();
    m_pBlockSp = ChildSprite(*this, "blockSp");
    m_pBlockMask = ChildSprite(*this, "blockMask");
    Hide();
}

// An idle effect's object is inactive too, so a board of idle beams and ghosts costs the
// drawing nothing.
void BlockChangeEffect::Hide() {
    Enable(m_pSprite.Get(), false);
    Enable(m_pBlockSp.Get(), false);
    Enable(m_pBlockMask.Get(), false);
    Owner().SetActive(false);
}

void BlockChangeEffect::Begin(float srcX, float srcY, float dstX, float dstY) {
    IsDraw = true;
    // The source arrives relative to the destination, so the sum gives its place in the layer:
    // source (-40, 30) with destination (100, 50) is kept as (60, 80).
    source_ = {srcX + dstX, srcY + dstY};
    constexpr int fly = kSecond / 3;
    constexpr int fade = kSecond / 5;
    // Both animations hold their first value for the 10 frames of flight and change only in the 6
    // after it: alpha falls from 0.5 to 0, while the stretch rises from 0 to 3, which Process
    // turns into a height scale of 1 to 4.
    alphaAnim.SetFrame(0, 0.5f, fly);
    alphaAnim.SetFrame(1, 0.5f, fade);
    alphaAnim.SetFrame(2, 0.f, 0);
    alphaAnim.SetForward();
    scaleAnim.SetFrame(0, 0.f, fly);
    scaleAnim.SetFrame(1, 0.f, fade);
    scaleAnim.SetFrame(2, 3.f, 0);
    scaleAnim.SetForward();
    // The pictures move in the beam's local space, whose origin is the destination, so both
    // offsets run to 0. The beam is not stretched until they arrive, which keeps the flight path
    // undistorted.
    BlockKeys(blockMoveX, srcX, fly, 0.f);
    BlockKeys(blockMoveY, srcY, fly, 0.f);
    BlockKeys(blockScale, 0.f, fly, 1.f);
    // One turn takes 6 frames, less than the beam's 16, so Process restarts it whenever it ends.
    BlockKeys(blockRot, 0.f, fade, 359.f);
    Owner().SetActive(true);
    Enable(m_pSprite.Get(), true);
    Enable(m_pBlockSp.Get(), true);
    Enable(m_pBlockMask.Get(), true);
    Owner().SetLocalPosition({dstX, dstY, 0});
    Owner().SetLocalScale({1, 1, 1});
    // Kept invisible at the origin until the first Draw puts them at their flight position with
    // their real alpha.
    for (eng::ui::Sprite* s : {m_pBlockSp.Get(), m_pBlockMask.Get()}) {
        Place(s, {0, 0, 0}, 1.f);
        if (s) s->SetAlpha(0.f);
    }
    if (eng::ui::Sprite* mask = m_pBlockMask.Get()) mask->Owner().SetLocalRotation(0.f);
}

void BlockChangeEffect::Process(float /*elapsedTime*/) {
    if (!IsDraw) return;
    alphaAnim.Process();
    scaleAnim.Process();
    if (eng::ui::Sprite* beam = m_pSprite.Get()) beam->SetAlpha(alphaAnim.GetNowValue());
    Owner().SetLocalScale({1.f, 1.f + scaleAnim.GetNowValue(), 1.f});
    blockScale.Process();
    blockMoveX.Process();
    blockMoveY.Process();
    blockRot.Process();
    if (blockRot.IsEndAnimation()) blockRot.SetForward();
    // Alpha alone decides the end; scaleAnim has the same key times and finishes with it.
    if (alphaAnim.IsEndAnimation()) {
        IsDraw = false;
        Hide();
    }
}

void BlockChangeEffect::Draw() {
    if (!IsDraw) return;
    if (eng::ui::Sprite* beam = m_pSprite.Get()) {
        // Works on a copy, so the public color keeps the alpha its user gave it.
        eng::Color c = color;
        c.a = alphaAnim.GetNowValue();
        beam->SetColor(c);
        beam->SetDepth(Z);
    }
    const eng::Vec3 at{blockMoveX.GetNowValue(), blockMoveY.GetNowValue(), 0.f};
    const float scale = blockScale.GetNowValue();
    for (eng::ui::Sprite* s : {m_pBlockSp.Get(), m_pBlockMask.Get()}) {
        // Both pictures share position and scale; only the mask also turns, below.
        if (!s) continue;
        s->Owner().SetLocalPosition(at);
        s->Owner().SetLocalScale({scale, scale, 1.f});
        s->SetAlpha(kBeamPictureAlpha);
        s->SetDepth(Z);
    }
    if (eng::ui::Sprite* mask = m_pBlockMask.Get())
        mask->Owner().SetLocalRotation(blockRot.GetNowValue());
}

// --- Union ghost ---

void BlockUnionEffect::Initialize() {
    color = eng::Color::White();
    IsDraw = false;
    alphaAnim.Suspend();
    Z = 0.f;
    m_pBlockSprite = GetComponent<eng::ui::Sprite>();
    m_pMaskSprite = ChildSprite(*this, "Mask");
    Hide();
}

void BlockUnionEffect::Hide() {
    Enable(m_pBlockSprite.Get(), false);
    Enable(m_pMaskSprite.Get(), false);
    Owner().SetActive(false);
}

void BlockUnionEffect::Begin(const PuzzleBlock& src, const PuzzleBlock& dst, int interval) {
    if (IsDraw) return;
    IsDraw = true;
    // The positions are read once, here, so the ghost keeps its path even if either block moves or
    // changes later. With an interval of 5 the flight takes 10 frames on each axis.
    effectAnimX.SetFrame(0, src.getX(), 2 * interval, -2);
    effectAnimX.SetFrame(1, dst.getX(), 0);
    effectAnimX.SetForward();
    effectAnimY.SetFrame(0, src.getY(), 2 * interval, -2);
    effectAnimY.SetFrame(1, dst.getY(), 0);
    effectAnimY.SetForward();
    BlockKeys(alphaAnim, 0.f, interval, kUnionMaskAlpha);
    alphaAnim.Resume();
    Owner().SetActive(true);
    Owner().SetLocalPosition({src.getX(), src.getY(), 0});
    if (eng::ui::Sprite* ghost = m_pBlockSprite.Get()) {
        ghost->SetAlpha(kGhostAlpha);
        ghost->SetSpriteName(PuzzleBlock::GetBlockSpriteName(src.getType()));
        ghost->SetEnabled(true);
    }
    if (eng::ui::Sprite* mask = m_pMaskSprite.Get()) {
        Place(mask, {0, 0, 0}, 1.f);
        mask->SetAlpha(0.f);
        mask->SetEnabled(false);
    }
}

void BlockUnionEffect::Process(float /*elapsedTime*/) {
    if (!IsDraw) return;
    if (!alphaAnim.IsSuspend()) {
        alphaAnim.Process();
        if (eng::ui::Sprite* mask = m_pMaskSprite.Get()) mask->SetAlpha(alphaAnim.GetNowValue());
        // Suspended once finished, so the rest of the flight leaves its last value alone.
        if (alphaAnim.IsEndAnimation()) alphaAnim.Suspend();
    }
    effectAnimX.Process();
    effectAnimY.Process();
    Owner().SetLocalPosition({effectAnimX.GetNowValue(), effectAnimY.GetNowValue(), 0});
    if (effectAnimX.IsEndAnimation() && effectAnimY.IsEndAnimation()) {
        IsDraw = false;
        Hide();
    }
}

void BlockUnionEffect::Draw() {
    if (!IsDraw) return;
    // Both keep their own alpha.
    for (eng::ui::Sprite* s : {m_pBlockSprite.Get(), m_pMaskSprite.Get()}) {
        if (!s) continue;
        s->SetColor(eng::Color(color.r, color.g, color.b, s->Alpha()));
        s->SetDepth(Z);
    }
}

// --- Slide ghost ---

void PuzzleSlideEffect::Initialize() {
    IsDraw = false;
    // The object stays active for good and only the sprite is switched on and off. Begin relies on
    // this, because it never activates the object itself.
    Owner().SetActive(true);
    m_pBlockSprite = GetComponent<eng::ui::Sprite>();
    Enable(m_pBlockSprite.Get(), false);
}

// Unlike the union ghost, a new slide replaces one still running and starts again from the new
// source.
void PuzzleSlideEffect::Begin(const PuzzleBlock& src, const PuzzleBlock& dst) {
    IsDraw = true;
    if (eng::ui::Sprite* ghost = m_pBlockSprite.Get()) {
        ghost->SetSpriteName(PuzzleBlock::GetBlockSpriteName(src.getType()));
        ghost->SetAlpha(kGhostAlpha);
        // Depth is set once here, as this effect has no Z of its own and Draw does not touch
        // depth.
        ghost->SetDepth(src.getZ());
        ghost->SetEnabled(true);
    }
    // Height and z are fixed for the whole slide; Draw reads them back from the object and
    // replaces only x.
    Owner().SetLocalPosition({src.getX(), src.getY(), src.getZ()});
    effectAnim.SetFrame(0, src.getX(), kSlideFrames, -2);
    effectAnim.SetFrame(1, dst.getX(), 0);
    effectAnim.SetForward();
}

void PuzzleSlideEffect::Process(float /*elapsedTime*/) {
    if (!IsDraw) return;
    effectAnim.Process();
    if (effectAnim.IsEndAnimation()) {
        IsDraw = false;
        Enable(m_pBlockSprite.Get(), false);
    }
}

void PuzzleSlideEffect::Draw() {
    if (!IsDraw) return;
    const eng::Vec3 at = Owner().LocalPosition();
    Owner().SetLocalPosition({effectAnim.GetNowValue(), at.y, at.z});
}

}  // namespace Qel::Puzzle

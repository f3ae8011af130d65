/*
 * Plays a short burst of six sprites that fly apart, spin and fade. Begin loads the key frames and
 * shows the pieces; after that, Process advances the animations and Draw places the sprites from
 * their current values. Both do nothing unless bEnable is set. The end of the fade clears it and
 * hides the sprites, as do the two methods that stop a burst early.
 */
#include "puzzle/BlockClashEffect.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Sprite.h"
#include "ui/anim/AnimationProc.h"

namespace Qel {

namespace {
struct Piece {
    float ox, oy, h, v, r;
};
// Offsets from the burst's centre, sideways drift, jump height and spin of each piece.
constexpr std::array<Piece, BlockClashEffect::kPieces> kPieceTable{{
    {-30, -20, -75, 300, 1.5f},
    {0, -20, -150, 195, 1.5f},
    {-20, -20, -225, 120, 1.5f},
    {-30, 20, 85, 120, -1.5f},
    {0, 20, 140, 210, -1.5f},
    {20, 20, 240, 280, -1.5f},
}};
constexpr int kEaseIn = -1;
constexpr int kEaseOut = 1;
}  // namespace

BlockClashEffect::BlockClashEffect() = default;
BlockClashEffect::~BlockClashEffect() = default;

void BlockClashEffect::Initialize() {
    color = eng::Color::White();
    bEnable = false;
    animA = std::make_unique<AnimationProc>(3, true, false, 0);
    for (int i = 0; i < kPieces; ++i) {
        animVert[i] = std::make_unique<AnimationProc>(3, true, false, kEaseIn);
        animHorz[i] = std::make_unique<AnimationProc>(2, true, false, 0);
        animRot[i] = std::make_unique<AnimationProc>(2, true, false, 0);
        // The child objects are named "1" to "6", one more than their index. A missing child
        // leaves an empty slot that the later loops skip, so the burst plays with fewer pieces.
        eng::GameObject* piece = Owner().Find(std::to_string(i + 1));
        spriteList[i] = piece ? piece->GetComponent<eng::ui::Sprite>() : nullptr;
    }
    HidePieces();
}

void BlockClashEffect::HidePieces() {
    for (auto& sprite : spriteList)
        if (auto* s = sprite.Get()) s->Owner().SetActive(false);
}

void BlockClashEffect::Begin(float x, float y) {
    // animA doubles as the mark that set-up has run, so Begin also works when Initialize was not
    // called before.
    if (!animA) Initialize();
    X = x;
    Y = y;
    Z = 0.f;
    // Ends a burst that is still running, so Begin can start over in the middle of one.
    FourceEffectEnd();
    // The alpha keys are 1, 1 and 0: full at first, then fading out. This animation sets the
    // length of the burst, since Process watches its end and not that of the movements.
    animA->SetFrame(0, 1.f, 5);
    animA->SetFrame(1, 1.f, 5);
    animA->SetFrame(2, 0.f, 0);
    animA->SetForward();
    for (int i = 0; i < kPieces; ++i) {
        // Alternates 0 and 1, so pieces 0, 2 and 4 get 5 and 11 in their frames while 1, 3 and 5
        // get 6 and 13, and the pieces do not all move in step.
        const int p = i % 2;
        const Piece& piece = kPieceTable[i];
        animVert[i]->SetFrame(0, 0.f, 5 + p, kEaseIn);
        animVert[i]->SetFrame(1, piece.v, 5 + p, kEaseOut);
        // The last key mirrors the jump: piece 0 goes from 0 to 300 and then heads for -300, as
        // far on the other side of its start.
        animVert[i]->SetFrame(2, -piece.v, 0);
        animHorz[i]->SetFrame(0, 0.f, 11 + 2 * p);
        animHorz[i]->SetFrame(1, piece.h, 0);
        animRot[i]->SetFrame(0, 0.f, 11 + 2 * p);
        animRot[i]->SetFrame(1, piece.r, 0);
        for (auto* anim : {animVert[i].get(), animHorz[i].get(), animRot[i].get()})
            anim->SetForward();
        if (auto* s = spriteList[i].Get()) {
            s->Owner().SetActive(true);
            s->SetAlpha(1.f);
            s->Owner().SetLocalPosition({0, 0, 0});
            s->Owner().SetLocalRotation(0.f);
            s->Owner().SetLocalScale({1, 1, 1});
        }
    }
    bEnable = true;
}

void BlockClashEffect::Process(float /*elapsedTime*/) {
    if (!bEnable) return;
    animA->Process();
    if (animA->IsEndAnimation()) {
        bEnable = false;
        HidePieces();
    }
    for (auto& a : animVert) a->Process();
    for (auto& a : animHorz) a->Process();
    for (auto& a : animRot) a->Process();
}

void BlockClashEffect::Draw() {
    if (!bEnable) return;
    for (int i = 0; i < kPieces; ++i) {
        eng::ui::Sprite* s = spriteList[i].Get();
        if (!s) continue;
        const Piece& piece = kPieceTable[i];
        // The position is worked out afresh from the burst's centre, not added up from frame to
        // frame. With X at 100, piece 0 starts at 100 - 30 = 70 and drifts towards 70 - 75 = -5.
        s->Owner().SetLocalPosition({X + piece.ox + animHorz[i]->GetNowValue(),
                                     Y + piece.oy + animVert[i]->GetNowValue(), 0});
        s->Owner().SetLocalRotation(animRot[i]->GetNowValue());
        // The fade goes into a copy, so `color` keeps its own alpha for the next burst.
        eng::Color c = color;
        c.a = animA->GetNowValue();
        s->SetColor(c);
    }
}

void BlockClashEffect::FourceEffectEnd() {
    if (!animA) return;
    animA->Reset();
    bEnable = false;
    HidePieces();
}

// Acts on a running burst only and leaves animA where it stands, whereas FourceEffectEnd also
// resets animA and works when the burst is already over.
void BlockClashEffect::EffectEnd() {
    if (!bEnable || !animA || animA->IsEndAnimation()) return;
    bEnable = false;
    HidePieces();
}

}  // namespace Qel

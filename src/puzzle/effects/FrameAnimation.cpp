/*
 * Plays the cells of a texture sheet on the widget of its own object. Initialize finds the widget,
 * takes or loads the sheet, creates both animations and leaves the widget hidden; Setup then sizes
 * a cell, keys the sequence and shows it. SetDelay needs Initialize first, as it uses the delay
 * animation made there. Each Process call steps either the delay or the sequence and picks the
 * cell, while Draw pushes only the transform, colour and depth.
 */
#include "puzzle/effects/FrameAnimation.h"

#include "core/assets/ResourcesLoadManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture.h"
#include "ui/anim/AnimationProc.h"

namespace Qel::Puzzle {

// Both are defined here, where AnimationProc.h is included: the header only forward-declares the
// animation classes, and unique_ptr needs the complete type to delete them.
FrameAnimation::FrameAnimation() = default;
FrameAnimation::~FrameAnimation() = default;

void FrameAnimation::Initialize(const std::string& filename, int num, int horzNum, int vertNum,
                                int /*interval*/, bool /*isLoop*/, BLENDTYPE /*blendMode*/) {
    // A grid of no cells would divide by zero when it is cut; one cell is the least sheet.
    frame = num > 0 ? num : 1;
    frameH = horzNum > 0 ? horzNum : 1;
    frameV = vertNum > 0 ? vertNum : 1;
    ScaleX = ScaleY = 1.f;
    AngleRad = 0.f;
    color = eng::Color::White();
    m_pSprite = GetComponent<eng::ui::TextureWidget>();
    eng::ui::TextureWidget* sprite = m_pSprite.Get();
    if (sprite) sprite->Owner().SetActive(false);
    if (filename.empty()) {
        m_pTexture = sprite ? sprite->SharedTexture() : nullptr;
    } else if (auto bytes = ResourcesLoadManager::FileLoad(filename)) {
        m_pTexture = eng::Texture::FromImageBytes(*bytes, filename);
    } else {
        m_pTexture = nullptr;
    }
    if (!m_pTexture)
        eng::Log::Warning(std::string("FrameAnimation: no sheet \"") + filename + "\"");
    // Without a sheet the size stays zero, so Setup gives the widget no area, but the animation is
    // still created and can be stepped.
    m_vTextureSize = m_pTexture ? eng::Vec2(static_cast<float>(m_pTexture->Width()),
                                            static_cast<float>(m_pTexture->Height()))
                                : eng::Vec2();
    anim = std::make_unique<ImageAnimation>(static_cast<uint32_t>(frame), true, 0);
    delayAnim = std::make_unique<AnimationProc>(2, true, false, 0);
    delayAnim->Suspend();
}

void FrameAnimation::Setup(int interval, bool isLoop, bool bEquality) {
    if (!anim) return;
    // A sheet of 512 by 256 in a grid of 4 by 2 gives cells of 128 by 128, each 0.25 by 0.5 in UV.
    m_vSpriteSize = {m_vTextureSize.x / static_cast<float>(frameH),
                     m_vTextureSize.y / static_cast<float>(frameV)};
    const float uvW = 1.f / static_cast<float>(frameH);
    const float uvH = 1.f / static_cast<float>(frameV);
    if (eng::ui::TextureWidget* sprite = m_pSprite.Get()) {
        sprite->SetTexture(m_pTexture);
        sprite->SetSize(m_vSpriteSize.x, m_vSpriteSize.y);
        // The sheet's bottom-left cell until the first step; the widget counts rows from
        // the top.
        sprite->uvRect = {0.f, 1.f - uvH, uvW, uvH};
    }
    // The key's value is the cell number. Four cells at interval 3 last 9 frames, or 12 with
    // bEquality, when the last cell is held as well.
    for (int i = 0; i < frame; ++i)
        anim->SetFrame(i, static_cast<float>(i), i == frame - 1 && !bEquality ? 0 : interval);
    anim->SetLoop(isLoop);
    anim->SetForward();
    anim->Resume();
    loop_ = isLoop;
    SetDisp(true);
}

bool FrameAnimation::DelayRunning() const {
    return delayAnim && !delayAnim->IsSuspend();
}

template <class Step>
void FrameAnimation::Advance(Step&& step) {
    if (!anim) return;
    if (DelayRunning()) {
        step(*delayAnim);
        if (delayAnim->IsEndAnimation()) {
            delayAnim->Suspend();
            SetDisp(true);
        }
        // A call that steps the delay never touches the sequence, even when the delay ends in it;
        // the first cell step comes with the next call.
        return;
    }
    step(*anim);
    ShowCell();
}

void FrameAnimation::Process(float elapsedTime) {
    Advance([elapsedTime](AnimationProc& a) { a.Process(elapsedTime); });
}

void FrameAnimation::Process() {
    Advance([](AnimationProc& a) { a.Process(); });
}

int FrameAnimation::CurrentCell() const {
    return anim ? static_cast<int>(anim->GetNowValue()) : 0;
}

void FrameAnimation::ShowCell() {
    eng::ui::TextureWidget* sprite = m_pSprite.Get();
    if (!sprite) return;
    const int n = CurrentCell();
    eng::RectF& uv = sprite->uvRect;
    // Cells count row by row from the top-left; the widget's rows also count from the top.
    uv.x = static_cast<float>(n % frameH) * uv.w;
    uv.y = static_cast<float>(n / frameH) * uv.h;
}

void FrameAnimation::Draw() {
    if (DelayRunning()) return;
    eng::GameObject& obj = Owner();
    obj.SetLocalPosition({X, Y, Z});
    obj.SetLocalRotation(AngleRad);
    obj.SetLocalScale({ScaleX, ScaleY, 1.f});
    if (eng::ui::TextureWidget* sprite = m_pSprite.Get()) {
        sprite->SetColor(color);
        // The depth drops the fraction, so a Z of 2.7 sorts at 2 while the position keeps 2.7.
        sprite->SetDepth(static_cast<float>(static_cast<int>(Z)));
    }
}

void FrameAnimation::SetDelay(int frames) {
    if (!delayAnim) return;
    // Both keys are 0 because only the length matters. Visibility is left alone here; the end of
    // the delay switches the widget on.
    delayAnim->SetFrame(0, 0.f, frames);
    delayAnim->SetFrame(1, 0.f, 0);
    delayAnim->SetForward();
    delayAnim->Resume();
}

void FrameAnimation::Suspend() {
    // Holds the sequence only; a running delay goes on counting.
    if (anim) anim->Suspend();
}

void FrameAnimation::Resume() {
    if (anim) anim->Resume();
}

bool FrameAnimation::IsSuspend() const {
    return anim && anim->IsSuspend();
}

bool FrameAnimation::IsEndAnimation() const {
    // A looping sequence never reports an end, nor does a player that has not been initialised.
    return anim && !loop_ && anim->IsEndAnimation();
}

void FrameAnimation::SetFrameCount(int count) {
    if (anim) anim->SetFrameCount(count);
}

void FrameAnimation::SetDisp(bool show) {
    if (eng::ui::TextureWidget* sprite = m_pSprite.Get()) sprite->Owner().SetActive(show);
}

}  // namespace Qel::Puzzle

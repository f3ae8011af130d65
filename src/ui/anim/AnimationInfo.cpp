/*
 * Animates a sheet of cells by sliding a widget's UV rectangle over one picture. Both
 * ChangeTexture forms run Setup, then Finish, then set the facing and build the frame animation;
 * Step advances that animation and turns its value into a cell. Step and Restart compute from
 * uvStartPos, the first cell's corner, so Finish has to come before them. Looping is done in Step,
 * by building the animation anew.
 */
#include "ui/anim/AnimationInfo.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture.h"

namespace Qel {

// True means at least one cell, a widget and a picture on it; Finish relies on that when it reads
// the picture's size unchecked.
bool AnimationInfo::Setup(bool flag, bool loop, int count, int speed, eng::Vec2 size,
                          eng::Vec2 hvnum, eng::ui::TextureWidget* pTex, bool needPicture) {
    if (count <= 0) {
        eng::Log::Warning("AnimationInfo: a sprite sheet needs at least one cell");
        AnimationFlag = false;
        return false;
    }
    AnimationFlag = flag;
    loopAnime = loop;
    maxIndex = count;
    animeSpeed = speed;
    // A sheet is at least one cell each way: the cell size divides by these.
    TileX = std::max(1, static_cast<int32_t>(hvnum.x));
    TileY = std::max(1, static_cast<int32_t>(hvnum.y));
    imageSize = {size.x / static_cast<float>(TileX), size.y / static_cast<float>(TileY)};
    texture = pTex;
    animObj = pTex ? pTex->gameObject() : nullptr;
    if (!pTex) return false;
    if (needPicture && !pTex->GetTexture()) return false;
    return pTex->GetTexture() != nullptr;
}

void AnimationInfo::Finish(bool bResizeTex, float startposx, float startposy) {
    eng::ui::TextureWidget* w = texture.Get();
    const float pw = static_cast<float>(w->GetTexture()->Width());
    const float ph = static_cast<float>(w->GetTexture()->Height());
    // A 400 by 200 picture cut 4 by 2 has cells of 100 by 100: uvSize is (0.25, 0.5) and, with no
    // offset, uvStartPos is (0, 0.5), the top row in upward UV.
    uvSize = {imageSize.x / pw, imageSize.y / ph};
    uvStartPos = {startposx / pw, 1.f - uvSize.y - startposy / ph};
    uv_ = {uvStartPos.x, uvStartPos.y, uvSize.x, uvSize.y};
    ApplyUv();
    if (bResizeTex) w->SetSize(std::trunc(imageSize.x), std::trunc(imageSize.y));
}

void AnimationInfo::ChangeTexture(bool flag, bool loop, int direct, int count, int speed,
                                  eng::Vec2 size, eng::Vec2 hvnum, bool bResizeTex,
                                  eng::ui::TextureWidget* pTex, float startposx, float startposy) {
    if (!Setup(flag, loop, count, speed, size, hvnum, pTex, true)) return;
    Finish(bResizeTex, startposx, startposy);
    SetHorizontalDirect(direct);
    index = -1;
    // The rate starts at 0, which would cancel the elapsed time in Step.
    m_iSpeedRate = 1;
    InitializeAnim();
}

void AnimationInfo::ChangeTextureNoDirect(bool flag, bool loop, bool horizontal, int count,
                                          int speed, eng::Vec2 size, eng::Vec2 hvnum,
                                          bool bResizeTex, eng::ui::TextureWidget* pTex,
                                          float startposx, float startposy) {
    if (!Setup(flag, loop, count, speed, size, hvnum, pTex, false)) {
        if (pTex && !pTex->GetTexture())
            eng::Log::Error("AnimationInfo: the widget has no picture");
        return;
    }
    Finish(bResizeTex, startposx, startposy);
    SetHorizontal(horizontal);
    index = -1;
    m_iSpeedRate = 1;
    InitializeAnim();
}

void AnimationInfo::Reset() {
    AnimationFlag = false;
    index = 0;
    maxIndex = 0;
}

// Frame i holds the value i, so the animation's value is the cell number. With 3 cells and speed 2
// the frames are (0, 2), (1, 2) and (2, 0) as value and length.
void AnimationInfo::InitializeAnim() {
    const uint32_t count = static_cast<uint32_t>(std::max(0, maxIndex));
    m_pAnim = std::make_unique<AnimationProc>(count, loopAnime, false, 0);
    m_pAnim->Reset();
    m_pAnim->Resume();
    for (uint32_t i = 0; i < count; ++i)
        m_pAnim->SetFrame(static_cast<int32_t>(i), static_cast<float>(i),
                          i + 1 == count ? 0 : animeSpeed);
}

// Shows the first cell at once instead of waiting for the next Step. AnimationFlag is left alone,
// so a stopped sheet also needs that set.
void AnimationInfo::Restart() {
    index = 0;
    uv_.x = uvStartPos.x;
    uv_.y = uvStartPos.y;
    ApplyUv();
    InitializeAnim();
}

// Keeps the size of the x scale and changes its sign: 1 faces forward, other values mirror.
void AnimationInfo::SetHorizontalDirect(int direct) {
    eng::GameObject* o = animObj.Get();
    if (!o) return;
    eng::Vec3 s = o->LocalScale();
    s.x = direct == 1 ? std::fabs(s.x) : -std::fabs(s.x);
    o->SetLocalScale(s);
}

// Sets the x scale to exactly 1 or -1, so an earlier SetScale is lost on that axis.
void AnimationInfo::SetHorizontal(bool dir) {
    eng::GameObject* o = animObj.Get();
    if (!o) return;
    eng::Vec3 s = o->LocalScale();
    s.x = dir ? -1.f : 1.f;
    o->SetLocalScale(s);
}

// Multiplies the present scale, so calls add up: 2 and then 2 gives 4.
void AnimationInfo::SetScale(float value) {
    eng::GameObject* o = animObj.Get();
    if (!o) return;
    eng::Vec3 s = o->LocalScale();
    o->SetLocalScale({s.x * value, s.y * value, s.z});
}

void AnimationInfo::ApplyUv() {
    if (eng::ui::TextureWidget* w = texture.Get())
        w->uvRect = {uv_.x, 1.f - (uv_.y + uv_.h), uv_.w, uv_.h};
}

void AnimationInfo::Step(float elapsedMs) {
    if (!AnimationFlag || !m_pAnim) return;
    if (m_bElapsedTime)
        m_pAnim->Process(elapsedMs * static_cast<float>(m_iSpeedRate));
    else
        m_pAnim->Process();
    if (m_pAnim->IsSuspend()) return;
    index = static_cast<int32_t>(m_pAnim->GetNowValue());
    if (texture) {
        // Cells run left to right, then down: index 5 of a 4 by 2 sheet is column 1, row 1, giving
        // x 0.25 and y 0.5 - 0.5 = 0.
        uv_.x = uvStartPos.x + static_cast<float>(index % TileX) * uv_.w;
        uv_.y = uvStartPos.y - static_cast<float>(index / TileX) * uv_.h;
        ApplyUv();
    }
    // The last cell has been drawn by now; clearing the flag is what makes IsEndAnimation true.
    if (!loopAnime && m_pAnim->IsEndAnimation()) {
        AnimationFlag = false;
        m_pAnim->Suspend();
        if (!ActiveFlag)
            if (eng::GameObject* o = animObj.Get()) o->SetActive(false);
    } else if (m_pAnim->IsEndAnimation()) {
        InitializeAnim();
    }
}

void AnimationInfo::Update() {
    Step(eng::Time::DeltaTime() * 1000.f);
}

}  // namespace Qel

/*
 * Prepares an object to play a sprite sheet and then steers it. The constructor finds or adds the
 * texture widget and the AnimationInfo, hides the object and hands the sheet over; Begin shows it
 * and replays from the first cell. The methods go through references checked on each call, so a
 * missing part makes them do nothing.
 */
#include "ui/anim/SpriteAnimationClass.h"

#include <algorithm>

#include "engine/BoxCollider2D.h"
#include "engine/GameObject.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture.h"
#include "ui/anim/AnimationInfo.h"

namespace Qel {

SpriteAnimationClass::SpriteAnimationClass(eng::GameObject* obj,
                                           std::shared_ptr<eng::Texture> pNewTexture, int count,
                                           int speed, eng::Vec2 vHVNum, bool bResizeTex, int depth,
                                           bool bLoop) {
    // Without an object the references stay empty, and IsEndAnimation answers true.
    if (!obj) return;
    m_pObj = obj;
    obj->SetLocalPosition({0, 0, 0});
    obj->SetLocalScale(eng::Vec3::One());
    auto* widget = obj->GetComponent<eng::ui::TextureWidget>();
    if (!widget) widget = obj->AddComponent<eng::ui::TextureWidget>();
    m_pUITexture = widget;
    widget->SetColor(eng::Color::White());
    widget->SetDepth(static_cast<float>(depth));
    touchCollider = obj->GetComponent<eng::BoxCollider2D>();
    obj->SetActive(false);
    auto* anim = obj->GetComponent<AnimationInfo>();
    if (!anim) anim = obj->AddComponent<AnimationInfo>();
    m_pHeroAnim = anim;
    // While this is false, a sheet that does not loop hides its object when it ends; Begin and
    // SetDisp change it.
    anim->ActiveFlag = false;
    anim->AnimationFlag = false;
    // The size is read here because the pointer is moved into the widget below.
    const float w = pNewTexture ? static_cast<float>(pNewTexture->Width()) : 0.f;
    const float h = pNewTexture ? static_cast<float>(pNewTexture->Height()) : 0.f;
    widget->SetTexture(std::move(pNewTexture));
    anim->ChangeTexture(true, bLoop, 1, count, speed, {w, h}, vHVNum, bResizeTex, widget, 0.f, 0.f);
    // The touch area is one cell: a 400 by 200 sheet cut 4 by 2 gives 100 by 100.
    if (eng::BoxCollider2D* c = touchCollider.Get())
        c->SetSize({w / std::max(1.f, vHVNum.x), h / std::max(1.f, vHVNum.y)});
}

void SpriteAnimationClass::SetPosition(eng::Vec3 vPos) {
    if (auto* o = m_pObj.Get()) o->SetLocalPosition(vPos);
}

void SpriteAnimationClass::SetColliderSize(eng::Vec2 vSize) {
    if (auto* c = touchCollider.Get()) c->SetSize(vSize);
}

void SpriteAnimationClass::SetColliderEnable(bool bVal) {
    if (auto* c = touchCollider.Get()) c->SetEnabled(bVal);
}

void SpriteAnimationClass::Begin() {
    if (auto* o = m_pObj.Get()) o->SetActive(true);
    if (auto* a = m_pHeroAnim.Get()) {
        a->ActiveFlag = true;
        a->AnimationFlag = a->FrameAnimation() != nullptr;  // only a sheet that was set up plays
        a->Restart();
    }
}

void SpriteAnimationClass::SetDisp(bool bVal) {
    if (auto* o = m_pObj.Get()) o->SetActive(bVal);
    if (auto* a = m_pHeroAnim.Get()) a->ActiveFlag = bVal;
}

// A missing animation counts as ended, so a caller waiting for the end is not held up.
bool SpriteAnimationClass::IsEndAnimation() const {
    const AnimationInfo* a = m_pHeroAnim.Get();
    return !a || a->IsEndAnimation();
}

}  // namespace Qel

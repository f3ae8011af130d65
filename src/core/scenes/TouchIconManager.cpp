/*
 * Runs a small state machine that puts the icon under the touch point, tracks it there, and plays
 * one swing after release before hiding it again. Initialize has to run before a swing can play,
 * because it builds the three animations, while SceneInit creates the icon, hidden, under a
 * scene's object. ShowTouchIcon enters Begin; the next Update passes to Move, a released touch
 * leads to AnimWait, and the end of the swing returns to Wait. Icon references are tested at each
 * use, so the states keep advancing without an icon.
 */
#include "core/scenes/TouchIconManager.h"

#include <fmt/format.h>

#include "core/SingletonComponent.h"
#include "core/savedata/GlobalVariable.h"
#include "core/scenes/InputManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Time.h"
#include "engine/ui/Sprite.h"

ENG_REGISTER_COMPONENT(TouchIconManager, "TouchIconManager");

namespace {

// Builds a two-key animation from one value to the other and leaves it suspended, so it is ready
// but idle until Restart rewinds and resumes it.
std::unique_ptr<Qel::AnimationProc> Swing(float from, float to) {
    auto anim = std::make_unique<Qel::AnimationProc>(2, true, false, 0);
    anim->SetFrame(0, from, 2);
    anim->SetFrame(1, to, 0);
    anim->Suspend();
    return anim;
}

void Restart(Qel::AnimationProc& a) {
    a.Reset();
    a.Resume();
}

}  // namespace

TouchIconManager* TouchIconManager::Instance() {
    return Qel::FindInstance(instance, "TouchIconManager");
}

void TouchIconManager::Awake() {
    // The count includes this object, so anything above one means another manager already exists
    // and this one gives way.
    if (eng::GameObject::CountWithTag(kTag) > 1) {
        eng::Destroy(gameObject());
        return;
    }
    eng::DontDestroyOnLoad(gameObject());
}

void TouchIconManager::Initialize() {
    m_pInputMng = Qel::InputManager::Instance();
    m_pMoveX = Swing(0.f, 0.f);
    m_pMoveY = Swing(0.f, 35.f);
    m_pRotZ = Swing(0.f, -35.f);
    m_vDefaultPos = {20, 35, 0};
    m_vDefaultRot = -35.f;
    m_eState = State::Wait;
}

void TouchIconManager::SceneInit(eng::GameObject* parentObj) {
    m_pParentObj = parentObj;
    eng::GameObject* icon = eng::Instantiate(kTemplate, parentObj);
    if (!icon) return;
    icon->SetName("TouchIcon");
    icon->SetPosition({0, 0, 0});
    icon->SetLocalScale(eng::Vec3::One());
    m_pPickIconBaseObj = icon;
    m_pPickAnimObj = icon->Find("AnimObj");
    eng::GameObject* sprite = icon->Find("AnimObj/Icon");
    m_pPickIcon = sprite ? sprite->GetComponent<eng::ui::Sprite>() : nullptr;
    if (eng::ui::Sprite* s = m_pPickIcon.Get()) {
        s->SetSpriteName("pickel_00");
        s->MakePixelPerfect();
        s->SetEnabled(false);
    }
}

void TouchIconManager::SceneInit(const std::string& strHierarchyPos) {
    SceneInit(eng::GameObject::FindByPath(strHierarchyPos));
}

void TouchIconManager::ChangeIcon() {
    eng::ui::Sprite* s = m_pPickIcon.Get();
    if (!s) return;
    const Qel::GlobalVariable* global = Qel::GlobalVariable::Instance();
    // The level is padded to two digits: level 3 selects "pickel_03", and without a GlobalVariable
    // the name falls back to "pickel_00".
    s->SetSpriteName(fmt::format("pickel_{:02d}", global ? global->GetPickLevel() : 0));
    s->MakePixelPerfect();
    s->SetEnabled(false);
}

void TouchIconManager::ShowTouchIcon() {
    m_eState = State::Begin;
    if (eng::GameObject* root = m_pPickIconBaseObj.Get(); root && m_pInputMng)
        root->SetPosition(m_pInputMng->GetScreenPos());
    if (eng::ui::Sprite* s = m_pPickIcon.Get()) {
        s->SetEnabled(true);
        s->SetAlpha(0.5f);
    }
    // The raised pose lasts only until the next Update, which sets the offset and rotation to zero
    // and the alpha to full. The swing's first keys are zero too, so it starts from where the icon
    // then stands.
    if (eng::GameObject* anim = m_pPickAnimObj.Get()) {
        anim->SetLocalPosition(m_vDefaultPos);
        anim->SetLocalRotation(m_vDefaultRot);
    }
}

void TouchIconManager::Update() {
    switch (m_eState) {
        case State::Begin:
        case State::Move: {
            Qel::InputManager* input = m_pInputMng.Get();
            if (eng::GameObject* root = m_pPickIconBaseObj.Get(); root && input)
                root->SetPosition(input->GetScreenPos());
            if (m_eState == State::Begin) {
                if (eng::ui::Sprite* s = m_pPickIcon.Get()) s->SetAlpha(1.f);
                if (eng::GameObject* anim = m_pPickAnimObj.Get()) {
                    anim->SetLocalPosition({0, 0, 0});
                    anim->SetLocalRotation(0.f);
                }
                m_eState = State::Move;
            }
            // A missing input manager counts as no touch, so the swing starts instead of the icon
            // staying up. Testing m_pMoveX covers all three animations, since Initialize creates
            // them together; AnimWait relies on this and uses them unchecked. A touch already over
            // in the Begin frame goes straight through Move to AnimWait.
            const Qel::TouchState t = input ? input->GetState() : Qel::TouchState::None;
            if ((t == Qel::TouchState::Ended || t == Qel::TouchState::None) && m_pMoveX) {
                Restart(*m_pMoveX);
                Restart(*m_pMoveY);
                Restart(*m_pRotZ);
                m_eState = State::AnimWait;
            }
            break;
        }
        case State::AnimWait: {
            const float ms = eng::Time::DeltaTime() * 1000.f;
            m_pMoveX->Process(ms);
            m_pMoveY->Process(ms);
            m_pRotZ->Process(ms);
            if (eng::GameObject* anim = m_pPickAnimObj.Get()) {
                anim->SetLocalPosition({m_pMoveX->GetNowValue(), m_pMoveY->GetNowValue(), 0});
                anim->SetLocalRotation(m_pRotZ->GetNowValue());
            }
            // The final values are applied above before this test, and the icon stays visible
            // until the last of the three animations has ended.
            if (m_pMoveX->IsEndAnimation() && m_pMoveY->IsEndAnimation() &&
                m_pRotZ->IsEndAnimation()) {
                if (eng::ui::Sprite* s = m_pPickIcon.Get()) s->SetEnabled(false);
                m_eState = State::Wait;
            }
            break;
        }
        case State::None:
        case State::Wait:
            break;
    }
}

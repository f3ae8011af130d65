/*
 * Runs the fade as a small state machine: fadein, fadeout and fadeCircle store a callback and set
 * m_step, Update works towards the end level and stops, and the following Update calls the
 * callback. The sprites come from LoadOverlay, so Initialize has to succeed before anything shows.
 * The wait indicator runs beside the fade: m_bShowMaou drives its walk animation, and a fade that
 * ends in Update hides it again. Sprites other than the window may be missing, as the helpers skip
 * null.
 */
#include "core/scenes/FadeTask.h"

#include <fmt/format.h>

#include <array>

#include "core/SingletonComponent.h"
#include "core/assets/ResourcesLoadManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/Properties.h"
#include "engine/Time.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture.h"
#include "engine/ui/Tweens.h"
#include "ui/anim/SpriteAnimationClass.h"

namespace Qel {

ENG_REGISTER_COMPONENT(FadeObject, "FadeObject");
ENG_REGISTER_COMPONENT(FadeTask, "FadeTask");

namespace {

void Show(eng::Component* c, bool on) {
    if (c) c->SetEnabled(on);
}

template <class W>
void SetAlpha(const eng::Ref<W>& w, float a) {
    if (W* p = w.Get()) p->SetAlpha(a);
}

eng::ui::TweenAlpha* TweenOf(eng::Component* c) {
    return c ? c->GetComponent<eng::ui::TweenAlpha>() : nullptr;
}

void Restart(eng::ui::TweenAlpha* t) {
    if (!t) return;
    // Rewind leaves the tween disabled, so a restart has to enable it again.
    t->SetEnabled(true);
    t->ResetToBeginning();
    t->PlayForward();
}

void Rewind(eng::ui::TweenAlpha* t) {
    if (!t) return;
    t->ResetToBeginning();
    t->SetEnabled(false);
}

float FrameMs() {
    return eng::Time::DeltaTime() * 1000.f;
}

}  // namespace

void FadeObject::ReadLayout(const eng::Properties& props) {
    props.Read("Window", Window);
    props.Read("NowLoading", NowLoading);
    props.Read("Connecting", Connecting);
    props.Read("MaouSprite", MaouSprite);
    props.Read("MaouMask", MaouMask);
    props.Read("CircleObj", CircleObj);
}

// Both are defined here because the unique_ptr member needs the complete SpriteAnimationClass,
// which the header only declares.
FadeTask::FadeTask() = default;
FadeTask::~FadeTask() = default;

FadeTask* FadeTask::Instance() {
    return FindInstance(instance, "FadeTask");
}

// Drops a pending end callback without running it. LoadOverlay returns nothing, so success is
// judged by the window sprite alone.
bool FadeTask::Initialize(eng::GameObject* parent, FadeObject* fadeObj) {
    m_alpha = 1.f;
    m_step = FADE_STOP;
    _fadeEndCallback = nullptr;
    LoadOverlay(parent, fadeObj);
    if (!m_pFadeSprite) {
        eng::Log::Error("FadeTask: the fade overlay has no Window sprite");
        return false;
    }
    ApplyWindowAlpha();
    return true;
}

bool FadeTask::Initialize(const std::string& strHierarchyPos) {
    eng::GameObject* parent = eng::GameObject::FindByPath(strHierarchyPos);
    if (!parent) {
        eng::Log::Error("FadeTask: no object at " + strHierarchyPos);
        return false;
    }
    // LoadOverlay gives the overlay it makes this same name, so a second call with the same path
    // can find and reuse it.
    eng::GameObject* child = parent->Find("FadeObject");
    return Initialize(parent, child ? child->GetComponent<FadeObject>() : nullptr);
}

void FadeTask::LoadOverlay(eng::GameObject* parent, FadeObject* fadeObj) {
    if (fadeObj && fadeObj->gameObject()) {
        m_pFadeBaseObject = fadeObj->gameObject();
    } else {
        eng::GameObject* made = eng::Instantiate(kTemplate, parent);
        fadeObj = made ? made->GetComponent<FadeObject>() : nullptr;
        if (!made || !fadeObj) return;
        made->SetName("FadeObject");
        made->SetLocalPosition({0, 0, 0});
        made->SetLocalScale(eng::Vec3::One());
        m_pFadeBaseObject = made;
    }
    fadeObject_ = fadeObj;
    m_pFadeBaseObject->SetActive(true);
    m_pFadeSprite = fadeObj->Window;
    m_pNowLoadingSprite = fadeObj->NowLoading;
    m_pConnectingSprite = fadeObj->Connecting;
    m_pMaouWalkSprite = fadeObj->MaouSprite;
    m_pMaouMaskSprite = fadeObj->MaouMask;
    Show(m_pFadeSprite.Get(), false);
    Show(m_pNowLoadingSprite.Get(), false);
    Show(m_pMaouWalkSprite.Get(), false);
    Show(m_pMaouMaskSprite.Get(), false);
    m_pNowLoadingTweenAlpha = TweenOf(m_pNowLoadingSprite.Get());
    m_pConnectingTweenAlpha = TweenOf(m_pConnectingSprite.Get());
    m_pMaouTweenAlpha = TweenOf(m_pMaouWalkSprite.Get());
    m_pMaouMaskTweenAlpha = TweenOf(m_pMaouMaskSprite.Get());

    m_pCircleObj = fadeObj->CircleObj;
    // Dropped first, so an overlay without a circle does not keep the animation of an earlier one.
    m_pCircleAnim.reset();
    if (eng::ui::TextureWidget* circle = m_pCircleObj.Get()) {
        m_pCircleTex = ResourcesLoadManager::Load(kCircleTexture, 0);
        m_pCircleAnim = std::make_unique<SpriteAnimationClass>(
            circle->gameObject(), m_pCircleTex, 16, 1, eng::Vec2{4, 4}, false, 702, false);
        m_pCircleAnim->SetDisp(false);
    }
    if (eng::ui::Sprite* walk = m_pMaouWalkSprite.Get()) walk->SetSpriteName("maou_move_01");
    m_iMaouWalkIndex = 0;
    m_iMaouWalkTime = 0;
}

void FadeTask::ApplyWindowAlpha() {
    SetAlpha(m_pFadeSprite, m_alpha);
}

// Common start of both ramps. m_fadetime is the requested time plus the length of the current
// frame: 500 ms asked for in a 16 ms frame gives 516, so each later 16 ms frame moves the level by
// 16 / 516, about 0.031, and a full ramp takes 33 updates. Callers pass a sec above zero, which
// keeps the division in Update valid.
void FadeTask::StartRamp(FadeState state, int sec, float windowAlpha) {
    m_step = state;
    m_fadetime = FrameMs() + static_cast<float>(sec);
    SetAlpha(m_pFadeSprite, windowAlpha);
    Show(m_pFadeSprite.Get(), true);
    Show(m_pNowLoadingSprite.Get(), false);
    if (m_pCircleAnim) m_pCircleAnim->SetDisp(false);
    Show(m_pMaouWalkSprite.Get(), false);
    if (auto* t = m_pMaouMaskTweenAlpha.Get()) t->SetEnabled(false);
    m_iConnectingTimer = 0;
    m_iMaouWalkIndex = 0;
    m_iMaouWalkTime = 0;
}

void FadeTask::fadeout(int sec, Callback callback) {
    // Replaces a callback still waiting; the earlier one is never called.
    _fadeEndCallback = std::move(callback);
    if (sec <= 0) {
        // The level follows the window, so isHide and the back key see a covered screen.
        m_alpha = 1.f;
        SetAlpha(m_pFadeSprite, 1.f);
        Show(m_pFadeSprite.Get(), true);
        Show(m_pNowLoadingSprite.Get(), false);
        // Stopped with the callback still stored: the next Update runs it, so even an instant fade
        // does not call back from inside this function.
        m_step = FADE_STOP;
        m_fadetime = 0.f;
        return;
    }
    StartRamp(FADE_OUT, sec, 0.f);
}

void FadeTask::fadein(int sec, Callback callback) {
    _fadeEndCallback = std::move(callback);
    if (sec <= 0) {
        m_alpha = 0.f;
        SetAlpha(m_pFadeSprite, 0.f);
        Show(m_pNowLoadingSprite.Get(), false);
        m_step = FADE_STOP;
        m_fadetime = 0.f;
        return;
    }
    StartRamp(FADE_IN, sec, 1.f);
}

void FadeTask::fadeCircle(Callback callback) {
    _fadeEndCallback = std::move(callback);
    if (m_pCircleAnim) m_pCircleAnim->Begin();
    m_step = FADE_CIRCLE;
}

// The walker and its mask appear for every type; eType picks the label, and None leaves the labels
// as they are. Walker and mask start at alpha 0 so that they do not flash before their tweens take
// over.
void FadeTask::ShowWaitSprite(WaitSpriteType eType) {
    m_bShowMaou = true;
    SetAlpha(m_pMaouWalkSprite, 0.f);
    SetAlpha(m_pMaouMaskSprite, 0.f);
    Show(m_pMaouWalkSprite.Get(), true);
    Show(m_pMaouMaskSprite.Get(), true);
    Restart(m_pMaouTweenAlpha.Get());
    Restart(m_pMaouMaskTweenAlpha.Get());
    if (eType == WaitSpriteType::Connecting) {
        Show(m_pConnectingSprite.Get(), true);
        Restart(m_pConnectingTweenAlpha.Get());
    } else if (eType == WaitSpriteType::NowLoading) {
        Show(m_pNowLoadingSprite.Get(), true);
        Restart(m_pNowLoadingTweenAlpha.Get());
    }
    m_iMaouWalkIndex = 0;
    m_iMaouWalkTime = 0;
}

void FadeTask::ShowCircleSprite(bool bLoadingSprite) {
    ShowWaitSprite(bLoadingSprite ? WaitSpriteType::NowLoading : WaitSpriteType::None);
}

// Leaves m_iConnectingTimer alone: if the delay was already reached and the timer is not reset,
// the next UpdateShowIcon shows the indicator again at once.
void FadeTask::ReleaseCircleSprite() {
    m_bShowMaou = false;
    Show(m_pMaouWalkSprite.Get(), false);
    Show(m_pMaouMaskSprite.Get(), false);
    Show(m_pNowLoadingSprite.Get(), false);
    Show(m_pConnectingSprite.Get(), false);
    Rewind(m_pNowLoadingTweenAlpha.Get());
    Rewind(m_pConnectingTweenAlpha.Get());
    Rewind(m_pMaouTweenAlpha.Get());
    Rewind(m_pMaouMaskTweenAlpha.Get());
}

// The timer value sets the next delay: 0 gives the usual 30 calls, 20 leaves 10, and a negative
// value makes it longer.
void FadeTask::DisableWaitSprite(int setTimer) {
    m_iConnectingTimer = setTimer;
    ReleaseCircleSprite();
}

void FadeTask::UpdateShowIcon() {
    if (m_bShowMaou) return;
    // Counted before comparing, so from 0 the 30th call shows the indicator; the early return then
    // stops the count.
    ++m_iConnectingTimer;
    if (m_iConnectingTimer >= kConnectingDelayFrames) ShowWaitSprite(WaitSpriteType::Connecting);
}

void FadeTask::showLoading(bool flg) {
    Show(m_pNowLoadingSprite.Get(), flg);
}

// The index runs from 0 to 7, the names from 01 to 08: index 0 becomes 1 and shows maou_move_02,
// index 7 wraps to 0 and shows maou_move_01. One step per Update ties the walking speed to the
// frame rate.
void FadeTask::AdvanceWalk() {
    if (!m_bShowMaou) return;
    m_iMaouWalkIndex = (m_iMaouWalkIndex + 1) % 8;
    ++m_iMaouWalkTime;
    // Every frame while shown: names made once, so the step allocates nothing.
    static const std::array<std::string, 8> names = [] {
        std::array<std::string, 8> n;
        for (size_t i = 0; i < n.size(); ++i) n[i] = fmt::format("maou_move_{:02d}", i + 1);
        return n;
    }();
    if (eng::ui::Sprite* walk = m_pMaouWalkSprite.Get())
        walk->SetSpriteName(names[static_cast<size_t>(m_iMaouWalkIndex)]);
}

void FadeTask::Update() {
    const float d = FrameMs();
    switch (m_step) {
        case FADE_STOP:
            if (_fadeEndCallback) {
                // Taken out before the call, so the callback can start a new fade with its own
                // callback and not have it erased.
                Callback done = std::move(_fadeEndCallback);
                _fadeEndCallback = nullptr;
                done();
            }
            break;
        case FADE_IN:
            m_alpha -= d / m_fadetime;
            if (m_alpha <= 0.f) {
                // Clamped to exactly 0, since isShow compares for equality; fading out does the
                // same with 1 for isHide.
                m_alpha = 0.f;
                m_step = FADE_STOP;
                ReleaseCircleSprite();
            }
            ApplyWindowAlpha();
            break;
        case FADE_OUT:
            m_alpha += d / m_fadetime;
            if (m_alpha >= 1.f) {
                m_alpha = 1.f;
                m_step = FADE_STOP;
                SetAlpha(m_pNowLoadingSprite, 0.f);
                ReleaseCircleSprite();
            }
            ApplyWindowAlpha();
            break;
        case FADE_CIRCLE:
            // Without a circle animation the wipe counts as finished at once. The level jumps to
            // 1, so isHide holds as it does after a fade-out.
            if (!m_pCircleAnim || m_pCircleAnim->IsEndAnimation()) {
                m_alpha = 1.f;
                m_step = FADE_STOP;
                ReleaseCircleSprite();
            }
            break;
    }
    // Comes after the switch, so an indicator hidden by a fade ending in this update takes no
    // further step.
    AdvanceWalk();
}

}  // namespace Qel

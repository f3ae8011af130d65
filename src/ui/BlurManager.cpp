/*
 * Fades the treatment behind a panel in and out: a mask panel's alpha and, in Blur mode, also the
 * camera's blur. BlurFadeIn and BlurFadeOut load the animations through Arm and set the state;
 * Step, called by Update, advances them, writes their values to the mask and camera and settles
 * the state when both end. CheckBlurStart uses the same state field to measure the frame rate,
 * which may switch m_eBlurType to Mask. BlurModeChange fades out, swaps the type and fades in
 * again.
 */
#include "ui/BlurManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/DebugLog.h"
#include "core/SingletonComponent.h"
#include "core/libdef.h"
#include "core/savedata/GlobalVariable.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/CameraView.h"
#include "engine/ui/Panel.h"
#include "ui/anim/AnimationProc.h"

namespace Qel {

namespace {

constexpr float kCheckDurationMs = 3000.f;
constexpr float kFadeOutBlurStart = 4.f;
constexpr float kFadeInBlurTarget = 1.f;

// The frames left of a fade of time frames when part of the way is already done.
int RemainingFrames(int time, float fractionLeft) {
    // For a fade of 10 frames with half left this gives 5. The small subtraction keeps a rounding
    // error from adding a frame: 5.00005 gives 5, not 6. The result is at least 1, so a fade with
    // nothing left still runs.
    const float f = std::clamp(fractionLeft, 0.f, 1.f);
    return std::max(1, static_cast<int>(std::ceil(static_cast<float>(time) * f - 1e-4f)));
}

}  // namespace

// The animations are made here already because Step and the fades use them without a null test.
BlurManager::BlurManager() {
    CreateAnimations();
}

BlurManager::~BlurManager() = default;

BlurManager* BlurManager::Instance() {
    return FindInstance(instance, "BlurManager");
}

void BlurManager::Awake() {
    // The first live instance stays: a newcomer that finds another tagged object destroys itself
    // and leaves instance alone. Objects already queued for destruction do not count.
    for (eng::GameObject* other : eng::GameObject::FindGameObjectsWithTag(kTag)) {
        if (other != &Owner() && !other->IsDestroyQueued()) {
            eng::Destroy(gameObject());
            return;
        }
    }
    instance = this;
    eng::DontDestroyOnLoad(&Owner().Root());
}

void BlurManager::CreateAnimations() {
    m_pBlurAnim = std::make_unique<AnimationProc>(2, true, false, 0);
    m_pMaskAnim = std::make_unique<AnimationProc>(2, true, false, 0);
}

// Drops the mask panel and camera, so SetMaskPanel and SetCameraBlur must be called again
// afterwards. m_eBlurType and m_bBlurUse are kept, and with them the result of an earlier check.
void BlurManager::Initialize() {
    m_eState = State::None;
    m_pMaskPanel.Reset();
    m_pCameraBlur.Reset();
    cameraBlurOn_ = false;
    blurIterations_ = 0;
    CreateAnimations();
    m_iFpsCount = 0;
    m_fElapsedTime = 0.f;
}

void BlurManager::SetCameraBlur(std::string_view strHierarchyPos) {
    eng::GameObject* go = eng::GameObject::FindByPath(strHierarchyPos);
    m_pCameraBlur = go ? go->GetComponent<eng::CameraView>() : nullptr;
    if (!m_pCameraBlur)
        DebugLog::LogWarning("BlurManager: no camera blur at " + std::string(strHierarchyPos));
}

void BlurManager::SetMaskPanel(std::string_view strHierarchyPos) {
    eng::GameObject* go = eng::GameObject::FindByPath(strHierarchyPos);
    m_pMaskPanel = go ? go->GetComponent<eng::ui::Panel>() : nullptr;
    if (!m_pMaskPanel)
        DebugLog::LogWarning("BlurManager: no mask panel at " + std::string(strHierarchyPos));
}

bool BlurManager::IsMaskPanel() const {
    const eng::ui::Panel* panel = m_pMaskPanel.Get();
    return panel && panel->Alpha() > 0.f;
}

// The verdict comes from Step after three seconds. No fade may start before then, as it would
// replace CheckMode and end the check without a result.
void BlurManager::CheckBlurStart() {
    SetCameraBlurOn(true);
    m_eState = State::CheckMode;
    m_iFpsCount = 0;
    m_fElapsedTime = 0.f;
}

void BlurManager::Arm(AnimationProc& anim, float from, float to, int frames) {
    anim.SetFrame(0, from, frames);
    anim.SetFrame(1, to, 0);
    anim.SetForward();
    anim.Resume();
}

void BlurManager::BlurFadeIn(int time) {
    const float target = m_eBlurType == BlurType::Blur ? kBlurMaskAlpha : kDarkMaskAlpha;
    if (m_eState == State::FadeOut) {
        // Turn the running fade-out back from where it stands, at the same speed, so a
        // panel opened while the last one closes still gets its background treatment.
        const float current = m_pMaskAnim->GetNowValue();
        // The frames shrink with the distance still to go: with current at a quarter of target and
        // time 20, three quarters remain, so 15 frames.
        const int frames = RemainingFrames(time, (target - current) / target);
        if (m_eBlurType == BlurType::Blur) {
            SetCameraBlurOn(true);
            Arm(*m_pBlurAnim, m_pBlurAnim->GetNowValue(), kFadeInBlurTarget, frames);
        }
        ShowMaskPanel(true);
        SetMaskAlpha(current / 255.f);
        Arm(*m_pMaskAnim, current, target, frames);
        m_eState = State::FadeIn;
        return;
    }
    // A mask already visible means the background is treated or on its way there, so a second
    // panel does not restart the fade.
    if (IsMaskPanel()) return;
    if (m_eBlurType == BlurType::Blur) {
        SetCameraBlurOn(true);
        Arm(*m_pBlurAnim, 0.f, kFadeInBlurTarget, time);
    }
    ShowMaskPanel(true);
    SetMaskAlpha(0.f);
    Arm(*m_pMaskAnim, 0.f, target, time);
    m_eState = State::FadeIn;
}

void BlurManager::BlurFadeOut(int time) {
    const float full = m_eBlurType == BlurType::Blur ? kBlurMaskAlpha : kDarkMaskAlpha;
    // While a fade runs, leave from its current value: restarting at full would flash.
    const bool fromCurrent =
        m_eState == State::FadeIn || m_eState == State::ChangeFadeIn || m_eState == State::FadeOut;
    // Outside those states the mask is taken to be fully shown.
    float start = full;
    float blurStart = kFadeOutBlurStart;
    int frames = time;
    if (fromCurrent) {
        start = std::min(m_pMaskAnim->GetNowValue(), full);
        blurStart = m_pBlurAnim->GetNowValue();
        frames = RemainingFrames(time, start / full);
    }
    if (m_eBlurType == BlurType::Blur) Arm(*m_pBlurAnim, blurStart, 0.f, frames);
    ShowMaskPanel(true);
    SetMaskAlpha(start / 255.f);
    Arm(*m_pMaskAnim, start, 0.f, frames);
    m_eState = State::FadeOut;
}

void BlurManager::BlurModeChange() {
    BlurFadeOut(libdef::FADE_TIME);
    // Overwrites the FadeOut just set, so that Step swaps the type and fades in again at the end
    // instead of stopping.
    m_eState = State::ChangeFadeOut;
}

bool BlurManager::IsBlurAnimEnd() const {
    // Before the first fade of a scene nothing runs: a panel fade waiting on it must not hang.
    if (m_eState == State::None) return true;
    return m_pBlurAnim->IsEndAnimation() && m_pMaskAnim->IsEndAnimation();
}

void BlurManager::Update() {
    Step(eng::Time::DeltaTime() * 1000.f);
}

void BlurManager::Step(float elapsedMs) {
    switch (m_eState) {
        case State::FadeIn:
        case State::FadeOut:
        case State::ChangeFadeIn:
        case State::ChangeFadeOut: {
            m_pBlurAnim->Process(elapsedMs);
            m_pMaskAnim->Process(elapsedMs);
            // The cast drops the fraction, so a fade-in from 0 to 1 keeps 0 iterations, a sharp
            // picture, until the value reaches 1.
            if (m_eBlurType == BlurType::Blur)
                SetBlurIterations(static_cast<int>(m_pBlurAnim->GetNowValue()));
            SetMaskAlpha(m_pMaskAnim->GetNowValue() / 255.f);
            if (!IsBlurAnimEnd()) break;
            if (m_eState == State::ChangeFadeOut) {
                if (m_eBlurType == BlurType::Mask) {
                    // The alpha must be 0 by the time BlurFadeIn runs below, since it returns
                    // early while the mask is visible.
                    SetMaskAlpha(0.f);
                    ShowMaskPanel(false);
                    m_eBlurType = BlurType::Blur;
                } else {
                    SetCameraBlurOn(false);
                    m_eBlurType = BlurType::Mask;
                }
                BlurFadeIn(libdef::FADE_TIME);
                m_eState = State::ChangeFadeIn;
            } else if (m_eState == State::FadeOut) {
                if (m_eBlurType == BlurType::Mask) {
                    SetMaskAlpha(0.f);
                    ShowMaskPanel(false);
                } else {
                    SetCameraBlurOn(false);
                }
                m_eState = State::None;
            } else {
                m_eState = State::None;
            }
            break;
        }
        case State::CheckMode: {
            ++m_iFpsCount;
            m_fElapsedTime += elapsedMs;
            if (m_fElapsedTime < kCheckDurationMs) break;
            m_bBlurUse = true;
            const GlobalVariable* global = GlobalVariable::Instance();
            // A low power setting other than 0 picks Mask whatever the frame rate, but does not
            // clear m_bBlurUse.
            if (global && global->GetLowPowerType() != 0) m_eBlurType = BlurType::Mask;
            // Three seconds were counted, so 90 updates give 30 per second; this 3 must follow
            // kCheckDurationMs.
            const int average = m_iFpsCount / 3;
            if (FPS_LOW_NUM >= average) {
                m_eBlurType = BlurType::Mask;
                m_bBlurUse = false;
            }
            DebugLog::Log("CheckBlur " + std::to_string(average) + "FPS");
            SetCameraBlurOn(false);
            m_eState = State::None;
            break;
        }
        default:
            break;
    }
}

void BlurManager::SetCameraBlurOn(bool on) {
    cameraBlurOn_ = on;
    ApplyCameraBlur();
}

void BlurManager::SetBlurIterations(int iterations) {
    blurIterations_ = std::max(0, iterations);
    ApplyCameraBlur();
}

void BlurManager::ApplyCameraBlur() {
    eng::CameraView* view = m_pCameraBlur.Get();
    if (!view) return;
    // No iterations draws the frame sharp (the drawer would darken a blur of radius 0).
    view->blur = cameraBlurOn_ && blurIterations_ > 0;
    view->blurRadius = blurIterations_ * kBlurRadiusPerIteration;
}

void BlurManager::SetMaskAlpha(float alpha01) {
    if (auto* panel = m_pMaskPanel.Get()) panel->SetAlpha(alpha01);
}

void BlurManager::ShowMaskPanel(bool show) {
    eng::ui::Panel* panel = m_pMaskPanel.Get();
    if (panel && panel->Owner().ActiveSelf() != show) panel->Owner().SetActive(show);
}

}  // namespace Qel

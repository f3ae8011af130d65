/*
 * Gives dialogs a shared way to open and close: InitFade makes the fade, FadeIn and FadeOut arm
 * it, and Update steps it, writes its value to the panel and moves the state on. OnWait runs only
 * in Wait, between the two fades. The free functions let other panels use the same fade and handle
 * buttons that may be missing.
 */
#include "title_home/home/FadeDialog.h"

#include "core/libdef.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "ui/MenuButton.h"
#include "ui/anim/AnimationProc.h"

namespace Qel {

std::unique_ptr<AnimationProc> MakePanelFade() {
    return std::make_unique<AnimationProc>(2, true, false, 0);
}

void StartPanelFade(AnimationProc& fade, float from, float to) {
    fade.SetFrame(0, from, libdef::FADE_TIME);
    fade.SetFrame(1, to, 0);
    fade.SetForward();
    fade.Resume();
}

// Mask and list are complements: a fade value of 0.25 gives the mask 0.25 and the list 0.75.
bool StepDimming(AnimationProc& fade, bool& running, float elapsedMs, eng::ui::Sprite* mask,
                 eng::ui::Panel* list) {
    if (!running) return false;
    fade.Process(elapsedMs);
    const float value = fade.GetNowValue();
    if (mask) mask->SetAlpha(value);
    if (list) list->SetAlpha(1.f - value);
    if (fade.IsEndAnimation()) running = false;
    return running;
}

void InitPanelButton(MenuButton* button, const std::string& caption) {
    if (!button) return;
    button->Init();
    button->SetDispIcon(false);
    button->SetText(caption);
}

void EnablePanelButton(MenuButton* button, bool on) {
    if (!button) return;
    button->setEnable(on);
    // Also the touch setting a held menu-button switch gives back when it lets go.
    button->SetEnableTouch(on);
    button->SetDispIcon(false);
}

// A missing button reads as not selected.
bool IsButtonSelected(const eng::Ref<MenuButton>& button) {
    MenuButton* b = button.Get();
    return b && b->IsSelect();
}

void ResetButton(const eng::Ref<MenuButton>& button) {
    if (MenuButton* b = button.Get()) b->Reset();
}

void StepButton(const eng::Ref<MenuButton>& button) {
    if (MenuButton* b = button.Get()) b->Process();
}

FadeDialog::FadeDialog() = default;
// Defined here because deleting the AnimationProc needs its complete type.
FadeDialog::~FadeDialog() = default;

void FadeDialog::InitFade() {
    _panel = Owner().GetComponent<eng::ui::Panel>();
    _fadeAnim = MakePanelFade();
    _state = State::None;
}

void FadeDialog::FadeIn() {
    if (!_fadeAnim) return;
    // Set before the alpha, because SetAlpha(0) in state None would switch the object off again.
    _state = State::FadeIn;
    Owner().SetActive(true);
    SetAlpha(0.f);
    StartPanelFade(*_fadeAnim, 0.f, 1.f);
}

void FadeDialog::FadeOut() {
    if (!_fadeAnim) return;
    StartPanelFade(*_fadeAnim, 1.f, 0.f);
    _state = State::FadeOut;
}

// Jumps to the end alpha without a fade and leaves the state alone.
void FadeDialog::SetDisp(bool disp) {
    SetAlpha(disp ? 1.f : 0.f);
}

void FadeDialog::SetAlpha(float alpha) {
    if (eng::ui::Panel* panel = _panel.Get()) panel->SetAlpha(alpha);
    // A closed dialog is not drawn, and its buttons take no taps meant for what lies below.
    if (alpha <= 0.f && _state == State::None && Owner().ActiveSelf()) Owner().SetActive(false);
}

void FadeDialog::Update() {
    if (!_fadeAnim) return;
    switch (_state) {
        case State::FadeIn:
        case State::FadeOut:
            // DeltaTime is in seconds and Process is given milliseconds: 0.02 s becomes 20.
            _fadeAnim->Process(eng::Time::DeltaTime() * 1000.f);
            SetAlpha(_fadeAnim->GetNowValue());
            if (!_fadeAnim->IsEndAnimation()) break;
            if (_state == State::FadeOut) {
                // The SetAlpha above ran in FadeOut, where it leaves the object on. With None set
                // first, this second call switches it off.
                _state = State::None;
                SetAlpha(0.f);
            } else if (CanEnterWait()) {
                // Until CanEnterWait agrees, the state stays FadeIn and the question is asked
                // again next frame.
                _state = State::Wait;
            }
            break;
        case State::Wait:
            OnWait();
            break;
        case State::None:
        case State::Max:
            break;
    }
}

}  // namespace Qel

// The small dialogs of the home's panels: a UI panel whose alpha runs from 0 to 1 when it
// opens and back when it closes, over the panels' fade time, stepped with the frame's
// milliseconds; its buttons live only in Wait. Also the one fade the panels themselves arm.
#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace eng::ui {
class Panel;
class Sprite;
}  // namespace eng::ui

namespace Qel {

class AnimationProc;
class MenuButton;

// A fresh two-keyframe fade (interpolating, not looping).
std::unique_ptr<AnimationProc> MakePanelFade();
// Arms fade to run from `from` to `to` over libdef::FADE_TIME animation frames.
void StartPanelFade(AnimationProc& fade, float from, float to);

// One step of a panel's dimming behind its dialogs, while running: the mask takes the fade's
// value and the list the rest. The frame the fade ends already counts as ended, since the
// dialogs are live by then; true while it still runs after this step.
bool StepDimming(AnimationProc& fade, bool& running, float elapsedMs, eng::ui::Sprite* mask,
                 eng::ui::Panel* list);

// A plain text button of these panels: initialised, its icon hidden, its caption set.
void InitPanelButton(MenuButton* button, const std::string& caption);
// Shows or hides such a button (the toolkit's setEnable would show its icon again).
void EnablePanelButton(MenuButton* button, bool on);
// A dialog's button, missing or not: clicked, reset, stepped once.
bool IsButtonSelected(const eng::Ref<MenuButton>& button);
void ResetButton(const eng::Ref<MenuButton>& button);
void StepButton(const eng::Ref<MenuButton>& button);

class FadeDialog : public eng::Component {
public:
    enum class State : int { None = 0, FadeIn = 1, Wait = 2, FadeOut = 3, Max = 4 };

    FadeDialog();
    ~FadeDialog() override;

    void FadeIn();
    void FadeOut();
    void SetDisp(bool disp);
    void SetAlpha(float alpha);
    State GetState() const { return _state; }
    eng::ui::Panel* Panel() const { return _panel.Get(); }

    void Update() override;

protected:
    // The panel of this object, state None, a fresh fade.
    void InitFade();
    // Once per frame in Wait.
    virtual void OnWait() {}
    // A fade-in may end only when this allows (the detail view waits for a touch to end).
    virtual bool CanEnterWait() const { return true; }

private:
    eng::Ref<eng::ui::Panel> _panel;
    std::unique_ptr<AnimationProc> _fadeAnim;
    State _state = State::None;
};

}  // namespace Qel

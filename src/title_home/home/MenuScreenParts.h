// What the menu panel's screens share: the two-key panel fade stepped by elapsed
// milliseconds, the header's Back taken once, and their effect sounds, which a test may
// listen to instead of the sound manager.
#pragma once

#include <memory>
#include <string>

#include "engine/Ref.h"
#include "ui/ScreenServices.h"
#include "ui/UiSound.h"

namespace eng {
class GameObject;
namespace ui {
class Label;
class Panel;
}  // namespace ui
}  // namespace eng

namespace Qel {

class AnimationProc;
class MenuButton;
class MenuInfoManager;

namespace MenuScreen {

class PanelFade {
public:
    PanelFade();
    ~PanelFade();
    // Restarts: from is held for the fade time, then to.
    void Start(float from, float to);
    // One step; the value goes to panel (when there is one). True once the fade has ended.
    bool Step(float elapsedMs, eng::ui::Panel* panel);

private:
    std::unique_ptr<AnimationProc> anim_;
};

// Pages of one screen shown one at a time: a change fades the old page out completely, then
// the new one in; while either runs the screen reads no button.
class PageFader {
public:
    void Change(eng::ui::Panel* from, eng::ui::Panel* to);
    // A page out of view: transparent and switched off.
    static void Hide(eng::ui::Panel* page);
    // One step of the running fade; false when none runs.
    bool Step(float elapsedMs);
    bool IsFading() const { return fadeIn_ || fadeOut_; }
    void Clear();

private:
    PanelFade in_;
    PanelFade out_;
    eng::Ref<eng::ui::Panel> fadeIn_;
    eng::Ref<eng::ui::Panel> fadeOut_;
};

using Screen::PlaySe;
using Screen::SetSePlayer;
using Screen::Text;

// The label at path below owner, or null.
eng::ui::Label* LabelAt(eng::GameObject& owner, const char* path);

// True once per selection (tap or back key) of button, which is then reset.
bool TakeSelect(MenuButton* button);

// True when the header's selection is Back, which is then cleared.
bool TakeBack(MenuInfoManager* info);

}  // namespace MenuScreen
}  // namespace Qel

// Cross-fades UI panels inside one screen over FADE_TIME frames: one panel in or out, one
// panel to another, or one in while a list goes out. The owner calls IsFadeEnd (or
// IsMultipleFadeEnd) once per frame until it returns true.
#pragma once

#include <vector>

#include "engine/Ref.h"
#include "ui/anim/AnimationProc.h"

namespace eng::ui {
class Panel;
}

namespace Qel {

class PanelFadeClass {
public:
    PanelFadeClass();

    void SetTargetPanelFade(eng::ui::Panel* targetPanel, bool fadein);
    void SetTargetPanelChangeFade(eng::ui::Panel* targetPanel);
    void SetTargetPanelMultipleChangeFade(eng::ui::Panel* targetPanel,
                                          std::vector<eng::ui::Panel*> listPanel);
    // Steps the fade by a frame; true once it has ended (and before any fade was set up).
    bool IsFadeEnd();
    bool IsMultipleFadeEnd();

    eng::ui::Panel* PrevPanel() const { return prevPanel.Get(); }
    void SetPrevPanel(eng::ui::Panel* p) { prevPanel = p; }
    eng::ui::Panel* NowPanel() const { return nowPanel.Get(); }
    void SetNowPanel(eng::ui::Panel* p) { nowPanel = p; }
    eng::ui::Panel* NextPanel() const { return nextPanel.Get(); }
    void SetNextPanel(eng::ui::Panel* p) { nextPanel = p; }
    const std::vector<eng::Ref<eng::ui::Panel>>& MultiplePanel() const { return multiplePanel; }

private:
    void Begin(eng::ui::Panel* target, float from, float to);
    bool Step(bool multiple);

    eng::Ref<eng::ui::Panel> prevPanel;
    eng::Ref<eng::ui::Panel> nowPanel;
    eng::Ref<eng::ui::Panel> nextPanel;
    std::vector<eng::Ref<eng::ui::Panel>> multiplePanel;
    AnimationProc alphaAnim;
};

}  // namespace Qel

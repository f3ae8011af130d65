/*
 * Runs one alpha animation that drives up to three panel slots and a list. The SetTarget methods
 * fill the slots and call Begin; Step then advances the animation, writes the alphas and tidies
 * the slots at the end. Poll with IsMultipleFadeEnd after the list variant and IsFadeEnd after the
 * others, since Step handles either the list or prevPanel.
 */
#include "core/scenes/PanelFadeClass.h"

#include "core/libdef.h"
#include "engine/GameObject.h"
#include "engine/ui/Panel.h"

namespace Qel {

namespace {
void Activate(eng::ui::Panel* p, bool on) {
    if (p && p->gameObject()) p->gameObject()->SetActive(on);
}
}  // namespace

PanelFadeClass::PanelFadeClass() : alphaAnim(2, true, false, 0) {
    alphaAnim.Suspend();
}

void PanelFadeClass::Begin(eng::ui::Panel* target, float from, float to) {
    if (target) {
        target->SetAlpha(from);
        Activate(target, true);
    }
    alphaAnim.Reset();
    alphaAnim.Resume();
    alphaAnim.SetFrame(0, from, libdef::FADE_TIME);
    alphaAnim.SetFrame(1, to, 0);
}

void PanelFadeClass::SetTargetPanelFade(eng::ui::Panel* targetPanel, bool fadein) {
    prevPanel = nullptr;
    // The panel current until now is parked here, and Step puts it back into nowPanel at the end:
    // with A current, fading B ends with A current again.
    nextPanel = nowPanel;
    multiplePanel.clear();
    nowPanel = targetPanel;
    float start = fadein ? 0.f : 1.f;
    // An interrupted fade turns round where it stood.
    const float v = alphaAnim.GetNowValue();
    // Must be read before Begin resets the animation. A fade-out stopped at 0.4 and turned into a
    // fade-in runs from 0.4 to 1, still over the full FADE_TIME.
    if (v > 0.f && v < 1.f) start = v;
    Begin(targetPanel, start, fadein ? 1.f : 0.f);
}

void PanelFadeClass::SetTargetPanelChangeFade(eng::ui::Panel* targetPanel) {
    prevPanel = nowPanel;
    nowPanel = targetPanel;
    nextPanel = nullptr;
    multiplePanel.clear();
    Begin(targetPanel, 0.f, 1.f);
}

void PanelFadeClass::SetTargetPanelMultipleChangeFade(eng::ui::Panel* targetPanel,
                                                      std::vector<eng::ui::Panel*> listPanel) {
    prevPanel = nullptr;
    nextPanel = nullptr;
    nowPanel = targetPanel;
    multiplePanel.clear();
    for (eng::ui::Panel* p : listPanel) multiplePanel.emplace_back(p);
    Begin(targetPanel, 0.f, 1.f);
}

bool PanelFadeClass::Step(bool multiple) {
    if (alphaAnim.IsSuspend()) return true;
    alphaAnim.Process();
    const float v = alphaAnim.GetNowValue();
    if (eng::ui::Panel* now = nowPanel.Get()) now->SetAlpha(v);
    if (multiple) {
        for (auto& p : multiplePanel)
            if (p) p->SetAlpha(1.f - v);
    } else if (eng::ui::Panel* prev = prevPanel.Get()) {
        prev->SetAlpha(1.f - v);
    }
    if (!alphaAnim.IsEndAnimation()) return false;
    // Suspending makes the next call return true; this last step still returns false.
    alphaAnim.Suspend();
    if (multiple) {
        for (auto& p : multiplePanel) Activate(p.Get(), false);
        multiplePanel.clear();
    } else {
        Activate(prevPanel.Get(), false);
        prevPanel = nullptr;
        if (nextPanel) {
            nowPanel = nextPanel;
            nextPanel = nullptr;
        }
    }
    return false;
}

bool PanelFadeClass::IsFadeEnd() {
    return Step(false);
}
bool PanelFadeClass::IsMultipleFadeEnd() {
    return Step(true);
}

}  // namespace Qel

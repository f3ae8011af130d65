// The phase machine of a screen made of cross-fading panels: the phase it came from, the
// one it is in and the one it goes to once a panel fade ends, the panel now in front and
// the fade between panels. A fade puts the screen in its fade phase; the owner's fade phase
// waits for Fade().IsFadeEnd() and then enters `next`.
#pragma once

#include <memory>

#include "core/scenes/PanelFadeClass.h"
#include "engine/ui/Panel.h"

namespace Qel {

template <class Phase, class Panel>
class PanelPhases {
public:
    PanelPhases(Phase fadePhase, Phase start, Phase next, Panel panel)
        : prev(start), current(start), next(next), panel(panel), fadePhase_(fadePhase) {}

    // The fade between panels (made when first asked for: a screen whose host fades its
    // panels never needs one).
    PanelFadeClass& Fade() {
        if (!fade_) fade_ = std::make_unique<PanelFadeClass>();
        return *fade_;
    }
    // A fresh fade, with `front` (when given) the panel in front.
    void ResetFade(eng::ui::Panel* front = nullptr) {
        fade_ = std::make_unique<PanelFadeClass>();
        if (front) fade_->SetNowPanel(front);
    }

    // `target` (standing for `p`) fades in or out, the screen going to `to` after it; fading
    // in remembers the phase it came from, to go back to.
    void SetTargetPanelFade(eng::ui::Panel* target, Panel p, Phase to, bool fadeIn) {
        if (fadeIn) prev = current;
        Fade().SetTargetPanelFade(target, fadeIn);
        Enter(p, to);
    }
    // The panel in front cross-fades to `target`, the screen going to `to` after it.
    void SetTargetPanelChangeFade(eng::ui::Panel* target, Panel p, Phase to) {
        Fade().SetTargetPanelChangeFade(target);
        Enter(p, to);
    }
    // Into the fade phase towards `to` with `p` in front; the fade itself is the caller's.
    void Enter(Panel p, Phase to) {
        current = fadePhase_;
        next = to;
        panel = p;
    }

    Phase prev;
    Phase current;
    Phase next;
    Panel panel;

private:
    Phase fadePhase_;
    std::unique_ptr<PanelFadeClass> fade_;
};

}  // namespace Qel

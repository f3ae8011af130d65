// What a passive-skill icon view puts on the screen: for each of its slots that is shown, the
// slot's sprite name, marked " (covered)" when hiding it leaves the frame unchanged at its
// centre (something above it, or a panel that does not draw).
#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Sprite.h"
#include "support/EngineHarness.h"
#include "support/FrameCapture.h"

namespace roomtest {

inline std::string PassiveIconsDrawn(const qeltest::EngineHarness& h, eng::GameObject* view) {
    if (!view) return "(no view)";
    std::string out;
    for (eng::GameObject* slot : view->Children()) {
        auto* sprite = slot->GetComponent<eng::ui::Sprite>();
        if (!sprite || !slot->ActiveInHierarchy()) continue;
        const eng::Vec2 at = h.ScreenPointOf(*slot);
        qeltest::FrameCapture with(h);
        if (!with.Capture()) return "(no frame)";
        slot->SetActive(false);
        qeltest::FrameCapture without(h);
        const bool captured = without.Capture();
        slot->SetActive(true);
        if (!captured) return "(no frame)";
        out += (out.empty() ? "" : " ") + sprite->SpriteName() +
               (qeltest::Differs(with.At(at), without.At(at)) ? "" : " (covered)");
    }
    return out;
}

}  // namespace roomtest

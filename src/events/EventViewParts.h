// Small steps the event scene's views share: showing an object only when its state changes,
// filling a label that may be missing, reading a text of the language table, and cloning a
// template under a parent at its origin and scale 1.
#pragma once

#include <string>

#include "core/TextID.h"
#include "core/assets/PuzzleTextResource.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "ui/CellList.h"
#include "engine/ui/Label.h"

namespace Qel::Event {

// Between a title and its suffix ("… ランキング") and in the dated lines.
inline constexpr const char* kIdeographicSpace = "\u3000";

inline void SetActive(eng::GameObject* obj, bool active) {
    if (obj && obj->ActiveSelf() != active) obj->SetActive(active);
}

inline void SetText(eng::ui::Label* label, const std::string& text) {
    if (label) label->SetText(text);
}

inline std::string TextOf(TextID id) {
    const PuzzleTextResource* texts = PuzzleTextResource::Instance();
    return texts ? texts->Get(id) : std::string{};
}

}  // namespace Qel::Event

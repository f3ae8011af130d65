// The tutorial's pointer on a widget: made from the scene's template the first time it is
// shown, as a child of the widget at its origin, then only shown and hidden.
#pragma once

#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Ref.h"

namespace Qel::Puzzle {

inline void ShowTutorialGuide(eng::Ref<eng::GameObject>& guide, eng::GameObject* parent,
                              const eng::GameObject* guideTemplate, bool show) {
    if (!guide) {
        if (!show || !parent || !guideTemplate) return;
        eng::GameObject* made = eng::Instantiate(*guideTemplate, parent);
        if (!made) return;
        made->SetLocalPosition({0, 0, 0});
        made->SetLocalScale({1, 1, 1});
        guide = made;
    }
    guide->SetActive(show);
}

}  // namespace Qel::Puzzle

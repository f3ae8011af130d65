// The pause panel: its panel (faded in and out), the blinking title sprite, the
// return-to-title (yes) and back (no) buttons with their texts. The debug button is not part
// of the layout: only a debug build's tools add one (debugButton stays null otherwise).
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/PropertyTable.h"
#include "engine/Ref.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "ui/PuzzleButton.h"

namespace Qel::Puzzle {

class PuzzlePausePanel : public eng::Component {
public:
    eng::Ref<eng::ui::Panel> panel;
    eng::Ref<eng::ui::Sprite> titleSprite;
    eng::Ref<PuzzleButton> yesButton, noButton, debugButton;
    std::string yesText, noText;

    static void DescribeProperties(eng::PropertyTable& t) {
        t.Ref("panel", &PuzzlePausePanel::panel);
        t.Ref("titleSprite", &PuzzlePausePanel::titleSprite);
        t.Ref("yesButton", &PuzzlePausePanel::yesButton);
        t.Ref("noButton", &PuzzlePausePanel::noButton);
        t.Value("yesText", &PuzzlePausePanel::yesText);
        t.Value("noText", &PuzzlePausePanel::noText);
    }
};

}  // namespace Qel::Puzzle

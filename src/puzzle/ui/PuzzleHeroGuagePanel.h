// The panel of the current hero's hit-point gauge: the bar with its back and its coloured
// foreground, the name and the HP labels, and the four colours the bar takes as the hero
// weakens. The hero field's gauge drives it; the battle tutorial points at it with a guide.
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Color.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace eng {
class GameObject;
class PropertyTable;
}  // namespace eng

namespace Qel::Puzzle {

class PuzzleHeroGuagePanel : public eng::Component {
public:
    eng::Ref<eng::ui::ProgressBar> mySlider;
    eng::Ref<eng::ui::Sprite> background, foreground;
    eng::Ref<eng::ui::Label> nameLabel, hpLabel;
    // Above 0.8, above 0.5, above 0.2, and from 0.
    eng::Color gaugeColorRate100 = eng::Color{0.2f, 0.9f, 0.3f, 1};
    eng::Color gaugeColorRate80 = eng::Color{0.8f, 0.9f, 0.2f, 1};
    eng::Color gaugeColorRate50 = eng::Color{1, 0.6f, 0.1f, 1};
    eng::Color gaugeColorRate20 = eng::Color{1, 0.15f, 0.1f, 1};

    // Makes the guide from guideTemplate on first use, as the panel's child at its origin
    // and scale 1, then shows or hides it; without a template and a guide nothing happens.
    void SetDisplayGuid(bool isDisplay, const eng::GameObject* guideTemplate);
    eng::GameObject* TutorialGuide() const { return _tutorialGuideObject.Get(); }

    static void DescribeProperties(eng::PropertyTable& t);

private:
    eng::Ref<eng::GameObject> _tutorialGuideObject;
};

}  // namespace Qel::Puzzle

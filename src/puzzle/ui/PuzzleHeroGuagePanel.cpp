/*
 * Creates the tutorial guide on the hero's gauge panel when it is first needed, toggles it
 * afterwards, and names the panel's fields for the property table.
 */
#include "puzzle/ui/PuzzleHeroGuagePanel.h"

#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/PropertyTable.h"
#include "engine/ui/LayoutValues.h"

namespace Qel::Puzzle {

void PuzzleHeroGuagePanel::SetDisplayGuid(bool isDisplay, const eng::GameObject* guideTemplate) {
    if (!_tutorialGuideObject) {
        // A template matters only while no guide exists; once there is one, the argument is not
        // looked at and may be null.
        if (!guideTemplate) return;
        eng::GameObject* guide = eng::Instantiate(*guideTemplate, &Owner());
        if (!guide) return;
        guide->SetLocalPosition({0, 0, 0});
        guide->SetLocalScale(eng::Vec3::One());
        _tutorialGuideObject = guide;
    }
    // Also reached right after creation, so a first call with false and a template leaves a guide
    // that is made but hidden.
    _tutorialGuideObject->SetActive(isDisplay);
}

void PuzzleHeroGuagePanel::DescribeProperties(eng::PropertyTable& t) {
    t.Ref("mySlider", &PuzzleHeroGuagePanel::mySlider);
    t.Ref("background", &PuzzleHeroGuagePanel::background);
    t.Ref("foreground", &PuzzleHeroGuagePanel::foreground);
    t.Ref("nameLabel", &PuzzleHeroGuagePanel::nameLabel);
    t.Ref("hpLabel", &PuzzleHeroGuagePanel::hpLabel);
    t.Value("gaugeColorRate100", &PuzzleHeroGuagePanel::gaugeColorRate100);
    t.Value("gaugeColorRate80", &PuzzleHeroGuagePanel::gaugeColorRate80);
    t.Value("gaugeColorRate50", &PuzzleHeroGuagePanel::gaugeColorRate50);
    t.Value("gaugeColorRate20", &PuzzleHeroGuagePanel::gaugeColorRate20);
}

}  // namespace Qel::Puzzle

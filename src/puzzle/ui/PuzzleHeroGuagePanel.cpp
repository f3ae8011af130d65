#include "puzzle/ui/PuzzleHeroGuagePanel.h"

#include "engine/PropertyTable.h"
#include "engine/ui/LayoutValues.h"
#include "puzzle/ui/TutorialGuide.h"

namespace Qel::Puzzle {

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

void PuzzleHeroGuagePanel::SetDisplayGuid(bool isDisplay, const eng::GameObject* guideTemplate) {
    eng::GameObject* anchor = hpLabel ? &hpLabel->Owner() : &Owner();
    ShowTutorialGuide(tutorialGuide_, anchor, guideTemplate, isDisplay);
}

}  // namespace Qel::Puzzle

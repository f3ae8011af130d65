// The hero panel beside the board ("UI Root/Camera/Panel/Introduction"): its HeroPanel holds
// the corridor tiles, the hero holder "ScrollObjHeroMain" the start task hangs the three
// hero figures under, and the effect set "HeroEffects" with the rarity glows; beside it the
// hero's attack counter under its caption, the bonus label and the full-screen fade mask.
#pragma once

#include "battle/heroes/HeroEffect.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/PropertyTable.h"
#include "engine/Ref.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace Qel::Puzzle {

class PuzzleIntroduction : public eng::Component {
public:
    eng::Ref<eng::GameObject> heroPanel;
    eng::Ref<eng::GameObject> scrollObjHeroMain;
    eng::Ref<Battle::HeroEffect> heroEffects;
    eng::Ref<eng::GameObject> attackLabel;
    eng::Ref<eng::GameObject> attackHero;
    eng::Ref<eng::ui::Label> attackCountLabel;
    eng::Ref<eng::GameObject> bonusPanel;
    eng::Ref<eng::ui::Label> bonusLabel;
    eng::Ref<eng::ui::Sprite> fadeMask;

    static void DescribeProperties(eng::PropertyTable& t) {
        t.Ref("heroPanel", &PuzzleIntroduction::heroPanel);
        t.Ref("scrollObjHeroMain", &PuzzleIntroduction::scrollObjHeroMain);
        t.Ref("heroEffects", &PuzzleIntroduction::heroEffects);
        t.Ref("attackLabel", &PuzzleIntroduction::attackLabel);
        t.Ref("attackHero", &PuzzleIntroduction::attackHero);
        t.Ref("attackCountLabel", &PuzzleIntroduction::attackCountLabel);
        t.Ref("bonusPanel", &PuzzleIntroduction::bonusPanel);
        t.Ref("bonusLabel", &PuzzleIntroduction::bonusLabel);
        t.Ref("fadeMask", &PuzzleIntroduction::fadeMask);
    }
};

}  // namespace Qel::Puzzle

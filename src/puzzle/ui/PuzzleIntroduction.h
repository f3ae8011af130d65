// The hero panel beside the board ("UI Root/Camera/Panel/Introduction"): its HeroPanel holds
// the corridor tiles, the hero holder "ScrollObjHeroMain" the start task hangs the three
// hero figures under, and the effect set "HeroEffects" with the rarity glows.
#pragma once

#include "battle/heroes/HeroEffect.h"
#include "engine/Component.h"
#include "engine/PropertyTable.h"
#include "engine/GameObject.h"
#include "engine/PropertyTable.h"
#include "engine/Ref.h"

namespace Qel::Puzzle {

class PuzzleIntroduction : public eng::Component {
public:
    eng::Ref<eng::GameObject> heroPanel;
    eng::Ref<eng::GameObject> scrollObjHeroMain;
    eng::Ref<Battle::HeroEffect> heroEffects;

    static void DescribeProperties(eng::PropertyTable& t) {
        t.Ref("heroPanel", &PuzzleIntroduction::heroPanel);
        t.Ref("scrollObjHeroMain", &PuzzleIntroduction::scrollObjHeroMain);
        t.Ref("heroEffects", &PuzzleIntroduction::heroEffects);
    }
};

}  // namespace Qel::Puzzle

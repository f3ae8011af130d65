// The row of the five monster skill buttons in the scene, index = block level; the battle's
// skill row takes them over and shows the panel once loaded.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/PropertyTable.h"
#include "engine/Ref.h"
#include "puzzle/ui/PuzzleSkillUI.h"

namespace Qel::Puzzle {

class PuzzleSkillIconPanel : public eng::Component {
public:
    // The layout's "PuzzleSkillUI" list.
    std::vector<eng::Ref<Puzzle::PuzzleSkillUI>> skillUI;

    static void DescribeProperties(eng::PropertyTable& t) {
        t.Ref("PuzzleSkillUI", &PuzzleSkillIconPanel::skillUI);
    }
};

}  // namespace Qel::Puzzle

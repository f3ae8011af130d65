// The monster skill cut-in of the scene. A holder for now: the skill buttons' issue gives it its
// clip and name plate.
#pragma once

#include "engine/Component.h"

namespace Qel::Puzzle {

class PuzzleSkillCutIn : public eng::Component {};

}  // namespace Qel::Puzzle

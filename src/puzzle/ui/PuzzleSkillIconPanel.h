// The row of the five monster skill buttons. A holder for now: the skill buttons' issue fills it;
// the battle shows it once loaded.
#pragma once

#include "engine/Component.h"

namespace Qel::Puzzle {

class PuzzleSkillIconPanel : public eng::Component {};

}  // namespace Qel::Puzzle

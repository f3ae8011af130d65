// The passive-skill icon bar beside the board. A holder for now: the pause and passive-bar issue
// fills it.
#pragma once

#include "engine/Component.h"

namespace Qel::Puzzle {

class PuzzlePassiveSkillUI : public eng::Component {};

}  // namespace Qel::Puzzle

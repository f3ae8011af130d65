// The pause screen's list of the party's skills. A holder for now: the pause and passive-bar issue
// fills it.
#pragma once

#include "engine/Component.h"

namespace Qel::Puzzle {

class PuzzlePauseSkillListUI : public eng::Component {};

}  // namespace Qel::Puzzle

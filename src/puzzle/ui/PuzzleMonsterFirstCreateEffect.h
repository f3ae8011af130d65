// The cut-in of a rare monster's first birth. A holder for now: the cut-in issue gives it its clips
// and stored marks.
#pragma once

#include "engine/Component.h"

namespace Qel::Puzzle {

class PuzzleMonsterFirstCreateEffect : public eng::Component {};

}  // namespace Qel::Puzzle

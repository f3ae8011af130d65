// The panel of the current hero's hit-point gauge. A holder for now: the corridor and gauge issue
// fills it.
#pragma once

#include "engine/Component.h"

namespace Qel::Puzzle {

class PuzzleHeroGuagePanel : public eng::Component {};

}  // namespace Qel::Puzzle

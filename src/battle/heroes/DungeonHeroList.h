// The hero loader of the scene: the three heroes' sheets, bones, effects and voices, loaded
// by a resumable routine. A holder for now: the hero-loading issue fills it, the hero field
// reports its progress to the battle.
#pragma once

#include "engine/Component.h"

namespace Qel::Battle {

class DungeonHeroList : public eng::Component {};

}  // namespace Qel::Battle

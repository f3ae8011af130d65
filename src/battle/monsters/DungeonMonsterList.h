// The monster grid of the scene (five block levels, thirty slots each). A holder for now:
// the monsters' issue fills it.
#pragma once

#include "engine/Component.h"

namespace Qel::Battle {

class DungeonMonsterList : public eng::Component {};

}  // namespace Qel::Battle

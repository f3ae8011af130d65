#include "monster_growth/MonsterGrowthScreens.h"
#include "monster_room/MaouRoomScreens.h"

namespace Qel::Growth {

void InstallSkillInheritScreens(Room::MaouRoomScreenFactories& /*factories*/) {}

}  // namespace Qel::Growth

/*
 * Fetches the room's screen factory table and passes that one table to the four growth installers
 * in turn.
 */
#include "monster_growth/MonsterGrowthScreens.h"

#include "monster_room/MaouRoomScreens.h"

namespace Qel {

void InstallMonsterGrowthScreens() {
    Room::MaouRoomScreenFactories& factories = Room::MaouRoomScreenFactories::Get();
    Growth::InstallComposeScreens(factories);
    Growth::InstallEvolveScreens(factories);
    Growth::InstallSkillInheritScreens(factories);
    Growth::InstallConvertScreens(factories);
}

}  // namespace Qel

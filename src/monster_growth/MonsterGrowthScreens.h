// The growth screens of the monster room (composition, evolution, skill inheritance and
// conversion): each installs its screen factories and lessons into the room, which knows
// none of them.
#pragma once

namespace Qel::Room {
struct MaouRoomScreenFactories;
}

namespace Qel::Growth {

void InstallComposeScreens(Room::MaouRoomScreenFactories& factories);
void InstallEvolveScreens(Room::MaouRoomScreenFactories& factories);
void InstallSkillInheritScreens(Room::MaouRoomScreenFactories& factories);
void InstallConvertScreens(Room::MaouRoomScreenFactories& factories);

}  // namespace Qel::Growth

namespace Qel {
// Every growth screen, installed once before a room is made (later calls keep what is set).
void InstallMonsterGrowthScreens();
}  // namespace Qel

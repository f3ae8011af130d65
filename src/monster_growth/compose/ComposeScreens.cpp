/*
 * Puts makers for the composition screen and its check screen into the room's factory table. Each
 * entry is filled only while empty, so a repeated call keeps the maker already there.
 */
#include "monster_growth/MonsterGrowthScreens.h"
#include "monster_growth/compose/MaouRoomComposeCheck.h"
#include "monster_growth/compose/MaouRoomComposeScreen.h"
#include "monster_room/MaouRoomScreens.h"

namespace Qel::Growth {

void InstallComposeScreens(Room::MaouRoomScreenFactories& factories) {
    if (!factories.compose)
        factories.compose = [](Room::MaouRoom& room) {
            return std::make_unique<MaouRoomComposeScreen>(room);
        };
    if (!factories.composeCheck)
        factories.composeCheck = [](Room::MaouRoom& room) {
            return std::make_unique<MaouRoomComposeCheck>(room);
        };
}

}  // namespace Qel::Growth

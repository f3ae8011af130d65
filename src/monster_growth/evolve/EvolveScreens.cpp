/*
 * Gives the room's factories a maker for the evolve screen, leaving one that is already set in
 * place.
 */
#include "monster_growth/MonsterGrowthScreens.h"
#include "monster_growth/evolve/MaouRoomEvolveScreen.h"
#include "monster_room/MaouRoomScreens.h"

namespace Qel::Growth {

void InstallEvolveScreens(Room::MaouRoomScreenFactories& factories) {
    if (!factories.evolve)
        factories.evolve = [](Room::MaouRoom& room) {
            return std::make_unique<MaouRoomEvolveScreen>(room);
        };
}

}  // namespace Qel::Growth

/*
 * Puts MaouRoomConvert into the room's convertCheck factory, unless a factory is already there, in
 * which case that one stays.
 */
#include "monster_growth/MonsterGrowthScreens.h"
#include "monster_growth/convert/MaouRoomConvert.h"
#include "monster_room/MaouRoomScreens.h"

namespace Qel::Growth {

void InstallConvertScreens(Room::MaouRoomScreenFactories& factories) {
    if (!factories.convertCheck)
        factories.convertCheck = [](Room::MaouRoom& room) {
            return std::make_unique<MaouRoomConvert>(room);
        };
}

}  // namespace Qel::Growth

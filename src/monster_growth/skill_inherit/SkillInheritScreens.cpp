/*
 * Gives the room the factory for the skill inheritance screen.
 */
#include "monster_growth/MonsterGrowthScreens.h"
#include "monster_growth/skill_inherit/MaouRoomSkillCompose.h"
#include "monster_room/MaouRoomScreens.h"

namespace Qel::Growth {

void InstallSkillInheritScreens(Room::MaouRoomScreenFactories& factories) {
    // A factory that is already set stays in use.
    if (!factories.skillCompose)
        factories.skillCompose = [](Room::MaouRoom& room) {
            return std::make_unique<MaouRoomSkillCompose>(room);
        };
}

}  // namespace Qel::Growth

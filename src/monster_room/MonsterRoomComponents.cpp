#include "monster_room/MonsterRoomComponents.h"

#include "engine/ComponentRegistry.h"
#include "monster_room/MaouRoom.h"
#include "monster_room/MaouRoomPanelManager.h"
#include "title_home/home/HomePanels.h"

namespace Qel {

void RegisterMonsterRoomComponents() {
    eng::ComponentRegistry::Register<Room::MaouRoomPanelManager>("MaouRoomPanelManager");
    eng::ComponentRegistry::Register<Room::MaouRoom>("MaouRoom");
}

void InstallMonsterRoomPanels() {
    HomePanelMakers& makers = HomePanelMakers::Get();
    if (!makers.maouRoom) makers.maouRoom = &Room::MaouRoomPanelManager::MakePanel;
}

}  // namespace Qel

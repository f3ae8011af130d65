/*
 * Connects the monster room to the rest of the program in two separate steps. One registers
 * component classes under fixed names; the other fills the home's panel maker and the room's
 * screen factories. Each factory is a small function that builds its object for the room it is
 * given and hands ownership to the caller. A slot is filled only while it is empty, so whatever
 * was installed earlier wins and a second call changes nothing. The process reset empties the
 * screen factories, so the install has to run again after it before a room can use them.
 */
#include "monster_room/MonsterRoomComponents.h"

#include "engine/ComponentRegistry.h"
#include "monster_room/MaouRoom.h"
#include "monster_room/MaouRoomPanelManager.h"
#include "monster_room/books/MaouRoomBookButton.h"
#include "monster_room/books/MaouRoomBookScreen.h"
#include "monster_room/books/MaouRoomRecipeScreen.h"
#include "monster_room/box/MaouRoomBox.h"
#include "monster_room/box/MaouRoomBoxFilterButton.h"
#include "monster_room/box/MaouRoomBoxPanelManager.h"
#include "monster_room/box/MaouRoomBoxScreen.h"
#include "monster_room/box/MaouRoomBoxSortButton.h"
#include "monster_room/common/MonsterEvolveView.h"
#include "monster_room/party/MaouRoomEditPartyName.h"
#include "monster_room/party/MaouRoomEditScreen.h"
#include "monster_room/party/MaouRoomParameterScreen.h"
#include "monster_room/party/MaouRoomPartyComponents.h"
#include "monster_room/presentation/MaouRoomAnimManager.h"
#include "monster_room/presentation/MaouRoomDialog.h"
#include "monster_room/status/MaouRoomStatusScreen.h"
#include "title_home/home/HomePanels.h"

namespace Qel {

void RegisterMonsterRoomComponents() {
    // The string is the key the component is registered under, so it must stay the same when a
    // class is renamed.
    eng::ComponentRegistry::Register<Room::MaouRoomPanelManager>("MaouRoomPanelManager");
    eng::ComponentRegistry::Register<Room::MaouRoom>("MaouRoom");
    eng::ComponentRegistry::Register<Room::MaouRoomBoxPanelManager>("MaouRoomBoxPanelManager");
    eng::ComponentRegistry::Register<Room::MaouRoomBoxSelect>("MaouRoomBoxSelect");
    eng::ComponentRegistry::Register<Room::MaouRoomBoxSortButton>("MaouRoomBoxSortButton");
    eng::ComponentRegistry::Register<Room::MaouRoomBoxFilterButton>("MaouRoomBoxFilterButton");
    eng::ComponentRegistry::Register<Room::MaouRoomBookButton>("MaouRoomBookButton");
    eng::ComponentRegistry::Register<Room::MaouRoomStatusButton>("MaouRoomStatusButton");
    eng::ComponentRegistry::Register<Room::MaouRoomDialogButton>("MaouRoomDialogButton");
    eng::ComponentRegistry::Register<Room::MaouRoomPhaseChange>("MaouRoomPhaseChange");
    eng::ComponentRegistry::Register<Room::MaouRoomClose>("MaouRoomClose");
    // The growth result presentation's player.
    eng::ComponentRegistry::Register<Room::MaouRoomAnimManager>("MaouRoomAnimManager");
    // The common and party groups have their own registration functions; a new component of those
    // groups belongs there.
    Room::RegisterMonsterRoomCommonComponents();
    Room::RegisterMaouRoomPartyComponents();
}

void InstallMonsterRoomPanels() {
    HomePanelMakers& makers = HomePanelMakers::Get();
    if (!makers.maouRoom) makers.maouRoom = &Room::MaouRoomPanelManager::MakePanel;
    Room::MaouRoomScreenFactories& factories = Room::MaouRoomScreenFactories::Get();
    // The compose, composeCheck, evolve, skillCompose and convertCheck slots get no factory here;
    // Verify keeps naming them until their own layer has set them.
    if (!factories.box)
        factories.box = [](Room::MaouRoom& room) {
            return std::make_unique<Room::MaouRoomBoxScreen>(room);
        };
    if (!factories.edit)
        factories.edit = [](Room::MaouRoom& room) {
            return std::make_unique<Room::MaouRoomEditScreen>(room);
        };
    if (!factories.editPartyName)
        factories.editPartyName = [](Room::MaouRoom& room) {
            return std::make_unique<Room::MaouRoomEditPartyName>(room);
        };
    if (!factories.parameter)
        factories.parameter = [](Room::MaouRoom& room) {
            return std::make_unique<Room::MaouRoomParameterScreen>(room);
        };
    if (!factories.book)
        factories.book = [](Room::MaouRoom& room) {
            return std::make_unique<Room::MaouRoomBookScreen>(room);
        };
    if (!factories.status)
        factories.status = [](Room::MaouRoom& room) {
            return std::make_unique<Room::MaouRoomStatusScreen>(room);
        };
    if (!factories.recipe)
        factories.recipe = [](Room::MaouRoom& room) {
            return std::make_unique<Room::MaouRoomRecipeScreen>(room);
        };
    // This factory makes box cells, not a screen, so Screens() does not list it and Verify checks
    // it separately.
    if (!factories.boxCells)
        factories.boxCells = [](Room::MaouRoom& room) {
            return std::make_unique<Room::MaouRoomBox>(room);
        };
}

}  // namespace Qel

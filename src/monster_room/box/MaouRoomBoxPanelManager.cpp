/*
 * Ties the names used in the panel's layout to the reference fields that the header's getters
 * read. Each string has to match the name in the layout, so a field can be renamed freely but its
 * string cannot. The header only forward-declares the widget types, and their full headers are
 * included here where the references are registered.
 */
#include "monster_room/box/MaouRoomBoxPanelManager.h"

#include "monster_room/box/MaouRoomBoxFilterButton.h"

#include "engine/GameObject.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"

namespace Qel::Room {

void MaouRoomBoxPanelManager::DescribeProperties(eng::PropertyTable& t) {
    using M = MaouRoomBoxPanelManager;
    t.Ref("_editionCheckPanel", &M::_editionCheckPanel);
    t.Ref("_composeDataPanel", &M::_composeDataPanel);
    t.Ref("_skillComposeDataPanel", &M::_skillComposeDataPanel);
    t.Ref("_convertDataPanel", &M::_convertDataPanel);
    t.Ref("_composeDataClearButton", &M::_composeDataClearButton);
    t.Ref("_composeDataDecisionButton", &M::_composeDataDecisionButton);
    t.Ref("_itemListScrollView", &M::_itemListScrollView);
    t.Ref("_itemListGrid", &M::_itemListGrid);
    t.Ref("_itemListBarGrid", &M::_itemListBarGrid);
    t.Ref("_volumeFixLabel", &M::_volumeFixLabel);
    t.Ref("_volumeValueLabel", &M::_volumeValueLabel);
    t.Ref("_buttonObjects", &M::_buttonObjects);
    t.Ref("_filterButtons", &M::_filterButtons);
    t.Ref("_maskObject", &M::_maskObject);
}

}  // namespace Qel::Room

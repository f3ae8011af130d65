// The box phase panel's widgets, set in its layout and read once by the room's box.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/PropertyTable.h"
#include "engine/Ref.h"
#include "monster_room/box/MaouRoomBoxSelect.h"

namespace eng {
class GameObject;
namespace ui {
class Grid;
class Label;
class ScrollView;
}  // namespace ui
}  // namespace eng

namespace Qel::Room {

class MaouRoomBoxFilterButton;

// Holds references and no behaviour of its own. The screens that read it decide what is shown, so
// a change of widget order or meaning in the layout has to be matched in them.
class MaouRoomBoxPanelManager final : public eng::Component {
public:
    static constexpr int kButtonCount = 6;
    static void DescribeProperties(eng::PropertyTable& t);

    // The getters hand out raw pointers that the caller does not own. The box screen tests each of
    // these four windows for null before it switches it off.
    eng::GameObject* EditionCheckPanel() const { return _editionCheckPanel.Get(); }
    eng::GameObject* ComposeDataPanel() const { return _composeDataPanel.Get(); }
    eng::GameObject* SkillComposeDataPanel() const { return _skillComposeDataPanel.Get(); }
    eng::GameObject* ConvertDataPanel() const { return _convertDataPanel.Get(); }
    eng::GameObject* ComposeDataClearButton() const { return _composeDataClearButton.Get(); }
    eng::GameObject* ComposeDataDecisionButton() const { return _composeDataDecisionButton.Get(); }
    eng::ui::ScrollView* ItemListScrollView() const { return _itemListScrollView.Get(); }
    eng::ui::Grid* ItemListGrid() const { return _itemListGrid.Get(); }
    eng::ui::Grid* ItemListBarGrid() const { return _itemListBarGrid.Get(); }
    eng::ui::Label* VolumeFixLabel() const { return _volumeFixLabel.Get(); }
    eng::ui::Label* VolumeValueLabel() const { return _volumeValueLabel.Get(); }
    // Position carries meaning: entry 0 is the shop button, which the box screen binds to the shop
    // dialog, and entries 0 and 1 are shown or hidden together by SetBoxOnlyButtons. Nothing here
    // holds the list to kButtonCount, so readers check its size and then each reference.
    const std::vector<eng::Ref<eng::GameObject>>& ButtonObjects() const { return _buttonObjects; }
    eng::GameObject* MaskObject() const { return _maskObject.Get(); }
    // The four filter buttons, by filter type.
    const std::vector<eng::Ref<MaouRoomBoxFilterButton>>& FilterButtons() const {
        return _filterButtons;
    }

private:
    eng::Ref<eng::GameObject> _editionCheckPanel, _composeDataPanel, _skillComposeDataPanel,
        _convertDataPanel, _composeDataClearButton, _composeDataDecisionButton;
    eng::Ref<eng::ui::ScrollView> _itemListScrollView;
    eng::Ref<eng::ui::Grid> _itemListGrid, _itemListBarGrid;
    eng::Ref<eng::ui::Label> _volumeFixLabel, _volumeValueLabel;
    std::vector<eng::Ref<eng::GameObject>> _buttonObjects;
    eng::Ref<eng::GameObject> _maskObject;
    // Each button also carries its own _filterType, so its place in this list and that value have
    // to agree.
    std::vector<eng::Ref<MaouRoomBoxFilterButton>> _filterButtons;
};

}  // namespace Qel::Room

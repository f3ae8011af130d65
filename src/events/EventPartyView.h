// The event flow's last view: the chosen stage's dungeon, name and high score; its heroes
// (the encountered ones, the event's featured hero last among them with the reward icon,
// then the boss); the parties as cards in a strip that snaps to the centred card, with page
// dots and the power including the event bonus (red while a bonus counts); the stage's
// items as an overlay; Go, which hands the centred party to the flow, and the party edit,
// which leaves for the monster room's party editor with this event's bonuses shown. The
// cards, hero icons and item entries are the stage selection's.
#pragma once

#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/PropertyTable.h"
#include "engine/Ref.h"
#include "events/EventViews.h"
#include "stage_select/PartyHeroItem.h"
#include "stage_select/PartyItem.h"
#include "stage_select/StageItemListInfo.h"
#include "ui/CellList.h"
#include "ui/Color32.h"

namespace eng::ui {
class CenterOnChild;
class Grid;
class Label;
class Panel;
class ScrollView;
}  // namespace eng::ui

namespace Qel {
class QelButton;
}

namespace Qel::Event::Party {

class EventPartyView final : public eng::Component, public EventPartyViewOperations {
public:
    // One page dot per card: longer party lists show their first five.
    static constexpr int kMaxParties = 5;
    static constexpr float kHeroStep = 100.f;
    static constexpr float kOffDotAlpha = 0.29f;
    static constexpr int kItemsPerRow = 5;
    static constexpr float kItemStep = 136.f, kItemLeftX = -272.f, kItemTopY = 300.f;

    EventPartyView();
    ~EventPartyView() override;

    void Initialize(MenuInfoManager* header) override;
    void SetData(EventData& event, const PartyListAnswer& parties, int landId, int dungeonId,
                 int stageId, std::function<void(int)> onSelect) override;
    void Display();
    void Hide() override;
    bool IsItemListDisplay() const override;
    void DisplayItemList();
    void HideItemList() override;
    // Follows the swipe: the centred card becomes the selection.
    void Update() override;

    // --- Read by tests ---
    int PartyIndex() const { return _selectPartyIndex; }
    int PartyCount() const { return _partyItems.Size(); }
    PartyItem* Party(int i) const { return _partyItems.At(i); }
    PartyItem* SelectedParty() const { return _selectPartyItem.Get(); }
    int HeroCount() const { return _heroItems.Size(); }
    PartyHeroItem* Hero(int i) const { return _heroItems.At(i); }
    int ItemCount() const { return _itemInfos.Size(); }
    StageItemListInfo* Item(int i) const { return _itemInfos.At(i); }
    QelButton* StartButton() const { return _puzzleStartButton.Get(); }
    QelButton* SpecialButton() const { return _specialMonsterButton.Get(); }
    eng::ui::Label* PowerLabel() const { return _partyPowerLabel.Get(); }
    eng::ui::CenterOnChild* Centre() const { return _centerOnChild.Get(); }

    static void DescribeProperties(eng::PropertyTable& t);

private:
    void SetStageInfo(EventData& event, int dungeonId, int stageId);
    void SetHeroList(EventData& event, int dungeonId, int stageId);
    void SetPartyList(EventData& event, int dungeonId, const PartyListAnswer& parties);
    void SetItemList(EventData& event, int dungeonId, int stageId);
    void SetCenterObject();
    void SelectParty(int index);
    void SetScrollIndexColor(int selected);
    void OnPartyEdit();
    void OnSpecialMonster();

    // Stage info
    eng::Ref<eng::ui::Label> _dungeonNameLabel, _stageNameLabel, _hiScoreLabel;
    // Hero list
    eng::Ref<eng::GameObject> _heroGrid;
    ui::CellList<PartyHeroItem> _heroItems;
    // Party list
    eng::Ref<eng::GameObject> _partyPanel;
    eng::Ref<eng::ui::ScrollView> _scrollView;
    eng::Ref<eng::ui::Panel> _scrollPanel;
    eng::Ref<eng::ui::Grid> _grid;
    eng::Ref<eng::ui::CenterOnChild> _centerOnChild;
    eng::Ref<eng::GameObject> _scrollIndex;
    eng::Ref<QelButton> _itemListButton, _puzzleStartButton, _partyEditButton,
        _specialMonsterButton;
    eng::Ref<eng::ui::Label> _partyNameLabel, _partyPowerLabel;
    Color32 _paramColor{255, 255, 255, 255};
    Color32 _eventSpecialParamColor{255, 0, 0, 255};
    ui::CellList<PartyItem> _partyItems;
    int _selectPartyIndex = 0;
    eng::Ref<PartyItem> _selectPartyItem;
    // Item list
    eng::Ref<eng::GameObject> _itemListPanel, _itemGrid;
    eng::Ref<QelButton> _closeButton;
    ui::CellList<StageItemListInfo> _itemInfos;

    eng::Ref<eng::GameObject> _partyBase, _heroBase, _itemBase;
    int _eventId = -1, _dungeonId = -1;
    std::function<void(int)> _onSelect;
};

}  // namespace Qel::Event::Party

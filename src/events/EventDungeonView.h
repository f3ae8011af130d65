// The event flow's second and third views: the open dungeons of the chosen event (highest
// first; a guerrilla dungeon outside its windows masked), which loads the event kind's stage
// table on demand and resumes a dungeon a battle left remembered; and the open stages of the
// chosen dungeon with their pick cost, clear rank, featured hero and first-clear reward.
// Items are pooled: those an earlier, longer listing made and this one does not reach hide.
#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/PropertyTable.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "events/EventViews.h"
#include "ui/CellList.h"

namespace eng::ui {
class Label;
class ScrollView;
class Sprite;
class TextureWidget;
}  // namespace eng::ui
namespace Qel {
class FirstReward;
class QelButton;
}  // namespace Qel

namespace Qel::Event::Dungeon {

class EventDungeonItem final : public eng::Component {
public:
    void SetData(int dungeonId, EventData& event, const std::string& name,
                 std::function<void(int)> onSelect,
                 std::function<void(EventData&, int)> onSpecialMonster);
    int DungeonId() const { return _dungeonId; }
    bool IsOpenTime() const { return _isOpenTime; }
    eng::GameObject* Mask() const { return _dungeonButtonMask.Get(); }
    QelButton* SpecialButton() const { return _specialMonsterButton.Get(); }
    eng::ui::Label* NameLabel() const { return _dungeonNameLabel.Get(); }
    static void DescribeProperties(eng::PropertyTable& t);

private:
    void OnSpecialMonsterButton();

    eng::Ref<QelButton> _dungeonButton, _specialMonsterButton;
    eng::Ref<eng::GameObject> _dungeonButtonMask, _specialMonsterButtonMask, _newIconObject;
    eng::Ref<eng::ui::TextureWidget> _dungeonImageTexture;
    eng::Ref<eng::ui::Label> _dungeonNameLabel;
    int _dungeonId = -1, _eventId = -1;
    bool _isOpenTime = true;
    std::function<void(int)> _onSelect;
    std::function<void(EventData&, int)> _specialMonsterCallback;
};

class EventDungeonView final : public eng::Component, public EventDungeonViewOperations {
public:
    static constexpr float kItemPitch = -170.f;

    void SetData(EventData& event, int landId, std::function<void(int)> onSelect) override;
    void Display() override;
    void Hide() override;
    int DungeonNum() const override { return _dungeonNum; }
    // Hierarchy events: the list gives way to the event's ranking.
    void OnRankingButton();
    void OnSpecialMonsterButton(EventData& event, int dungeonId);

    // --- Read by tests ---
    QelButton* RankingButton() const { return _rankingButton.Get(); }
    int ItemCount() const { return _items.Size(); }
    EventDungeonItem* Item(int i) const { return _items.At(i); }
    bool IsLoadAllEnd() const { return _isLoadAllEnd; }

    static void DescribeProperties(eng::PropertyTable& t);

private:
    eng::Routine ListRoutine(int listing);
    void BuildList();

    eng::Ref<eng::ui::ScrollView> _scrollView;
    eng::Ref<eng::GameObject> _grid, _itemTemplate;
    eng::Ref<QelButton> _rankingButton;
    ui::CellList<EventDungeonItem> _items;
    bool _isLoadAllEnd = false;
    bool _isEnableRankingButton = false;
    int _eventId = -1, _landId = -1, _dungeonNum = 0;
    int listing_ = 0;  // a newer listing makes an older one's wait give up
    std::function<void(int)> _onSelect;
};

class EventStageItem final : public eng::Component {
public:
    void SetData(int stageId, EventData& event, int dungeonId, const std::string& encounterText,
                 std::function<void(int)> onSelect);
    int StageId() const { return _stageId; }
    eng::ui::Label* HeroLabel() const { return _secretLabel.Get(); }
    eng::ui::Sprite* ClearSprite() const { return _clearSprite.Get(); }
    FirstReward* Reward() const { return _firstReward.Get(); }
    eng::ui::TextureWidget* RewardIcon() const { return _secretRewardIconTexture.Get(); }
    static void DescribeProperties(eng::PropertyTable& t);

private:
    // The event's reward icon beside the featured hero; none when the event names no icon.
    void SetRewardIcon(const std::string& icon);

    eng::Ref<QelButton> _stageButton;
    eng::Ref<eng::GameObject> _newIconObject;
    eng::Ref<eng::ui::Label> _stageNameLabel, _pickaxeUseNumLabel, _secretLabel;
    eng::Ref<eng::ui::Sprite> _pickaxeSprite, _secretSprite, _clearSprite;
    eng::Ref<eng::ui::TextureWidget> _secretTexture, _secretRewardIconTexture;
    eng::Ref<FirstReward> _firstReward;
    int _stageId = -1;
    std::function<void(int)> _onSelect;
};

class EventStageView final : public eng::Component, public EventStageViewOperations {
public:
    static constexpr float kItemPitch = -170.f;

    void SetData(EventData& event, int landId, int dungeonId,
                 std::function<void(int)> onSelect) override;
    void Display() override;
    void Hide() override;

    int ItemCount() const { return _items.Size(); }
    EventStageItem* Item(int i) const { return _items.At(i); }
    static void DescribeProperties(eng::PropertyTable& t);

private:
    eng::Ref<eng::ui::Label> _eventTextLabel;
    eng::Ref<eng::ui::ScrollView> _scrollView;
    eng::Ref<eng::GameObject> _grid, _itemTemplate;
    ui::CellList<EventStageItem> _items;
};

}  // namespace Qel::Event::Dungeon

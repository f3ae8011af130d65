// The bonus monster window of hierarchy events: for each event dungeon asked for, a title bar
// with the dungeon's name and its bonus monsters in lines of six, each cell with picture,
// block colour, stars and the effect badge; a tap on a monster opens the item popup. Bars
// and lines are made on first need and kept; what a shorter opening does not reach hides.
// The back key closes the window before anything else.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/PropertyTable.h"
#include "engine/Ref.h"
#include "events/EventViews.h"
#include "masterdata/MasterCsvEventSpecialRecordBase.h"
#include "ui/Color32.h"

namespace eng::ui {
class Label;
class ScrollView;
class Sprite;
}  // namespace eng::ui
namespace Qel {
class ItemImageView;
class MonsterStarView;
class QelButton;
class SimpleStatusView;
}  // namespace Qel
namespace Qel::Event {
class EventSpecialEffectView;
}

namespace Qel::Event {

class EventSpecialDungeonWindow final : public eng::Component {
public:
    void SetData(int landId, int eventId, int dungeonId);
    void Display();
    void Hide();
    eng::ui::Label* NameLabel() const { return _dungeonNameLabel.Get(); }
    static void DescribeProperties(eng::PropertyTable& t);

private:
    eng::Ref<eng::ui::Label> _dungeonNameLabel;
};

class EventSpecialMonsterItemView final : public eng::Component {
public:
    using Record = Data::Master::Csv::MasterCsvEventSpecialRecordBase;
    static constexpr int kEmpty = -1;

    // kind kEmpty or no record: an empty, dark cell that ignores taps.
    void SetData(int itemKind, const Record* record, SimpleStatusView* popup, bool async);
    void OnButton();

    int ItemKind() const { return _itemKind; }
    int ItemId() const { return _itemId; }
    eng::ui::Sprite* WindowSprite() const { return _windowSprite.Get(); }
    QelButton* Button() const { return _button.Get(); }
    EventSpecialEffectView* Badge() const { return _eventSpecialEffectView.Get(); }
    static void DescribeProperties(eng::PropertyTable& t);

private:
    eng::Ref<eng::ui::Sprite> _windowSprite, _monsterBlockSprite;
    eng::Ref<ItemImageView> _itemImageView;
    eng::Ref<EventSpecialEffectView> _eventSpecialEffectView;
    eng::Ref<QelButton> _button;
    eng::Ref<MonsterStarView> _starView;
    Color32 _defaultColor{255, 255, 255, 255};
    Color32 _disableColor{0, 0, 0, 102};
    int _itemKind = kEmpty, _itemId = kEmpty;
    eng::Ref<SimpleStatusView> _simpleStatusView;
};

// One line of cells; a dungeon with more monsters than a line holds chains further lines.
class EventSpecialMonsterGroupItem final : public eng::Component {
public:
    static constexpr float kCellPitch = 110.f;

    struct Templates {
        const eng::GameObject* line = nullptr;
        const eng::GameObject* cell = nullptr;
    };
    void SetData(int eventId, int dungeonId, int lineIndex, SimpleStatusView* popup,
                 const Templates& templates);
    void Display();
    // Hides the chained lines too.
    void Hide();

    int LineIndex() const { return _lineIndex; }
    int CellCount() const { return static_cast<int>(_itemViews.size()); }
    EventSpecialMonsterItemView* Cell(int i) const;
    EventSpecialMonsterGroupItem* Next() const { return _itemNextGroup.Get(); }
    static void DescribeProperties(eng::PropertyTable& t);

    int _itemLineNum = 6;

private:
    EventSpecialMonsterItemView* CellAt(int c, const Templates& templates);

    eng::Ref<eng::GameObject> _grid;
    std::vector<eng::Ref<EventSpecialMonsterItemView>> _itemViews;
    eng::Ref<EventSpecialMonsterGroupItem> _itemNextGroup;
    int _lineIndex = 0;
};

class EventSpecialView final : public eng::Component, public EventSpecialViewOperations {
public:
    static constexpr float kBarHeight = 64.f, kLineHeight = 130.f, kSpacing = 8.f;

    void SetData(EventData& event, int dungeonId) override;
    bool IsDisplay() const override { return _isDisplay; }
    void OnCloseButton() override;

    // --- Read by tests ---
    // The bars and first lines made so far (shown or not).
    int WindowCount() const { return static_cast<int>(_dungeonWindows.size()); }
    EventSpecialDungeonWindow* Window(int i) const;
    EventSpecialMonsterGroupItem* Line(int i) const;
    SimpleStatusView* Popup() const { return _simpleStatusView.Get(); }
    static void DescribeProperties(eng::PropertyTable& t);

private:
    template <class T>
    T* Made(std::vector<eng::Ref<T>>& list, int i, const eng::GameObject* templ,
            const char* prefix);
    void Stack(int shown);

    eng::Ref<eng::ui::ScrollView> _scroll;
    eng::Ref<eng::GameObject> _tabel, _dungeonWindowTemplate, _lineTemplate, _cellTemplate;
    eng::Ref<QelButton> _closeButton;
    eng::Ref<SimpleStatusView> _simpleStatusView;
    std::vector<eng::Ref<EventSpecialDungeonWindow>> _dungeonWindows;
    std::vector<eng::Ref<EventSpecialMonsterGroupItem>> _groupItems;
    // Per object, not class-wide: a window of an earlier visit cannot leave it set.
    bool _isDisplay = false;
};

}  // namespace Qel::Event

// The list with which the monster room's box picks the event dungeon whose bonus monsters its
// cells mark: one item per event-special dungeon of each running event, made once per visit,
// with a frame on the chosen one. Choosing writes the shown dungeon to the global display
// setting, tells the room and hides the list; choosing the item already chosen does nothing.
#pragma once

#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/PropertyTable.h"
#include "engine/Ref.h"
#include "ui/CellList.h"

namespace eng::ui {
class Label;
class TextureWidget;
}  // namespace eng::ui
namespace Qel {
class QelButton;
}

namespace Qel::Event {

// The running events that have event-special dungeons, in the room's order.
struct EventSpecialSelectInfo {
    struct Entry {
        int eventId = 0;
        std::vector<int> dungeonIds;
    };
    std::vector<Entry> events;
    int GetEventNum() const { return static_cast<int>(events.size()); }
    int GetDungeonNum(int e) const;
};

class EventSpecialSelectItem final : public eng::Component {
public:
    // The island's land: event dungeons are listed under it.
    static constexpr int kEventLandId = 5;

    void SetData(int index, int eventId, int dungeonId, std::function<void(int)> onSelect);
    void OnSelectButton();
    void SetActiveSelectFlame(bool active);

    int EventId() const { return _eventId; }
    int DungeonId() const { return _dungeonId; }
    int Index() const { return _index; }
    bool IsFramed() const;
    static void DescribeProperties(eng::PropertyTable& t);

private:
    eng::Ref<eng::ui::TextureWidget> _eventIconTexture;
    eng::Ref<eng::ui::Label> _eventNameLabel, _dungeonNameLabel;
    eng::Ref<eng::GameObject> _selectFrameObject;
    eng::Ref<QelButton> _button;
    std::function<void(int)> _selectCallback;
    int _index = -1, _eventId = -1, _dungeonId = -1;
};

class EventSpecialSelectView final : public eng::Component {
public:
    static constexpr float kItemPitch = -110.f;

    void SetData(const EventSpecialSelectInfo& info, std::function<void()> onSelect);
    void Display();
    void Hide();
    int GetSelectEventId() const;
    int GetSelectDungeonId() const;
    // Frames the item of that event and dungeon; with none, the selection stays as it was.
    void SetSelect(int eventId, int dungeonId);
    void OnSelectButton(int index);
    void OncloseButton() { Hide(); }

    int ItemCount() const { return _items.Size(); }
    EventSpecialSelectItem* Item(int i) const { return _items.At(i); }
    int SelectIndex() const { return _selectIndex; }
    static void DescribeProperties(eng::PropertyTable& t);

private:
    const EventSpecialSelectItem* Selected() const { return _items.At(_selectIndex); }
    void FrameOnly(int index);

    eng::Ref<eng::GameObject> _grid, _itemTemplate;
    eng::Ref<QelButton> _closeButton;
    ui::CellList<EventSpecialSelectItem> _items;
    bool _made = false;
    int _selectIndex = -1;
    std::function<void()> _selectCallback;
};

}  // namespace Qel::Event

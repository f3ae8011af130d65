/*
 * Lists the event and dungeon pairs as rows and keeps track of the chosen one. The view flattens
 * the event info into rows and gives each a callback with its index. A tap goes from the item to
 * the view, which moves the frame, stores the choice in the global variables, tells its owner and
 * hides itself. SetSelect moves the selection from code without any of those later steps.
 */
#include "events/special/EventSpecialSelectView.h"

#include <fmt/format.h>

#include "core/savedata/GlobalVariable.h"
#include "domain/images/EventLoadTexture.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "masterdata/MasterCsvDungeon.h"
#include "masterdata/MasterCsvEvent.h"
#include "masterdata/MasterCsvManager.h"
#include "ui/QelButton.h"

namespace Qel::Event {

namespace {

using Data::Master::Csv::MasterCsvManager;

// Skips a null object and one already in the wanted state, so callers need no checks of their own.
void SetActive(eng::GameObject* obj, bool active) {
    if (obj && obj->ActiveSelf() != active) obj->SetActive(active);
}

}  // namespace

// An index outside the events gives 0, so a loop over the dungeons simply does not run.
int EventSpecialSelectInfo::GetDungeonNum(int e) const {
    return e >= 0 && e < GetEventNum()
               ? static_cast<int>(events[static_cast<size_t>(e)].dungeonIds.size())
               : 0;
}

// --- One item ---

void EventSpecialSelectItem::DescribeProperties(eng::PropertyTable& t) {
    t.Ref("eventIconTexture", &EventSpecialSelectItem::_eventIconTexture);
    t.Ref("eventNameLabel", &EventSpecialSelectItem::_eventNameLabel);
    t.Ref("dungeonNameLabel", &EventSpecialSelectItem::_dungeonNameLabel);
    t.Ref("selectFrameObject", &EventSpecialSelectItem::_selectFrameObject);
    t.Ref("button", &EventSpecialSelectItem::_button);
}

// A missing table or row does not stop the setup: the names become empty and the item still
// appears and can be selected.
void EventSpecialSelectItem::SetData(int index, int eventId, int dungeonId,
                                     std::function<void(int)> onSelect) {
    _index = index;
    _eventId = eventId;
    _dungeonId = dungeonId;
    _selectCallback = std::move(onSelect);
    const auto& m = MasterCsvManager::Instance();
    auto events = m.MasterCsvEvent();
    const auto* event = events ? events->Find(eventId) : nullptr;
    Domain::Event::EventLoadTexture::Instance().LoadThumbnailTextureAsync(
        event ? event->thumbnailFileName.str() : std::string{}, _eventIconTexture.Get(), false,
        nullptr);
    if (eng::ui::Label* l = _eventNameLabel.Get()) l->SetText(event ? event->eventName.str() : "");
    auto dungeons = m.MasterCsvDungeon();
    const auto* dungeon = dungeons ? dungeons->Find(kEventLandId, eventId, dungeonId) : nullptr;
    if (eng::ui::Label* l = _dungeonNameLabel.Get())
        l->SetText(dungeon ? dungeon->name.str() : "");
    if (QelButton* b = _button.Get()) {
        b->SetEnable(true);
        // The button holds a Ref instead of this, so a click after the item is gone does nothing.
        b->SetCallbackOnClick([ref = eng::Ref<EventSpecialSelectItem>(this)] {
            if (EventSpecialSelectItem* self = ref.Get()) self->OnSelectButton();
        });
    }
    SetActive(_selectFrameObject.Get(), false);
    SetActive(&Owner(), true);
}

// Reports only the index; the item does not frame itself, since the view must also clear the frame
// of the others.
void EventSpecialSelectItem::OnSelectButton() {
    if (_selectCallback) _selectCallback(_index);
}

void EventSpecialSelectItem::SetActiveSelectFlame(bool active) {
    SetActive(_selectFrameObject.Get(), active);
}

bool EventSpecialSelectItem::IsFramed() const {
    const eng::GameObject* frame = _selectFrameObject.Get();
    return frame && frame->ActiveSelf();
}

// --- The list ---

void EventSpecialSelectView::DescribeProperties(eng::PropertyTable& t) {
    t.Ref("grid", &EventSpecialSelectView::_grid);
    t.Ref("closeButton", &EventSpecialSelectView::_closeButton);
    t.Ref("itemTemplate", &EventSpecialSelectView::_itemTemplate);
}

// Callback and close button are set on each call, but the rows come only from the first call's
// info; later calls leave rows and selection as they are.
void EventSpecialSelectView::SetData(const EventSpecialSelectInfo& info,
                                     std::function<void()> onSelect) {
    _selectCallback = std::move(onSelect);
    if (QelButton* b = _closeButton.Get()) {
        b->SetEnable(true);
        b->SetCallbackOnClick([ref = eng::Ref<EventSpecialSelectView>(this)] {
            if (EventSpecialSelectView* self = ref.Get()) self->OncloseButton();
        });
    }
    // Made once a visit: the running events do not change while the room is shown.
    if (_made) return;
    _made = true;
    struct Pair {
        int eventId, dungeonId;
    };
    // A row's index is its place in this flat list. Event 5 with dungeons 1 and 2, then event 7
    // with dungeon 1, give row 0 = (5, 1), row 1 = (5, 2) and row 2 = (7, 1).
    std::vector<Pair> pairs;
    for (int e = 0; e < info.GetEventNum(); ++e)
        for (int d = 0; d < info.GetDungeonNum(e); ++d)
            pairs.push_back({info.events[static_cast<size_t>(e)].eventId,
                             info.events[static_cast<size_t>(e)].dungeonIds[static_cast<size_t>(d)]});
    _items.SetTemplate(_itemTemplate.Get());
    _items.SetParent(_grid.Get());
    _items.SetNames(ui::CellNames("EventSpecialSelectItem", 2));
    _items.SetGrid({1, {0.f, kItemPitch}, {0.f, 0.f}});
    auto ref = eng::Ref<EventSpecialSelectView>(this);
    _items.Rebuild(static_cast<int>(pairs.size()), [&](EventSpecialSelectItem& item, int i) {
        const Pair& p = pairs[static_cast<size_t>(i)];
        // The row's callback outlives this method, so it takes the Ref by value and must not touch
        // pairs, which is local.
        item.SetData(i, p.eventId, p.dungeonId, [ref](int index) {
            if (EventSpecialSelectView* self = ref.Get()) self->OnSelectButton(index);
        });
    });
}

void EventSpecialSelectView::Display() { SetActive(&Owner(), true); }

void EventSpecialSelectView::Hide() { SetActive(&Owner(), false); }

// Returns -1 when no item is selected, as GetSelectDungeonId does.
int EventSpecialSelectView::GetSelectEventId() const {
    const EventSpecialSelectItem* item = Selected();
    return item ? item->EventId() : -1;
}

int EventSpecialSelectView::GetSelectDungeonId() const {
    const EventSpecialSelectItem* item = Selected();
    return item ? item->DungeonId() : -1;
}

// Goes through each row, so the old frame is cleared in the same pass; an index outside the list
// clears them all.
void EventSpecialSelectView::FrameOnly(int index) {
    for (int i = 0; i < _items.Size(); ++i)
        if (EventSpecialSelectItem* item = _items.At(i)) item->SetActiveSelectFlame(i == index);
}

// Takes the first row that matches both ids. Without a match the earlier selection and its frame
// stay. Nothing is stored globally and no callback runs.
void EventSpecialSelectView::SetSelect(int eventId, int dungeonId) {
    for (int i = 0; i < _items.Size(); ++i) {
        const EventSpecialSelectItem* item = _items.At(i);
        if (item && item->EventId() == eventId && item->DungeonId() == dungeonId) {
            _selectIndex = i;
            FrameOnly(i);
            return;
        }
    }
}

void EventSpecialSelectView::OnSelectButton(int index) {
    // Tapping the row already selected does nothing, so the list also stays open.
    if (index == _selectIndex) return;
    // Set before the ids are read below, so that the new row's ids are stored and not those of the
    // old one.
    _selectIndex = index;
    FrameOnly(index);
    if (GlobalVariable* global = GlobalVariable::Instance())
        global->SetDispEventSpecial(GetSelectEventId(), GetSelectDungeonId());
    // Called after the global choice is stored, so the owner can already read the new ids from
    // there.
    if (_selectCallback) _selectCallback();
    Hide();
}

}  // namespace Qel::Event

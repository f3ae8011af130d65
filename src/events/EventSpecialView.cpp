/*
 * Fills a window that shows an event's special monsters, with a title bar for each dungeon and
 * lines of monster cells under it. EventSpecialView::SetData gets a bar and a first line per
 * dungeon; each line fills its cells and passes the remaining monsters to the next line in its
 * chain. Bars, lines and cells are kept and reused between calls, and surplus ones are hidden or
 * blanked rather than destroyed. Stack runs after the filling, because it places only the lines
 * that ended up active. A click on a filled cell opens the shared status popup.
 */
#include "events/EventSpecialView.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/scenes/EscapeButtonManager.h"
#include "domain/Event.h"
#include "domain/EventSpecialUtility.h"
#include "domain/GlobalData.h"
#include "domain/ItemKindUtility.h"
#include "domain/MonsterEntity.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "events/EventViewParts.h"
#include "events/special/EventSpecialEffectView.h"
#include "masterdata/MasterCsvDungeon.h"
#include "masterdata/MasterCsvManager.h"
#include "ui/BlockBGClass.h"
#include "ui/ItemImageView.h"
#include "ui/MonsterStarView.h"
#include "ui/QelButton.h"
#include "ui/SimpleStatusView.h"

namespace Qel::Event {

namespace {

using Domain::Event::EventSpecialUtility;

constexpr int kMonsterKind = static_cast<int>(ItemKindID::Monster);

template <class T>
T* Clone(const eng::GameObject* templ, eng::GameObject* parent, const std::string& name) {
    eng::GameObject* obj = ui::MakeCell(templ, parent, name);
    return obj ? obj->GetComponent<T>() : nullptr;
}

}  // namespace

// --- Title bar ---

void EventSpecialDungeonWindow::DescribeProperties(eng::PropertyTable& t) {
    t.Ref("dungeonNameLabel", &EventSpecialDungeonWindow::_dungeonNameLabel);
}

void EventSpecialDungeonWindow::SetData(int landId, int eventId, int dungeonId) {
    auto dungeons = Data::Master::Csv::MasterCsvManager::Instance().MasterCsvDungeon();
    const auto* record = dungeons ? dungeons->Find(landId, eventId, dungeonId) : nullptr;
    // A dungeon without a record still gets its bar, with an empty name.
    if (eng::ui::Label* l = _dungeonNameLabel.Get()) l->SetText(record ? record->name.str() : "");
    Display();
}

void EventSpecialDungeonWindow::Display() { SetActive(&Owner(), true); }

void EventSpecialDungeonWindow::Hide() { SetActive(&Owner(), false); }

// --- One cell ---

void EventSpecialMonsterItemView::DescribeProperties(eng::PropertyTable& t) {
    t.Ref("windowSprite", &EventSpecialMonsterItemView::_windowSprite);
    t.Ref("monsterBlockSprite", &EventSpecialMonsterItemView::_monsterBlockSprite);
    t.Ref("itemImageView", &EventSpecialMonsterItemView::_itemImageView);
    t.Ref("eventSpecialEffectView", &EventSpecialMonsterItemView::_eventSpecialEffectView);
    t.Ref("button", &EventSpecialMonsterItemView::_button);
    t.Ref("starView", &EventSpecialMonsterItemView::_starView);
    t.Value("defaultColor", &EventSpecialMonsterItemView::_defaultColor);
    t.Value("disableColor", &EventSpecialMonsterItemView::_disableColor);
}

void EventSpecialMonsterItemView::SetData(int itemKind, const Record* record,
                                          SimpleStatusView* popup, bool async) {
    EventSpecialEffectView* badge = _eventSpecialEffectView.Get();
    if (itemKind != kEmpty && record) {
        const int id = record->monsterId;
        // The same monster set again skips the colour, star and image work. The badge, popup and
        // button below are updated regardless, since the record may carry other effects for the
        // same monster.
        if (itemKind != _itemKind || id != _itemId) {
            if (eng::ui::Sprite* w = _windowSprite.Get()) w->SetColor(_defaultColor.ToColor());
            int stars = 0;
            if (itemKind == kMonsterKind) {
                const auto* monsters = Domain::Core::GlobalData::Instance().MonsterEntity();
                // Block types are shifted down by one for the sprite lookup, so type 1 asks for
                // index 0. Without monster data the index is -1.
                if (eng::ui::Sprite* block = _monsterBlockSprite.Get())
                    block->SetSpriteName(
                        BlockBGClass::GetSprite(monsters ? monsters->GetBlockType(id) - 1 : -1));
                stars = monsters ? monsters->GetRarity(id) : 0;
            }
            if (MonsterStarView* star = _starView.Get()) {
                star->SetData(stars);
                star->SetActiveGrid(true);
            }
            if (_monsterBlockSprite) SetActive(&_monsterBlockSprite->Owner(), itemKind == kMonsterKind);
            if (ItemImageView* image = _itemImageView.Get()) {
                SetActive(&image->Owner(), true);
                if (async)
                    image->LoadImageAsync(itemKind, id);
                else
                    image->LoadImage(itemKind, id);
            }
        }
        _itemKind = itemKind;
        _itemId = id;
        _simpleStatusView = popup;
        // Hidden and shown again, so that its cycle starts over for this monster.
        if (badge) {
            badge->SetData(record);
            badge->Hide();
            badge->Display();
        }
        if (QelButton* b = _button.Get()) {
            b->SetEnable(true);
            b->SetCallbackOnClick([ref = eng::Ref<EventSpecialMonsterItemView>(this)] {
                if (EventSpecialMonsterItemView* self = ref.Get()) self->OnButton();
            });
        }
    } else {
        if (eng::ui::Sprite* w = _windowSprite.Get()) w->SetColor(_disableColor.ToColor());
        if (_monsterBlockSprite) SetActive(&_monsterBlockSprite->Owner(), false);
        if (_itemImageView) SetActive(&_itemImageView->Owner(), false);
        if (MonsterStarView* star = _starView.Get()) star->SetData(0);
        // Forgetting the kind and id matters for reuse: the next monster then differs from the
        // stored one, even if it is the one shown before, and the branch above restores the colour
        // and the hidden image.
        _itemKind = kEmpty;
        _itemId = kEmpty;
        if (badge) {
            badge->SetData(nullptr);
            badge->Hide();
        }
        if (QelButton* b = _button.Get()) {
            b->SetEnable(false);
            b->SetCallbackOnClick(nullptr);
        }
    }
    // Empty cells are shown too, so a short line keeps its full width.
    SetActive(&Owner(), true);
}

void EventSpecialMonsterItemView::OnButton() {
    if (_itemKind == kEmpty) return;
    if (SimpleStatusView* popup = _simpleStatusView.Get()) popup->SetData(_itemKind, _itemId);
}

// --- One line ---

void EventSpecialMonsterGroupItem::DescribeProperties(eng::PropertyTable& t) {
    t.Ref("grid", &EventSpecialMonsterGroupItem::_grid);
    t.Value("itemLineNum", &EventSpecialMonsterGroupItem::_itemLineNum);
}

EventSpecialMonsterItemView* EventSpecialMonsterGroupItem::Cell(int i) const {
    return i >= 0 && i < CellCount() ? _itemViews[static_cast<size_t>(i)].Get() : nullptr;
}

// Hands back cell c or makes it. Callers ask for cells in ascending order from 0, which keeps a
// new cell's place in _itemViews equal to c.
EventSpecialMonsterItemView* EventSpecialMonsterGroupItem::CellAt(int c,
                                                                  const Templates& templates) {
    if (c < CellCount()) return Cell(c);
    auto* cell = Clone<EventSpecialMonsterItemView>(templates.cell, _grid.Get(), "");
    if (!cell) return nullptr;
    // Centres the line on x 0. With 5 cells per line, cell 0 sits at -2 pitches, cell 2 at 0 and
    // cell 4 at +2; with 4 cells they run from -1.5 to +1.5.
    cell->Owner().SetLocalPosition(
        {(static_cast<float>(c) - 0.5f * static_cast<float>(_itemLineNum - 1)) * kCellPitch, 0.f,
         0.f});
    _itemViews.emplace_back(cell);
    return cell;
}

void EventSpecialMonsterGroupItem::SetData(int eventId, int dungeonId, int lineIndex,
                                           SimpleStatusView* popup, const Templates& templates) {
    _lineIndex = lineIndex;
    // At least one cell per line, because with zero no line would ever use up a monster and the
    // chain would never end.
    const int perLine = std::max(1, _itemLineNum);
    const int m = EventSpecialUtility::GetMonsterDataNum(eventId, dungeonId);
    const int first = perLine * lineIndex;
    int c = 0;
    for (; first + c < m && c < perLine; ++c) {
        EventSpecialMonsterItemView* cell = CellAt(c, templates);
        if (!cell) return;
        cell->Owner().SetName(fmt::format("EventSpecialMonsterItemView_{}", first + c));
        cell->SetData(kMonsterKind, EventSpecialUtility::FindByIndex(eventId, dungeonId, first + c),
                      popup, false);
    }
    // The rest of the line is padding.
    for (int e = c; e < perLine; ++e) {
        EventSpecialMonsterItemView* cell = CellAt(e, templates);
        if (!cell) break;
        cell->Owner().SetName(fmt::format("EventSpecialMonsterItemView_{}", first + e));
        cell->SetData(EventSpecialMonsterItemView::kEmpty, nullptr, popup, false);
    }
    if (first + c < m) {
        EventSpecialMonsterGroupItem* next = _itemNextGroup.Get();
        if (!next) {
            next = Clone<EventSpecialMonsterGroupItem>(
                templates.line, Owner().Parent(),
                fmt::format("EventSpecialMonsterGroupItem_{}", lineIndex + 1));
            _itemNextGroup = next;
        }
        if (next) {
            // Handed over before SetData, which uses it both to split the monsters and to place
            // new cells.
            next->_itemLineNum = _itemLineNum;
            next->SetData(eventId, dungeonId, lineIndex + 1, popup, templates);
        }
    } else if (EventSpecialMonsterGroupItem* next = _itemNextGroup.Get()) {
        next->Hide();
    }
    Display();
}

void EventSpecialMonsterGroupItem::Display() {
    SetActive(_grid.Get(), true);
    SetActive(&Owner(), true);
}

void EventSpecialMonsterGroupItem::Hide() {
    SetActive(&Owner(), false);
    // The lines of a chain are siblings, not children of each other, so hiding this one's object
    // would leave the later ones visible.
    if (EventSpecialMonsterGroupItem* next = _itemNextGroup.Get()) next->Hide();
}

// --- The window ---

void EventSpecialView::DescribeProperties(eng::PropertyTable& t) {
    t.Ref("scroll", &EventSpecialView::_scroll);
    t.Ref("tabel", &EventSpecialView::_tabel);
    t.Ref("closeButton", &EventSpecialView::_closeButton);
    t.Ref("dungeonWindowTemplate", &EventSpecialView::_dungeonWindowTemplate);
    t.Ref("lineTemplate", &EventSpecialView::_lineTemplate);
    t.Ref("cellTemplate", &EventSpecialView::_cellTemplate);
    t.Ref("simpleStatusView", &EventSpecialView::_simpleStatusView);
}

EventSpecialDungeonWindow* EventSpecialView::Window(int i) const {
    return i >= 0 && i < WindowCount() ? _dungeonWindows[static_cast<size_t>(i)].Get() : nullptr;
}

// Gives the first line of a dungeon's block; later lines are reached through Next().
EventSpecialMonsterGroupItem* EventSpecialView::Line(int i) const {
    return i >= 0 && i < static_cast<int>(_groupItems.size())
               ? _groupItems[static_cast<size_t>(i)].Get()
               : nullptr;
}

// Slot i belongs to the dungeon at position i. Only the slot just past the end can be made, which
// holds because SetData asks in ascending order.
template <class T>
T* EventSpecialView::Made(std::vector<eng::Ref<T>>& list, int i, const eng::GameObject* templ,
                          const char* prefix) {
    if (i < static_cast<int>(list.size())) return list[static_cast<size_t>(i)].Get();
    T* made = Clone<T>(templ, _tabel.Get(), fmt::format("{}{}", prefix, i));
    list.emplace_back(made);
    return made;
}

void EventSpecialView::SetData(EventData& event, int dungeonId) {
    const int eventId = event.EventId();
    // A dungeonId of -1 stands for all the event's dungeons. An event with no dungeon data gives
    // 0, and the window opens empty.
    const int n = dungeonId != -1 ? 1 : EventSpecialUtility::GetDungeonDataNum(eventId);
    const EventSpecialMonsterGroupItem::Templates templates{_lineTemplate.Get(),
                                                            _cellTemplate.Get()};
    int shown = 0;
    for (int i = 0; i < n; ++i) {
        const int d = dungeonId != -1 ? dungeonId : EventSpecialUtility::GetDungeonIdByIndex(eventId, i);
        auto* bar = Made(_dungeonWindows, i, _dungeonWindowTemplate.Get(),
                         "EventSpecialDungeonWindow_");
        auto* line = Made(_groupItems, i, _lineTemplate.Get(), "EventSpecialMonsterGroupItem_");
        // shown counts complete pairs only. If a bar exists but its line could not be made, the
        // bar's index is not below shown and the loop further down hides it.
        if (!bar || !line) break;
        bar->SetData(event.LandId, eventId, d);
        line->SetData(eventId, d, 0, _simpleStatusView.Get(), templates);
        ++shown;
    }
    for (int i = shown; i < WindowCount(); ++i)
        if (EventSpecialDungeonWindow* bar = Window(i)) bar->Hide();
    for (int i = shown; i < static_cast<int>(_groupItems.size()); ++i)
        if (EventSpecialMonsterGroupItem* line = Line(i)) line->Hide();
    // Sets the content bounds, so it comes before the scroll position is reset.
    Stack(shown);
    if (eng::ui::ScrollView* scroll = _scroll.Get()) scroll->ResetPosition();

    SetActive(&Owner(), true);
    // The close button and the escape button share this handler, so both ways out go through
    // OnCloseButton.
    auto close = [ref = eng::Ref<EventSpecialView>(this)] {
        if (EventSpecialView* self = ref.Get()) self->OnCloseButton();
    };
    if (QelButton* b = _closeButton.Get()) {
        b->SetEnable(true);
        b->SetCallbackOnClick(close);
    }
    _isDisplay = true;
    if (EscapeButtonManager* escape = EscapeButtonManager::Instance())
        escape->EntryClickCallback(close);
}

// Bars and their lines one under the other from the top of the content, in dungeon order
// (a chained line is made after the next dungeon's bar, so child order cannot place it).
void EventSpecialView::Stack(int shown) {
    float y = 0.f;
    // y is the top edge of the next free space, while an object is positioned by its centre. A 60
    // high object at y 0 goes to -30, and the next top edge is -60 less the spacing.
    auto place = [&y](eng::GameObject& obj, float height) {
        obj.SetLocalPosition({0.f, y - 0.5f * height, 0.f});
        y -= height + kSpacing;
    };
    for (int i = 0; i < shown; ++i) {
        if (EventSpecialDungeonWindow* bar = Window(i)) place(bar->Owner(), kBarHeight);
        // Stopping at the first inactive line is enough, because Hide also hides the lines after
        // it.
        for (EventSpecialMonsterGroupItem* line = Line(i); line && line->Owner().ActiveSelf();
             line = line->Next())
            place(line->Owner(), kLineHeight);
    }
    eng::ui::ScrollView* scroll = _scroll.Get();
    eng::GameObject* table = _tabel.Get();
    if (!scroll || !table) return;
    const float top = table->LocalPosition().y;
    // y has run down from 0 to a negative value, so top + y is the lower edge, including the
    // spacing after the last entry. The table's own offset is added because the entries are placed
    // relative to the table.
    scroll->SetContentBounds({-360.f, top + y}, {360.f, top});
}

void EventSpecialView::OnCloseButton() {
    _isDisplay = false;
    SetActive(&Owner(), false);
    // Drops the handler that SetData registered, so escape no longer closes a window that is
    // already hidden.
    if (EscapeButtonManager* escape = EscapeButtonManager::Instance()) escape->ResetCallback();
}

}  // namespace Qel::Event

/*
 * Marks box cells with the bonus of a chosen event and dungeon, and lets two buttons change the
 * choice and the marks' visibility. Bind connects the buttons and the window and comes before
 * SetUp, which fills the window once from the event index and restores the kept values.
 * SetEventSpecialButtons then opens or closes the feature for a screen. A choice in the window
 * comes back through OnSelectEventSpecial, which walks the shared cell list, while the switch only
 * changes the alpha of the marks.
 */
#include "monster_room/box/MaouRoomBoxEventSpecial.h"

#include "core/savedata/GlobalVariable.h"
#include "engine/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "events/special/EventSpecialSelectView.h"
#include "monster_room/box/MaouRoomBoxFilter.h"
#include "monster_room/common/MaouRoomEventSpecialInfo.h"
#include "ui/ScreenServices.h"
#include "ui/boxcell/BoxObjData.h"

namespace Qel::Room {

namespace {
// Accepts null and calls SetActive only on a real change of state.
void Show(eng::GameObject* o, bool shown) {
    if (o && o->ActiveSelf() != shown) o->SetActive(shown);
}

// What the selection window lists: the index's events with their dungeons.
Event::EventSpecialSelectInfo SelectInfoOf(const MaouRoomEventSpecialInfo& info) {
    // Copies the ids into a structure of its own, so the window does not depend on the index's
    // type. An event without dungeons still gets an entry, with an empty list.
    Event::EventSpecialSelectInfo out;
    for (int e = 0; e < info.GetEventNum(); ++e) {
        Event::EventSpecialSelectInfo::Entry entry{info.GetEventId(e), {}};
        for (int d = 0; d < info.GetDungeonNum(e); ++d)
            entry.dungeonIds.push_back(info.GetDungeonId(e, d));
        out.events.push_back(std::move(entry));
    }
    return out;
}
}  // namespace

MaouRoomBoxEventSpecial::MaouRoomBoxEventSpecial(const MaouRoomBoxFilter& filter,
                                                 const Cells& cells)
    : filter_(filter), cells_(cells) {}

MaouRoomBoxEventSpecial::~MaouRoomBoxEventSpecial() = default;

// Each argument may be null; the part that needs it is then left out. The click handlers keep a
// plain this, so the buttons must not fire once this object is gone.
void MaouRoomBoxEventSpecial::Bind(eng::GameObject* selectButton, eng::GameObject* displayButton,
                                   Event::EventSpecialSelectView* view) {
    selectButton_ = selectButton;
    displayButton_ = displayButton;
    view_ = view;
    eng::GameObject* caption = displayButton ? displayButton->Find("Label") : nullptr;
    _eventSpecialDisplayButtonLabel =
        eng::Ref<eng::ui::Label>(caption ? caption->GetComponent<eng::ui::Label>() : nullptr);
    auto bind = [this](eng::GameObject* o, void (MaouRoomBoxEventSpecial::*action)()) {
        auto* button = o ? o->GetComponent<eng::ui::Button>() : nullptr;
        if (!button) return;
        // Clearing first keeps a repeated Bind from running the action twice per click; it also
        // drops handlers added elsewhere.
        button->onClick.Clear();
        button->onClick.Add([this, action] { (this->*action)(); });
    };
    bind(selectButton, &MaouRoomBoxEventSpecial::OnEventSpecialButton);
    bind(displayButton, &MaouRoomBoxEventSpecial::OnEventSpecialDisplayButton);
}

void MaouRoomBoxEventSpecial::SetUp() {
    // The window gets its data only when the index is made, so it has to be bound by the first
    // SetUp; a view bound later would not be filled here.
    if (!info_) {
        info_ = std::make_unique<MaouRoomEventSpecialInfo>();
        if (Event::EventSpecialSelectView* view = view_.Get())
            view->SetData(SelectInfoOf(*info_), [this] { OnSelectEventSpecial(); });
    }
    // The data goes in before the kept pair is selected. The switch is written straight to the
    // field, since restoring it needs neither a save nor a pass over the cells.
    if (const GlobalVariable* global = GlobalVariable::Instance()) {
        if (Event::EventSpecialSelectView* view = view_.Get())
            view->SetSelect(global->GetDispEventSpecialEventId(),
                            global->GetDispEventSpecialDungeonId());
        _isDisplayEventSpecial = global->GetDispEventSpecialDisplay();
    }
    SetEventSpecialDisplayText();
}

// Showing marks the cells at once from the current choice. Hiding closes the window and clears the
// marks on every cell without asking the filter, because a cell may have been marked before its
// filter went off.
void MaouRoomBoxEventSpecial::SetEventSpecialButtons(bool show) {
    shown_ = show;
    Show(selectButton_.Get(), show);
    Show(displayButton_.Get(), show);
    if (show) {
        OnSelectEventSpecial();
        return;
    }
    if (Event::EventSpecialSelectView* view = view_.Get()) view->Hide();
    for (const auto& cell : cells_) cell->HideEventEffectView();
}

// Does nothing while the buttons are hidden, so a rebuild on another screen brings no marks back.
void MaouRoomBoxEventSpecial::Refresh() {
    if (shown_) OnSelectEventSpecial();
}

void MaouRoomBoxEventSpecial::Refresh(UI::BoxObjData& cell) {
    const Event::EventSpecialSelectView* view = view_.Get();
    // Without a window both ids become -1 and fail the test below, as does a half choice such as
    // event 12 with dungeon 0.
    const int eventId = view ? view->GetSelectEventId() : -1;
    const int dungeonId = view ? view->GetSelectDungeonId() : -1;
    if (!shown_ || eventId < 1 || dungeonId < 1 || !filter_.IsShow(cell.GetItemAttribute())) return;
    cell.SetEventEffect(eventId, dungeonId);
    cell.SetAlphaEventEffectView(_isDisplayEventSpecial);
}

// Runs as the window's callback and for each full re-marking. Without a valid pair it returns
// before touching a cell, so marks already set stay.
void MaouRoomBoxEventSpecial::OnSelectEventSpecial() {
    const Event::EventSpecialSelectView* view = view_.Get();
    const int eventId = view ? view->GetSelectEventId() : -1;
    const int dungeonId = view ? view->GetSelectDungeonId() : -1;
    if (eventId < 1 || dungeonId < 1) return;
    for (const auto& cell : cells_) {
        // A cell the filter leaves out is never marked.
        if (!filter_.IsShow(cell->GetItemAttribute())) continue;
        cell->SetEventEffect(eventId, dungeonId);
        // Follows SetEventEffect so that a mark just set obeys the switch as well.
        cell->SetAlphaEventEffectView(_isDisplayEventSpecial);
    }
}

void MaouRoomBoxEventSpecial::OnEventSpecialButton() {
    Screen::PlaySe(SE_PUZZLE::SE_MENU_OK);
    if (Event::EventSpecialSelectView* view = view_.Get()) view->Display();
}

// The only path here that saves the switch: from on, a tap sets the field to false, redraws
// caption and marks, then stores false for the next SetUp to read. SetEventSpecialDisplayButton
// alone changes just this object and its cells.
void MaouRoomBoxEventSpecial::OnEventSpecialDisplayButton() {
    Screen::PlaySe(SE_PUZZLE::SE_MENU_OK);
    SetEventSpecialDisplayButton(!_isDisplayEventSpecial);
    if (GlobalVariable* global = GlobalVariable::Instance())
        global->SetDispEventSpecialDisplay(_isDisplayEventSpecial);
}

void MaouRoomBoxEventSpecial::SetEventSpecialDisplayButton(bool display) {
    _isDisplayEventSpecial = display;
    SetEventSpecialDisplayText();
    ExecutionEventSpecialDisplay();
}

// The caption ends in a line break, so the state stands on the button's second line.
std::string MaouRoomBoxEventSpecial::DisplayText(bool display) {
    return std::string(kDisplayCaption) + (display ? "【 ON 】" : "【 OFF 】");
}

void MaouRoomBoxEventSpecial::SetEventSpecialDisplayText() {
    if (eng::ui::Label* label = _eventSpecialDisplayButtonLabel.Get())
        label->SetText(DisplayText(_isDisplayEventSpecial));
}

// Changes alpha only and leaves the chosen pair alone, so switching back on needs no new
// selection.
void MaouRoomBoxEventSpecial::ExecutionEventSpecialDisplay() {
    for (const auto& cell : cells_) cell->SetAlphaEventEffectView(_isDisplayEventSpecial);
}

}  // namespace Qel::Room

/*
 * Shows the time left on rented dig slots with a single row that serves one rental after another.
 * CreateRentalMiningRemainingTime records the rented ids, sorts the readable end times, gives the
 * earliest to the row and queues the rest. UpdateRemainingTime then rewrites the text and, when an
 * end is reached, moves the row on to the next queued end or hides it. An empty string from the
 * formatter is the one sign throughout that a rental is over. Awake has to run first for the row
 * to be placed in the grid.
 */
#include "title_home/home/RemainingTimeLimit.h"

#include <algorithm>

#include "core/DateTime.h"
#include "core/TimeUtility.h"
#include "core/savedata/GlobalVariable.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "ui/ScreenServices.h"

namespace Qel {

// --- Formatter ---

std::string RentalMiningDateTime::GetRemainingTimeLimitText(int64_t rentalTimeLimit,
                                                            const std::string& labelText) const {
    // The clock is read on each call, so the text is right however seldom the caller refreshes it.
    const DateTimeOffset now = TimeUtility::GetNowDateTime();
    // The binary form holds UTC; as a UTC+9 clock it is the same instant, at whole seconds.
    const DateTimeOffset end =
        DateTimeOffset::FromUnixMillis(BinaryDateTime::FromBinary(rentalTimeLimit).UnixMillis(),
                                       DateTimeOffset::kJstOffsetSeconds)
            .TruncatedToSeconds();
    const TimeSpan remaining = end - now;
    // Zero already counts as over: an end of 12:00:00.700 is cut to 12:00:00, and at exactly that
    // second the text is empty.
    if (remaining.millis <= 0) return {};
    return labelText + " " + TimeUtility::GetSymbolTimeString(remaining, true);
}

// --- Row ---

void RemainingTimeLimitObject::Awake() {}

// Searches the children on each call and gives null when the child or its label is missing, in
// which case the setters change no text.
eng::ui::Label* RemainingTimeLimitObject::LabelOf(const char* name) const {
    eng::GameObject* obj = Owner().Find(name);
    return obj ? obj->GetComponent<eng::ui::Label>() : nullptr;
}

void RemainingTimeLimitObject::SetTitleLabel(TextID textId) {
    // Kept because UpdateRemainingTime picks out the rental row by this id.
    _titleTextId = textId;
    if (eng::ui::Label* l = LabelOf("Title")) l->SetText(Screen::Text(textId));
}

void RemainingTimeLimitObject::SetLimitLabel(const std::string& text) {
    if (eng::ui::Label* l = LabelOf("Limit")) l->SetText(text);
}

// --- Column ---

RemainingTimeLimit::RemainingTimeLimit() = default;
RemainingTimeLimit::~RemainingTimeLimit() = default;

void RemainingTimeLimit::Awake() {
    eng::GameObject* grid = Owner().Find("Grid");
    _parentGrid = grid ? grid->GetComponent<eng::ui::Grid>() : nullptr;
    if (!_parentGrid) eng::Log::Error("RemainingTimeLimit: no Grid child");
}

void RemainingTimeLimit::CreateRentalMiningRemainingTime(
    const std::vector<API::Response::Home::DigExpandData>* list) {
    // Ids and queue are emptied before the list is looked at, so a null or empty list also clears
    // what an earlier one left.
    GlobalVariable* global = GlobalVariable::Instance();
    if (global) global->ClearRentalMiningItemIdList();
    queued_.clear();
    if (!list) return;
    _rentaMiningDateTime = std::make_unique<RentalMiningDateTime>();
    if (list->empty()) return;
    for (const auto& entry : *list) {
        // Recorded before the end is parsed, so a slot with an unreadable end still counts as
        // rented although it gets no row.
        if (auto itemId = entry.GetItemId(); itemId && global)
            global->AddRentalMiningItemId(*itemId);
        // An end that does not parse says nothing about when the slot ends: it gets no row,
        // rather than standing first and hiding every real rental.
        const std::optional<BinaryDateTime> end =
            BinaryDateTime::Parse(entry.rentaltime.value_or(""));
        if (!end) {
            eng::Log::Warning("RemainingTimeLimit: a rental end that is not a date: " +
                              entry.rentaltime.value_or(""));
            continue;
        }
        queued_.push_back(end->ToBinary());
    }
    // Earliest first; equal ends keep their order.
    std::stable_sort(queued_.begin(), queued_.end(), [](int64_t a, int64_t b) {
        // Compared by ticks, because the binary form also carries the date's kind and its raw
        // value need not follow time order.
        return BinaryDateTime::FromBinary(a).ticks < BinaryDateTime::FromBinary(b).ticks;
    });
    if (queued_.empty()) return;
    const int64_t first = queued_.front();
    // The row's own end leaves the queue. With ends at 10:00, 12:00 and 15:00 the row takes 10:00
    // and the queue holds the other two.
    queued_.erase(queued_.begin());
    CreateRow(first);
    Reposition();
}

// Needs _rentaMiningDateTime to be set already. An end that has passed gives a blank limit here,
// which the next UpdateRemainingTime replaces or hides. Without a grid the row goes directly under
// this object.
void RemainingTimeLimit::CreateRow(int64_t end) {
    eng::GameObject* parent = _parentGrid ? &_parentGrid->Owner() : &Owner();
    eng::GameObject* obj = eng::Instantiate(kRowTemplate, parent);
    RemainingTimeLimitObject* row = obj ? obj->GetComponent<RemainingTimeLimitObject>() : nullptr;
    if (!row) {
        eng::Log::Error("RemainingTimeLimit: the row template has no RemainingTimeLimitObject");
        return;
    }
    obj->SetLocalPosition({0, 0, 0});
    obj->SetLocalScale({1, 1, 1});
    row->SetTitleLabel(TextID::ID_MENU_GATSHA_STATUS_EXPAND);
    row->SetLimitLabel(
        _rentaMiningDateTime->GetRemainingTimeLimitText(end, REMAINING_TIME_LIMIT_LABEL_TEXT));
    row->SetRentalTimeLimitBinary(end);
    _remainingTimeLimitItemList.emplace_back(row);
}

// Ends that ran out while queued are dropped on the way, so the row skips straight to one with
// time left. On true, end and text belong together; on false the queue is empty and neither is to
// be used.
bool RemainingTimeLimit::NextRunning(int64_t& end, std::string& text) {
    while (!queued_.empty()) {
        end = queued_.front();
        queued_.erase(queued_.begin());
        text =
            _rentaMiningDateTime->GetRemainingTimeLimitText(end, REMAINING_TIME_LIMIT_LABEL_TEXT);
        if (!text.empty()) return true;
    }
    return false;
}

void RemainingTimeLimit::UpdateRemainingTime() {
    if (!_rentaMiningDateTime) return;
    for (auto& ref : _remainingTimeLimitItemList) {
        RemainingTimeLimitObject* row = ref.Get();
        // A row hidden below is inactive and is skipped from then on, so it is not tested or laid
        // out again.
        if (!row || !row->Owner().ActiveSelf() ||
            row->TitleTextId() != TextID::ID_MENU_GATSHA_STATUS_EXPAND)
            continue;
        std::string text = _rentaMiningDateTime->GetRemainingTimeLimitText(
            row->RentalTimeLimitBinary(), REMAINING_TIME_LIMIT_LABEL_TEXT);
        if (!text.empty()) {
            row->SetLimitLabel(text);
            continue;
        }
        int64_t next = 0;
        if (NextRunning(next, text)) {
            // The new end must be stored along with its text, or the next call would measure the
            // old one and take another end from the queue.
            row->SetRentalTimeLimitBinary(next);
            row->SetLimitLabel(text);
            continue;
        }
        row->Owner().SetActive(false);
        // Hiding alone would leave a gap; the grid is laid out again to close it.
        Reposition();
    }
}

void RemainingTimeLimit::Reposition() {
    if (eng::ui::Grid* grid = _parentGrid.Get()) grid->Reposition();
}

void RemainingTimeLimit::SetActive(bool active) {
    Reposition();
    Owner().SetActive(active);
}

}  // namespace Qel

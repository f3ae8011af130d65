/*
 * Fills the rows found under "Dialog/Items" with the names and end times of the dig items in use,
 * and counts those times down. Initialize collects the rows once, UpdateItemData assigns the items
 * to them from the top, and Process rewrites the time labels of the rows whose m_bUse is set.
 * Initialize has to run first, because with no rows collected the other methods have nothing to
 * write to.
 */
#include "dig/DigMainDialog.h"

#include <fmt/format.h>

#include "core/savedata/GlobalVariable.h"
#include "dig/DigMain.h"
#include "dig/buttons/GachaMainButton.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "ui/ScreenServices.h"

namespace Qel {

namespace {

eng::ui::Label* TimeLabel(eng::GameObject* row) {
    eng::GameObject* value = row ? row->Find("Time/Value") : nullptr;
    return value ? value->GetComponent<eng::ui::Label>() : nullptr;
}

}  // namespace

void DigMainDialog::Initialize(DigMain* page) {
    _page = page;
    _items.clear();
    if (eng::GameObject* items = Owner().Find("Dialog/Items"))
        for (eng::GameObject* row : items->Children()) {
            row->SetActive(true);
            // Each row starts out of use, so Process leaves it alone until FillRow gives it an end
            // time.
            _items.push_back({row, {}, false});
        }
    eng::GameObject* close = Owner().Find("Dialog/Button");
    if (auto* button = close ? close->GetComponent<GachaMainButton>() : nullptr) {
        // The callbacks hold a Ref instead of the raw page pointer and look it up on each call, so
        // a page that is gone makes the guard false and the press do nothing.
        eng::Ref<DigMain> ref(page);
        button->BindGuarded(
            [ref] {
                DigMain* p = ref.Get();
                return p && p->IsSlotActionValid(DigMain::MainPhase::Dialog);
            },
            [ref] {
                if (DigMain* p = ref.Get()) {
                    p->DialogPanelFadeOut();
                    Screen::PlaySe(SE_PUZZLE::SE_MENU_OK);
                }
            });
    }
}

void DigMainDialog::FillRow(size_t index, int64_t end, const std::string& name) {
    if (index >= _items.size()) return;
    ItemData& item = _items[index];
    eng::GameObject* row = item.row.Get();
    if (!row) return;
    row->SetActive(true);
    if (eng::GameObject* n = row->Find("Name"))
        if (auto* label = n->GetComponent<eng::ui::Label>()) label->SetText(name);
    eng::GameObject* time = row->Find("Time");
    // An end of 0 or less still shows the name, but hides "Time" and keeps the row out of the
    // countdown.
    item.m_bUse = end > 0;
    if (item.m_bUse) item.endTime = BinaryDateTime::FromBinary(end);
    if (time) time->SetActive(item.m_bUse);
}

void DigMainDialog::UpdateItemData(int64_t shorteningEnd, const std::string& shorteningName,
                                   int64_t rewardupEnd, const std::string& rewardupName) {
    // Rows are filled without gaps: with an empty shorteningName, the reward item takes row 0 and
    // hiding starts at row 1.
    size_t next = 0;
    if (!shorteningName.empty()) FillRow(next++, shorteningEnd, shorteningName);
    if (!rewardupName.empty()) FillRow(next++, rewardupEnd, rewardupName);
    for (size_t i = next; i < _items.size(); ++i) {
        if (eng::GameObject* row = _items[i].row.Get()) row->SetActive(false);
        _items[i].m_bUse = false;
    }
    // Writes the times at once, so the rows don't show old text until the next Process call.
    Process();
}

std::string DigMainDialog::TimeText(TimeSpan remaining) {
    if (remaining.Days() < 1 && remaining.Hours() < 1 && remaining.Minutes() < 1)
        return fmt::format("{:02d}:{:02d}", remaining.Minutes(), remaining.Seconds());
    // The form changes at one full minute: 60 seconds left reads "00:01" (hours and minutes), 59
    // seconds reads "00:59" (minutes and seconds).
    const std::string hm = fmt::format("{:02d}:{:02d}", remaining.Hours(), remaining.Minutes());
    return remaining.Days() > 0 ? fmt::format("{}日 {}", remaining.Days(), hm) : hm;
}

void DigMainDialog::Process() {
    GlobalVariable* global = GlobalVariable::Instance();
    const BinaryDateTime now = global ? global->GetNowTime() : BinaryDateTime{};
    for (ItemData& item : _items) {
        if (!item.m_bUse) continue;
        eng::ui::Label* label = TimeLabel(item.row.Get());
        const TimeSpan remaining{(item.endTime.ticks - now.ticks) / BinaryDateTime::kTicksPerMilli};
        // The whole time decides, so an item with days left is never taken as run out.
        if (remaining.TotalSeconds() > 0) {
            if (label) {
                label->SetText(TimeText(remaining));
                label->SetColor(UseColor);
            }
        } else {
            if (label) {
                label->SetText("00:00");
                label->SetColor(kEndedColor);
            }
            // The row stays visible with its red "00:00", and later Process calls skip it until
            // UpdateItemData fills it again.
            item.m_bUse = false;
        }
    }
}

}  // namespace Qel

/*
 * Builds two label rows from a prefab and turns their end times into a countdown. Initialize
 * creates the rows hidden and sets the phase to SetDate; Update does nothing outside the Update
 * phase, which SetItemDate enters. LockItemDate just remembers an item and a duration, which a
 * later UpdateItemDate turns into a running row. A row's own active flag is the shared state: it
 * decides whether the row is counted down and takes a place in the stack.
 */
#include "title_home/home/ItemDateManager.h"

#include <fmt/format.h>

#include "core/ConvertClass.h"
#include "core/TextID.h"
#include "core/savedata/GlobalVariable.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/ui/Label.h"
#include "ui/ScreenServices.h"

namespace Qel {

namespace {

eng::ui::Label* LabelAt(eng::GameObject* root, const char* name) {
    eng::GameObject* obj = root ? root->Find(name) : nullptr;
    return obj ? obj->GetComponent<eng::ui::Label>() : nullptr;
}

using Screen::Text;

}  // namespace

// --- One row ---

void ItemDateObjects::Initialize(eng::GameObject* parent, int number) {
    eng::GameObject* main = eng::Instantiate(kTemplate, parent);
    m_goMain = main;
    if (main) {
        main->SetActive(false);
        main->SetName(std::to_string(number));
        main->SetLocalPosition({0, 0, 0});
        main->SetLocalScale({1, 1, 1});
    }
    m_ulTitle = LabelAt(main, "ItemTitle");
    m_ulDate = LabelAt(main, "ItemDate");
    m_tEndTime =
        GlobalVariable::Instance() ? GlobalVariable::Instance()->GetNowTime() : BinaryDateTime{};
}

void ItemDateObjects::SetTitleText(const std::string& text) {
    if (eng::ui::Label* l = m_ulTitle.Get()) l->SetText(text);
}

void ItemDateObjects::SetDateText(const std::string& text) {
    if (eng::ui::Label* l = m_ulDate.Get()) l->SetText(text);
}

void ItemDateObjects::SetMainObjectActive(bool active) {
    if (eng::GameObject* o = m_goMain.Get()) o->SetActive(active);
}

bool ItemDateObjects::GetMainObjectActive() const {
    eng::GameObject* o = m_goMain.Get();
    return o && o->ActiveSelf();
}

void ItemDateObjects::SetMainObjectPosition(eng::Vec3 pos) {
    if (eng::GameObject* o = m_goMain.Get()) o->SetLocalPosition(pos);
}

// A hidden row returns at once, so an expired one stays hidden until SetItemDate or UpdateItemDate
// shows it again.
void ItemDateObjects::UpdateItemEndTime(BinaryDateTime now) {
    if (!GetMainObjectActive()) return;
    if (!m_ulDate) {
        SetMainObjectActive(false);
        return;
    }
    const TimeSpan left{m_tEndTime.UnixMillis() - now.UnixMillis()};
    SetDateText(GetTimeString(left));
    // The row is still shown at the exact end tick and goes one tick later. A negative remainder
    // may just have been written to the label, but the row is hidden in the same call.
    SetMainObjectActive(now.ticks <= m_tEndTime.ticks);
}

// The units switch at one minute: 59,999 ms gives "00:59" in minutes and seconds, while 60,000 ms
// gives "00:01" in hours and minutes.
std::string ItemDateObjects::GetTimeString(TimeSpan span) {
    if (span.millis < 60'000) return fmt::format("{:02}:{:02}", span.Minutes(), span.Seconds());
    std::string s;
    if (span.Days() > 0) s = fmt::format("{}日 ", span.Days());
    return s + fmt::format("{:02}:{:02}", span.Hours(), span.Minutes());
}

// --- The column ---

ItemDateManager::ItemDateManager() = default;
ItemDateManager::~ItemDateManager() = default;

BinaryDateTime ItemDateManager::Now() {
    GlobalVariable* global = GlobalVariable::Instance();
    return global ? global->GetNowTime() : BinaryDateTime{};
}

void ItemDateManager::Initialize() {
    m_CidoItemObjectsList.clear();
    // The order follows ItemDateType, as does that of values in SetItemDate, because Row uses the
    // enum value as the index.
    static constexpr TextID kTitles[] = {TextID::ID_SHOP_ITEM_MININGEND,
                                         TextID::ID_SHOP_ITEM_REWOAD};
    for (int number = 0; number < 2; ++number) {
        auto row = std::make_unique<ItemDateObjects>();
        row->Initialize(&Owner(), number);
        row->SetTitleText(Text(kTitles[number]));
        row->SetMainObjectActive(false);
        m_CidoItemObjectsList.push_back(std::move(row));
    }
    LockItemDate(ItemDateType::Max, "");
    m_ePhase = Phase::SetDate;
}

ItemDateObjects* ItemDateManager::Row(ItemDateType type) const {
    const auto i = static_cast<size_t>(type);
    return i < m_CidoItemObjectsList.size() ? m_CidoItemObjectsList[i].get() : nullptr;
}

// A date of zero or less hides its row. Without a list the rows keep their state, but the phase
// still advances, so rows already started are counted down.
void ItemDateManager::SetItemDate(const API::Response::Home::ItemDateListClass* itemlist) {
    if (itemlist) {
        const int64_t values[] = {itemlist->GetDigImmediateCompletionDate(),
                                  itemlist->GetDigRewardPlusDate()};
        for (size_t i = 0; i < m_CidoItemObjectsList.size() && i < 2; ++i) {
            ItemDateObjects& row = *m_CidoItemObjectsList[i];
            row.SetMainObjectActive(values[i] > 0);
            if (values[i] > 0) row.SetItemEndTime(BinaryDateTime::FromBinary(values[i]));
        }
    }
    m_ePhase = Phase::Update;
}

// timeSpan is a number of minutes: "30" becomes 30 * 60,000 = 1,800,000 ms. Max as the type means
// that no item is pending.
void ItemDateManager::LockItemDate(ItemDateType type, const std::string& timeSpan) {
    const int64_t minutes = ConvertClass::TryParseInt(timeSpan);
    m_eLockType = type;
    m_sLockTimeSpan = TimeSpan{minutes * 60'000};
}

void ItemDateManager::UpdateItemDate() {
    ItemDateObjects* row = m_eLockType == ItemDateType::Max ? nullptr : Row(m_eLockType);
    if (!row) return;
    // Counted from now also for a running item: the purchase restarts it.
    BinaryDateTime end = Now();
    end.ticks += m_sLockTimeSpan.millis * BinaryDateTime::kTicksPerMilli;
    row->SetItemEndTime(end);
    row->SetMainObjectActive(true);
    // Clearing the lock makes one lock start one row; a second call without a new LockItemDate
    // returns early.
    LockItemDate(ItemDateType::Max, "");
}

void ItemDateManager::SetDisp(bool disp) {
    Owner().SetActive(disp);
}

void ItemDateManager::Update() {
    if (m_ePhase != Phase::Update) return;
    const BinaryDateTime now = Now();
    int shown = 0;
    for (auto& row : m_CidoItemObjectsList) {
        row->UpdateItemEndTime(now);
        if (!row->GetMainObjectActive()) continue;
        // Placement uses the count of shown rows: the second row alone sits at y = 0, and at -50
        // when the first is shown too.
        row->SetMainObjectPosition({0, shown * m_ciPositionInterval, 0});
        ++shown;
    }
}

}  // namespace Qel

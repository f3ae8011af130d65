/*
 * Turns mission master data and the server's mission records into the rows of one tab. The page's
 * InitView sets up the row pool and must precede SetMissions, which passes each master to a row's
 * InitView; the row then builds its texts with the MissionRules functions. A row keeps the master
 * but looks the server record up anew on each use, so its flags follow the entity while its texts
 * change only when rewritten. The page's counts and checks are worked out from its rows, not
 * stored.
 */
#include "events/MissionListPage.h"

#include <fmt/format.h>

#include "core/TimeUtility.h"
#include "domain/GlobalData.h"
#include "domain/ItemKindUtility.h"
#include "domain/MissionEntity.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Label.h"
#include "events/EventViewParts.h"
#include "events/MissionPanelManager.h"
#include "masterdata/MasterCsvDungeon.h"
#include "masterdata/MasterCsvManager.h"
#include "title_home/title/TitleScene.h"
#include "ui/MenuButton.h"

namespace Qel {

namespace {

using Domain::Mission::MissionEntity;
using Scripts::Domain::ItemKind::ItemKindUtility;

// May be null; Data treats that the same as a mission without a record.
MissionEntity* ListMissions() {
    return Domain::Core::GlobalData::Instance().MissionEntity();
}

// The "%...%" pieces of a text, in order, each with its percent signs: from a percent sign
// over the fewest characters (at least one) to the next.
std::vector<std::string> Pieces(const std::string& text) {
    std::vector<std::string> out;
    for (size_t from = text.find('%'); from != std::string::npos;) {
        // Starting two past the opening sign forces at least one character between the signs. "%A%
        // and %B%" gives "%A%" and "%B%", while "50%" has no closing sign and gives nothing.
        const size_t to = text.find('%', from + 2);
        if (to == std::string::npos) break;
        out.push_back(text.substr(from, to - from + 1));
        // Continues behind the closing sign, so that sign is not taken as the opening of another
        // piece.
        from = text.find('%', to + 1);
    }
    return out;
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    // An empty pattern matches at every position, and the loop below would never end.
    if (from.empty()) return;
    // The search resumes behind the inserted text, so a replacement that contains the pattern is
    // not replaced again.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

std::vector<std::string> Split(const std::string& text, char sep) {
    // Starts with one empty element, so the result has one more part than there are separators:
    // "2_15_3" gives three parts and an empty text gives one empty part.
    std::vector<std::string> out(1);
    for (char c : text) {
        if (c == sep)
            out.emplace_back();
        else
            out.back() += c;
    }
    return out;
}

int ParseInt(const std::string& text) {
    try {
        // Leading digits are enough, so "12a" reads as 12. Empty, non-numeric and out-of-range
        // text throws and becomes 0.
        return std::stoi(text);
    } catch (...) {
        return 0;
    }
}

}  // namespace

// --- The rules of a row ---

namespace MissionRules {

// Forms the right-hand side of the progress text; GetMissionValue supplies the left. A condition
// id that the enum does not know takes the default branch and shows its number.
std::string GetConditoinValue(const MasterMission& master) {
    switch (static_cast<ConditionType>(master.ConditionId())) {
        case ConditionType::Dungeon:
        case ConditionType::Enhancement:
        case ConditionType::Inheritance:
        case ConditionType::Evolution:
        case ConditionType::LevelMax:
        case ConditionType::RankDungeon:
        case ConditionType::HeroRarity:
        case ConditionType::MonsterRarity:
        case ConditionType::Recipe:
        case ConditionType::ClearDungeon:
        case ConditionType::AllClear:
            return "1";
        default:
            return std::to_string(master.ConditionValue());
    }
}

std::string GetMissionValue(const MasterMission& master, const MissionData* data) {
    if (!data) return "0";
    // For this condition the server's value is not a count but underscore-joined text, which
    // GetMissionText takes apart, so the clear flag stands in for it and the row reads "0/1" or
    // "1/1".
    if (master.ConditionId() == static_cast<int>(ConditionType::ClearDungeon))
        return data->ClearFlg() ? "1" : "0";
    return data->Value().value_or("");
}

std::string GetMissionText(const MasterMission& master, const MissionData* data) {
    std::string text = master.MissionText().str();
    // Collected from the untouched master text before any replacement, so percent signs inside a
    // filled-in name cannot become pieces.
    const std::vector<std::string> pieces = Pieces(text);
    if (pieces.empty()) return text;
    if (master.ConditionId() == static_cast<int>(ConditionType::Recipe)) {
        // The name is hidden until the mission is cleared; a missing record counts as not cleared.
        // Once cleared only the percent signs go: "%Slime%" has 7 characters, and substr(1, 5)
        // leaves "Slime".
        const bool shown = data && data->ClearFlg();
        for (const std::string& p : pieces)
            ReplaceAll(text, p, shown ? p.substr(1, p.size() - 2) : "???");
        return text;
    }
    if (master.ConditionId() == static_cast<int>(ConditionType::ClearDungeon)) {
        std::vector<std::string> fill;
        if (data) {
            // The first two parts are the keys of the dungeon and the third is used as text.
            // "2_15_3" looks up dungeon (2, 15) for the first piece and puts "3" in the second.
            const std::vector<std::string> parts = Split(data->Value().value_or(""), '_');
            auto table = Data::Master::Csv::MasterCsvManager::Instance().MasterCsvDungeon();
            const auto* dungeon = parts.size() >= 2 && table
                                      ? table->Find(ParseInt(parts[0]), ParseInt(parts[1]))
                                      : nullptr;
            // An unknown dungeon still adds an empty entry, which keeps the third part lined up
            // with the second piece.
            fill.push_back(dungeon ? dungeon->name.str() : std::string{});
            fill.push_back(parts.size() >= 3 ? parts[2] : std::string{});
        }
        std::string last;
        for (size_t i = 0; i < pieces.size(); ++i) {
            // A text with more pieces than fills repeats the last fill, so a third piece also gets
            // the second entry. Without a record each piece is emptied. Identical pieces are all
            // replaced on the first pass and so share the first one's fill.
            if (data) last = i < fill.size() ? fill[i] : last;
            ReplaceAll(text, pieces[i], data ? last : std::string{});
        }
    }
    // Under the remaining conditions the text is returned as it stands, percent signs included.
    return text;
}

bool IsListed(const MasterMission& master, const MissionData* data) {
    // The received check needs a record, so a mission the server has not reported passes it and is
    // judged by its type alone.
    if (data && data->ReceiveFlg()) return false;
    return data || master.MissionType() != static_cast<int>(MissionType::Daily);
}

std::string TimeLeftText(int64_t limitMillis, int64_t nowMillis) {
    // The difference is taken in milliseconds and scaled to ticks, the unit handed to the
    // converter. It turns negative once the limit has passed.
    const int64_t ticks = (limitMillis - nowMillis) * BinaryDateTime::kTicksPerMilli;
    return "あと " + Domain::Mission::MissionTime::GetConvertTimeIntoText(ticks);
}

}  // namespace MissionRules

// --- A row ---

void MissionListPageItem::DescribeProperties(eng::PropertyTable& t) {
    t.Ref("achievementButtonObject", &MissionListPageItem::_achievementButtonObject);
    t.Ref("hintButtonObject", &MissionListPageItem::_hintButtonObject);
    t.Ref("unAchievedObject", &MissionListPageItem::_unAchievedObject);
    t.Ref("missionContentLabel", &MissionListPageItem::_missionContentLabel);
    t.Ref("timeLimitLabel", &MissionListPageItem::_timeLimitLabel);
    t.Ref("rewardLabel", &MissionListPageItem::_rewardLabel);
    t.Ref("achievementNum", &MissionListPageItem::_achievementNum);
}

// Looked up on each call instead of being stored, so a pooled row cannot hold on to the record of
// an earlier mission. Null before InitView, without an entity or when there is no record.
const Domain::Mission::MissionData* MissionListPageItem::Data() const {
    MissionEntity* entity = ListMissions();
    return entity && _masterMissionData ? entity->GetMission(_masterMissionData->MissionId())
                                        : nullptr;
}

bool MissionListPageItem::MissionClearFlg() const {
    const auto* data = Data();
    return data && data->ClearFlg();
}

bool MissionListPageItem::MissionReceiveFlg() const {
    const auto* data = Data();
    return data && data->ReceiveFlg();
}

// Called again each time the pooled row is given a mission, so state left by the previous one must
// be overwritten here. root must not be null, since the time limits are read from it.
void MissionListPageItem::InitView(MissionPanelManager* root, const MasterMission& master) {
    _missionPanenManager = root;
    _masterMissionData = master;
    // Bound only while no button has been found yet. Later refills need no new binding, because
    // the callbacks capture the row and read whichever mission it holds when tapped.
    if (!_achievementButton) {
        eng::GameObject* button = _achievementButtonObject.Get();
        _achievementButton = button ? button->GetComponent<MenuButton>() : nullptr;
        if (MenuButton* b = _achievementButton.Get()) {
            b->Init([this] { OnClickReceive(); });
            b->SetDispIcon(false);
            b->SetText("受け取る");
        }
        eng::GameObject* hint = _hintButtonObject.Get();
        _hintButton = hint ? hint->GetComponent<MenuButton>() : nullptr;
        if (MenuButton* b = _hintButton.Get()) {
            b->Init([this] { OnClickHint(); });
            b->SetDispIcon(false);
            b->SetText("ヒント");
        }
    }
    // The three objects are switched off first and the branches below turn on what fits, so a mark
    // from the previous mission cannot stay visible.
    Event::SetActive(_achievementButtonObject.Get(), false);
    Event::SetActive(_unAchievedObject.Get(), false);
    Event::SetActive(_hintButtonObject.Get(), false);
    const auto* data = Data();
    // Three states: no record shows the not-achieved mark alone, a record not yet cleared adds the
    // progress, and a cleared one shows the receive button without progress.
    if (!data) {
        Event::SetActive(_unAchievedObject.Get(), true);
        SetAchievementNumActive(false);
    } else if (!data->ClearFlg()) {
        Event::SetActive(_unAchievedObject.Get(), true);
        SetAchievementNumActive(true);
    } else {
        Event::SetActive(_achievementButtonObject.Get(), true);
        SetAchievementNumActive(false);
    }
    // Cleared first because a row that last showed a daily mission may now show a regular one. The
    // limit is worked out here once; only the remaining time is recomputed later.
    _timeLimit.reset();
    Domain::Mission::MissionTime& time = root->MissionTime();
    if (master.MissionType() == static_cast<int>(MissionRules::MissionType::Monthly))
        _timeLimit = time.GetLimitMonthlyTime().UnixMillis();
    else if (master.MissionType() == static_cast<int>(MissionRules::MissionType::Daily))
        _timeLimit = time.GetLimitDailyTime().UnixMillis();
    // A reused row must not keep the previous mission's reward; only regular missions say
    // that they have no time limit.
    const std::string name =
        ItemKindUtility::GetItemName(static_cast<ItemKindID>(master.ItemKind()), master.ItemId());
    Event::SetText(_rewardLabel.Get(),
                   name.empty() ? std::string{} : fmt::format("{} ×{}", name, master.ItemNum()));
    // Must be written here, since SetTimeLimit returns early without a limit and would leave the
    // old countdown of a reused row standing.
    if (!_timeLimit) Event::SetText(_timeLimitLabel.Get(), "期限なし");
    UpdateView();
    SetTimeLimit();
}

void MissionListPageItem::UpdateView() {
    if (!_masterMissionData) return;
    const auto* data = Data();
    Event::SetText(_missionContentLabel.Get(),
                   MissionRules::GetMissionText(*_masterMissionData, data));
    // A value of 3 against a target of 10 reads "3/10". The text is written even while the label
    // is hidden; InitView alone decides whether it is seen.
    Event::SetText(_achievementNum.Get(), MissionRules::GetMissionValue(*_masterMissionData, data) +
                                              "/" +
                                              MissionRules::GetConditoinValue(*_masterMissionData));
}

void MissionListPageItem::SetTimeLimit() {
    if (!_timeLimit) return;
    Event::SetText(
        _timeLimitLabel.Get(),
        MissionRules::TimeLeftText(*_timeLimit, TimeUtility::GetNowDateTime().UnixMillis()));
}

void MissionListPageItem::SetAchievementNumActive(bool isActive) {
    if (eng::ui::Label* label = _achievementNum.Get()) Event::SetActive(&label->Owner(), isActive);
}

void MissionListPageItem::OnClickReceive() {
    eng::Log::Info(fmt::format("OnClickReceive:  {}_{}", MissionType(), MissionId()));
    // Only opens the confirmation; the reward is requested from there, not from the row.
    if (MissionPanelManager* panel = _missionPanenManager.Get())
        panel->ShowConfirmDialog(MissionId());
}

void MissionListPageItem::OnClickHint() {
    // The condition value is passed as the recipe key, the same reading the special-mission dialog
    // uses for recipe missions.
    if (MissionPanelManager* panel = _missionPanenManager.Get(); panel && _masterMissionData)
        panel->SetRecipeHint(_masterMissionData->ConditionValue());
}

void MissionListPageItem::Update() {
    // The countdown is the only text that depends on the clock, so the others are left to InitView
    // and UpdateView.
    SetTimeLimit();
}

// --- A page ---

void MissionListPage::InitView(MissionPanelManager* root, eng::GameObject* rowTemplate) {
    _missionPanenManager = root;
    _rows.SetTemplate(rowTemplate);
    // Rows are placed under the page's own object, so switching the page off in OnValueChanged
    // takes them along.
    _rows.SetParent(&Owner());
    _rows.SetMode(ui::CellMode::Pool);
    _rows.SetNames(ui::CellNames("Row", 2));
    _rows.SetGrid({1, {0.f, kRowPitch}, {0.f, 0.f}});
}

void MissionListPage::SetMissions(const std::vector<MasterMission>& missions) {
    MissionPanelManager* panel = _missionPanenManager.Get();
    // Rows follow the order of the list, and each keeps its own copy of the master, so the
    // caller's list may be discarded afterwards. Without a panel the rows are left unfilled,
    // because their InitView needs one.
    _rows.Rebuild(static_cast<int>(missions.size()), [&](MissionListPageItem& row, int i) {
        if (panel) row.InitView(panel, missions[static_cast<size_t>(i)]);
    });
}

// Counts rewards ready to be taken: of five active rows with three cleared and one of those
// received, the result is 2.
int MissionListPage::GetMissionClearCount() const {
    int count = 0;
    for (int i = 0; i < _rows.Size(); ++i)
        if (const MissionListPageItem* row = _rows.At(i);
            row && row->Owner().ActiveSelf() && row->MissionClearFlg() && !row->MissionReceiveFlg())
            ++count;
    return count;
}

// One row without a server record is enough for false, since it counts as not received. A page
// without rows gives true.
bool MissionListPage::IsReceivedAllReward() const {
    for (int i = 0; i < _rows.Size(); ++i)
        if (const MissionListPageItem* row = _rows.At(i); row && !row->MissionReceiveFlg())
            return false;
    return true;
}

bool MissionListPage::IsNeedScroll() const {
    int open = 0;
    for (int i = 0; i < _rows.Size(); ++i)
        if (const MissionListPageItem* row = _rows.At(i);
            row && (!row->HasServerData() || !row->MissionReceiveFlg()))
            ++open;
    // Rows without a record count as open too. Three open rows give false and the fourth gives
    // true.
    return open >= NeedScrollNum;
}

void MissionListPage::OnValueChanged(bool on) {
    Owner().SetActive(on);
    // Only the page being switched on informs the panel, and it does so after it is active; the
    // page being switched off stays silent.
    if (on)
        if (MissionPanelManager* panel = _missionPanenManager.Get()) panel->TabChangeUpdate(true);
}

// Searches the rows in order and returns the first match, or null if the mission has no row. A row
// not yet filled reports id 0.
MissionListPageItem* MissionListPage::RowOf(int missionId) const {
    for (int i = 0; i < _rows.Size(); ++i)
        if (MissionListPageItem* row = _rows.At(i); row && row->MissionId() == missionId)
            return row;
    return nullptr;
}

}  // namespace Qel

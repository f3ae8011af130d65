// One tab's page of the mission panel and its rows: a pool of rows refilled from the first
// when the tab is rebuilt (the surplus hidden and dropped from the page's list), each row
// showing the mission text with its placeholders filled, the progress against the target,
// the reward, the time left on the game clock in UTC+9, and the receive or not-achieved mark.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/DateTime.h"
#include "domain/MissionData.h"
#include "engine/Component.h"
#include "engine/PropertyTable.h"
#include "engine/Ref.h"
#include "ui/CellList.h"

namespace eng {
class GameObject;
namespace ui {
class Label;
}
}  // namespace eng

namespace Qel {

class MenuButton;
class MissionPanelManager;

namespace MissionRules {

using Domain::Mission::MasterMission;
using Domain::Mission::MissionData;

enum class MissionType : int { Daily = 1, Monthly = 2, Constancy = 3, Max = 4 };
enum class ConditionType : int {
    TotalLogin = 1,
    Rank = 2,
    Dungeon = 3,
    Enhancement = 4,
    Inheritance = 5,
    Evolution = 6,
    LevelMax = 7,
    HeroBook = 8,
    MonsterBook = 9,
    RankDungeon = 10,
    HeroRarity = 11,
    MonsterRarity = 12,
    Recipe = 13,
    Combo = 14,
    ClearDungeon = 15,
    Produce = 16,
    Score = 17,
    Skill = 18,
    HeroNum = 19,
    DigNum = 20,
    EnhancementNum = 21,
    EvolutionNum = 22,
    AllClear = 23,
};

// The target a row shows: "1" for the conditions met once, else conditionValue1.
std::string GetConditoinValue(const MasterMission& master);
// "0" without server data, "1"/"0" by the clear flag for ClearDungeon, else the server's value.
std::string GetMissionValue(const MasterMission& master, const MissionData* data);
// The master text with its "%...%" pieces filled as the condition says.
std::string GetMissionText(const MasterMission& master, const MissionData* data);
// A row is listed unless received, and a daily one only with a server record.
bool IsListed(const MasterMission& master, const MissionData* data);
// "あと " and the largest part of the time from nowMillis to limitMillis.
std::string TimeLeftText(int64_t limitMillis, int64_t nowMillis);

}  // namespace MissionRules

class MissionListPageItem final : public eng::Component {
public:
    using MasterMission = Domain::Mission::MasterMission;

    void InitView(MissionPanelManager* root, const MasterMission& masterMissionData);
    void UpdateView();
    void SetTimeLimit();
    void SetAchievementNumActive(bool isActive);
    void OnClickReceive();
    void OnClickHint();

    int MissionType() const { return _masterMissionData ? _masterMissionData->MissionType() : 0; }
    int MissionId() const { return _masterMissionData ? _masterMissionData->MissionId() : 0; }
    bool MissionClearFlg() const;
    bool MissionReceiveFlg() const;
    bool HasServerData() const { return Data() != nullptr; }

    // --- Read by tests ---
    eng::GameObject* ReceiveButton() const { return _achievementButtonObject.Get(); }
    eng::GameObject* UnAchievedMark() const { return _unAchievedObject.Get(); }
    eng::ui::Label* ContentLabel() const { return _missionContentLabel.Get(); }
    eng::ui::Label* TimeLimitLabel() const { return _timeLimitLabel.Get(); }
    eng::ui::Label* RewardLabel() const { return _rewardLabel.Get(); }
    eng::ui::Label* ProgressLabel() const { return _achievementNum.Get(); }

    void Update() override;
    static void DescribeProperties(eng::PropertyTable& t);

private:
    const Domain::Mission::MissionData* Data() const;

    eng::Ref<eng::GameObject> _achievementButtonObject, _hintButtonObject, _unAchievedObject;
    eng::Ref<eng::ui::Label> _missionContentLabel, _timeLimitLabel, _rewardLabel, _achievementNum;
    eng::Ref<MenuButton> _achievementButton, _hintButton;
    eng::Ref<MissionPanelManager> _missionPanenManager;
    std::optional<MasterMission> _masterMissionData;
    std::optional<int64_t> _timeLimit;  // Unix milliseconds; none for regular missions
};

class MissionListPage final : public eng::Component {
public:
    using MasterMission = Domain::Mission::MasterMission;
    static constexpr int NeedScrollNum = 4;
    static constexpr float kRowPitch = -150.f;

    void InitView(MissionPanelManager* root, eng::GameObject* rowTemplate);
    void SetMissionType(int missionType) { _missionType = missionType; }
    int GetMissionType() const { return _missionType; }
    // Fills the page with these missions, reusing rows from the first.
    void SetMissions(const std::vector<MasterMission>& missions);
    int GetMissionClearCount() const;
    bool IsReceivedAllReward() const;
    bool IsNeedScroll() const;
    void OnValueChanged(bool on);

    int RowCount() const { return _rows.Size(); }
    MissionListPageItem* Row(int i) const { return _rows.At(i); }
    // The shown row of the mission, if any.
    MissionListPageItem* RowOf(int missionId) const;

private:
    eng::Ref<MissionPanelManager> _missionPanenManager;
    ui::CellList<MissionListPageItem> _rows;
    int _missionType = 0;
};

}  // namespace Qel

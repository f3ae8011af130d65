// The mission panel: the daily, monthly and regular tabs with their badges and pages, the
// receive-all and receive-others buttons of the selected tab, the guard against a second
// receive while one runs, and the dialogs of the rewards; built once the mission list has
// arrived, rebuilt after each reward answer.
#pragma once

#include <map>
#include <vector>

#include "domain/MissionData.h"
#include "domain/MissionTime.h"
#include "engine/Component.h"
#include "engine/PropertyTable.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "ui/CellList.h"

namespace eng {
class GameObject;
namespace ui {
class ScrollView;
class Toggle;
}  // namespace ui
}  // namespace eng

namespace Qel {

class BadgeClass;
class MenuButton;
class Mission;
class MissionConfirmDialog;
class MissionListPage;
class MissionResultDialog;
class MissionResultErrorDialog;
class PuzzleMessage;
class SpecialMissionDialog;

class MissionPanelManager final : public eng::Component {
public:
    using MasterMission = Domain::Mission::MasterMission;
    using MissionReward = Domain::Mission::MissionReward;
    enum class MissionLoadState : int { None = 0, Loading = 1 };
    // The result error dialog's messages.
    enum class ErrorType : int { boxLimit = 0, timeLimit = 1, nothing = 2 };
    static constexpr float kNoScrollDelaySeconds = 0.3f;
    static constexpr float kTabWidth = 230.f;
    static constexpr int kMissionTypeCount = 3;

    void Initialize(Mission* root);
    void SetMissionListPage();
    void SetTabBadges(int missionType);
    int GetNowSelectMissionType() const;
    eng::ui::Toggle* GetMissionToggle(int missionType) const;
    void TabChangeUpdate(bool isScrollViewReset);
    std::vector<MasterMission> GetSpecialMissionList(
        const std::vector<MissionReward>& rewards) const;

    void GetMissionReward(int missionId);
    void OnClickAllGetPresent();
    void OnClickEtcGetPresent();

    void ShowConfirmDialog(int missionId);
    void ShowResultDialog(const std::vector<MissionReward>& rewards);
    void ShowSpecialMissionDialog(const std::vector<MasterMission>& masterMissions,
                                  const std::vector<MissionReward>& rewards);
    void ShowResultErrorDialog(ErrorType errorType);

    void SetMissionText();
    void SetRecipeHint(int recipeId);
    void SetClearMessage(const std::string& text, int faceType);
    PuzzleMessage* AdviceWindow() const;

    Domain::Mission::MissionTime& MissionTime() { return _missionTime; }
    MissionLoadState LoadState() const { return _loadState; }
    void SetLoadState(MissionLoadState state) { _loadState = state; }
    bool IsInitialized() const { return _root.Get() != nullptr; }

    // --- Read by tests ---
    MissionListPage* Page(int missionType) const;
    BadgeClass* Badge(int missionType) const;
    eng::GameObject* CompleteMark() const { return _missionCompleteObject.Get(); }
    eng::ui::ScrollView* ScrollView() const { return _scrollView.Get(); }
    MissionConfirmDialog* ConfirmDialog() const { return _missionConfirmDialog.Get(); }
    MissionResultDialog* ResultDialog() const { return _missionResultDialog.Get(); }
    MissionResultErrorDialog* ResultErrorDialog() const { return _missionResultErrorDialog.Get(); }
    SpecialMissionDialog* SpecialDialog() const { return _specialMissionDialog.Get(); }
    // A dialog of the panel is open.
    bool IsDialogOpen() const;

    void Update() override;
    static void DescribeProperties(eng::PropertyTable& t);

private:
    void CreateScrollAreas();
    void InitTab(eng::GameObject& tab, int index);
    void FillPage(int missionType, bool markRewarded);
    bool CanSend() const;
    // The first cleared, unreceived mission of the selected tab whose reward counts.
    bool AnyReceivable(bool skipBoxRewards) const;
    // Receive all of the selected tab; the others skip the rewards that need box room.
    void ReceiveAll(bool skipBoxRewards);
    eng::Routine DisableScrollLater();

    eng::Ref<eng::GameObject> _tabBar, _tabObject, _scrollViewObject, _scrollGridObject,
        _missionItemObject, _missionCompleteObject;
    eng::Ref<MissionConfirmDialog> _missionConfirmDialog;
    eng::Ref<MissionResultDialog> _missionResultDialog;
    eng::Ref<SpecialMissionDialog> _specialMissionDialog;
    eng::Ref<MissionResultErrorDialog> _missionResultErrorDialog;
    eng::Ref<MenuButton> _allGetButton, _etcGetButton;
    eng::Ref<eng::ui::ScrollView> _scrollView;
    ui::CellList<eng::GameObject> _pageCells, _tabCells;

    eng::Ref<Mission> _root;
    std::map<int, eng::Ref<eng::GameObject>> _tabObjects;
    std::map<int, eng::Ref<eng::ui::Toggle>> _toggles;
    std::map<int, eng::Ref<MissionListPage>> _missionPages;
    std::map<int, eng::Ref<BadgeClass>> _tabBadges;
    Domain::Mission::MissionTime _missionTime;
    MissionLoadState _loadState = MissionLoadState::None;
    int _scrollCheck = 0;  // the newest tab change's routine is the one that counts
};

}  // namespace Qel

// The monster room's phase machine: an engine component on the room panel, stepped once a
// frame by the host panel. Each frame it runs the handler that the current phase's screen
// registered (the generic phases are its own), cross-fades the screen panels, returns to
// the menu list, holds the box answer with the connect flags that tell the screens to
// download again, runs its own error dialog and reports the screens entered.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/messages/BoxMessages.h"
#include "engine/Component.h"
#include "engine/InputGate.h"
#include "engine/PropertyTable.h"
#include "engine/Ref.h"
#include "monster_room/MaouRoomConnect.h"
#include "monster_room/MaouRoomPhaseTable.h"
#include "monster_room/MaouRoomPhases.h"
#include "monster_room/MaouRoomScreens.h"
#include "monster_room/common/MaouRoomBoxValues.h"
#include "monster_room/presentation/MaouRoomAnimManager.h"
#include "ui/PanelPhases.h"
#include "ui/ScreenServices.h"

namespace eng {
class GameObject;
namespace ui {
class Panel;
}
}  // namespace eng

namespace Qel {
class AnimationProc;
class DialogBoxManager;
class FadeTask;
class MenuInfoManager;
class PuzzleMessage;
}  // namespace Qel

namespace Qel::Room {

class MaouRoomPanelManager;

class MaouRoom final : public eng::Component {
public:
    using BoxDataApiResponse = API::Response::Box::BoxDataApiResponse;
    enum class EndType : int {
        None = 0,
        GotoMainMenu = 1,
        GotoPuzzle = 2,
        GotoMaouRoom = 3,
        GotoGacha = 4,
        End = 5,
    };
    static constexpr const char* kLoadingHold = "monster room loading";
    static constexpr const char* kOwner = "MaouRoom";
    // Screen fades inside the room.
    static constexpr int kScreenFadeMs = 500;
    static constexpr int BoxColumns = MaouRoomBoxValues::BoxColumns;
    static constexpr float BoxItemSize = MaouRoomBoxValues::BoxItemSize;
    static inline int& BoxNum = MaouRoomBoxValues::BoxNum;
    static inline int& BoxLimit = MaouRoomBoxValues::BoxLimit;

    MaouRoom();
    ~MaouRoom() override;

    void Start() override;
    static void DescribeProperties(eng::PropertyTable& t);

    // The room's start: panels, screens and their handlers, flags. Runs once, before
    // Initialize (which calls it when the engine has not started the component yet).
    void StartRoom();
    void Initialize(MaouRoomPanelManager* parent, FadeTask* fade, PuzzleMessage* advice,
                    MenuInfoManager* menuInfo, DialogBoxManager* dialog);

    // --- The phase machine ---
    void SetPhase(MaouRoomPhase phase);
    void SetPhasePush(MaouRoomPhase phase);
    MaouRoomPhase GetPhase() const { return phases_.current; }
    bool CheckPhase(MaouRoomPhase phase) const { return phases_.current == phase; }
    MaouRoomPhase GetPrevPhase() const { return phases_.prev; }
    void SetPrevPhase(MaouRoomPhase phase) { phases_.prev = phase; }
    MaouRoomPhase GetNextPhase() const { return phases_.next; }
    void SetNextPhase(MaouRoomPhase phase) { phases_.next = phase; }
    void SetDecision(bool value) { m_bDecision = value; }
    bool GetDecision() const { return m_bDecision; }
    void _SetTutorialNextPhase(MaouRoomPhase phase) { m_eTutorialNextPhase = phase; }
    MaouRoomPhase _GetTutorialNextPhase() const { return m_eTutorialNextPhase; }
    void SetAchievementNextPhase(MaouRoomPhase phase) { m_eAchievementNextPhase = phase; }
    bool IsStatus() const { return m_bStatus; }
    void SetStatus(bool open) { m_bStatus = open; }
    void Process(float elapsedMs);

    // --- Panels ---
    void SetTargetPanelChangeFade(MaouRoomPhasePanel panel, MaouRoomPhase next);
    void SetTargetPanelFade(MaouRoomPhasePanel panel, MaouRoomPhase next, bool fadein);
    void SetTargetPanelChange(MaouRoomPhasePanel panel);
    void PhasePanelChange(MaouRoomPhasePanel panel);
    void MoveAnime(MaouRoomPhase next);
    void FadeIn(MaouRoomPhase next);
    void FadeOut(MaouRoomPhase next);
    void Close();
    bool CheckFadeAnime() const;
    void InitializeData();
    MaouRoomPhasePanel GetPrevPanel() const { return phases_.panel; }
    void SetPrevPanel(MaouRoomPhasePanel panel) { phases_.panel = panel; }
    eng::ui::Panel* PhasePanel(MaouRoomPhasePanel panel) const;
    eng::ui::Panel* TargetPanel() const { return targetPanel.Get(); }
    eng::ui::Panel* PrevPanel() const { return prevPanel.Get(); }

    // --- Input: the header and footer in the phases that take input ---
    void ButtonUpdate();

    // --- The box answer and the connect flags ---
    void ItemBoxDataDownload();
    // One frame of the box unit's cell work; clears BoxUpdate once the cells exist.
    void UpdateBoxData();
    const std::optional<BoxDataApiResponse>& BoxData() const { return m_pBoxDataList; }
    // The box_data answer; none after a failure, whose error dialog retries.
    void EndApiBoxData(const BoxDataApiResponse* answer);
    // A growth answer's box: patches the held answer and refreshes the cells.
    void ResetItemBoxData(const std::string& count, const std::string& capacity,
                          decltype(BoxDataApiResponse::boxlist) list);
    // Entries a growth request took leave the held answer (the first of each sequence), and
    // its count follows; the cells are left to the screen to refresh.
    void RemoveBoxEntries(const std::vector<std::string>& boxseqs);
    void SetBoxFullBalloon(bool full);
    // A member change's party flag, kept in the held answer so later rebuilds show it.
    void SetBoxPartyFlag(const std::string& boxseq, bool inParty);
    MaouRoomBoxCells* BoxCells() const { return boxCells_.get(); }
    bool FirstLoad() const { return m_bFirstLoad; }
    bool DownloadError() const { return m_bDownloadError; }
    MaouRoomConnect& Connect() { return connect_; }
    bool GetBoxUpdate() const { return connect_.GetBoxUpdate(); }
    void ConnectFlagUpdate();
    // The balloon values of the held answer (none before the first).
    const std::vector<int>& BalloonList() const { return m_pBalloonList; }
    // A screen that showed what a balloon counted (BalloonType's index) clears it; the menu
    // shows it cleared on the return.
    void ClearBalloon(int index);
    // A growth answer's marks, in BalloonType order from the first; the others keep theirs.
    void UpdateBalloon(const std::vector<int>& values);
    void UpdateShortCircleLoading();

    // --- The growth result presentation (composition, evolution, skill inheritance) ---
    enum class DirectPhase : int {
        None = 0,
        StartMessage = 1,
        Update = 2,
        EndWait = 3,
        FadeOut = 4,
        End = 5,
    };
    // What a growth screen's set-up gives the presentation once it has filled the record and
    // the materials: the player's type and the name the opening line carries.
    struct DirectStart {
        MaouRoomAnimType type = MaouRoomAnimType::Mix;
        std::string targetName;
    };
    // One growth screen's presentation: its set-up, presentation and result phases, the
    // screen's own phase and panel it comes back to, and its own steps.
    struct DirectFlow {
        MaouRoomPhase init, play, result, screen;
        MaouRoomPhasePanel panel;
        bool stopsBoxScroll = false;
        // Fills MonsterAnimInfo() and MonsterAnimResInfoList().
        std::function<DirectStart()> setUp;
        // The screen shows itself again after the presentation.
        std::function<void()> reset;
    };
    // Registers the three phases of one presentation under the screen's name.
    void RegisterDirect(MaouRoomPhaseTable& table, const std::string& owner, DirectFlow flow);
    DirectPhase GetDirectPhase() const { return m_eDirect; }
    void SetDirectPhase(DirectPhase phase) { m_eDirect = phase; }
    MaouRoomMonsterAnimInfo& MonsterAnimInfo() { return m_MonsterAnimInfo; }
    // Always five materials, one a slot; kind 0 is an empty slot.
    std::vector<MonsterAnimResInfo>& MonsterAnimResInfoList() { return m_pMonsterAnimResInfoList; }
    void DirectStartMessage(const std::string& targetName);
    void UpdateDirect(float elapsedMs);

    // --- Errors, reports and exits ---
    void SetErrorDialog(const std::string& code);
    void SendChangeScene(MaouRoomPhase next);
    void SetEndType(EndType type) { endType = type; }

    // --- The status sheet's entry ---
    // The entry the sheet shows next, by box sequence as text (never through an integer).
    void SetStatusObjects(const std::string& boxseq, int partyIndex) {
        m_sStatusBoxSeq = boxseq;
        m_iStatusPartyIndex = partyIndex;
        if (statusContent_) statusContent_(boxseq, partyIndex);
    }
    // The status screen fills its sheet from the choice above.
    void SetStatusContent(std::function<void(const std::string&, int)> content) {
        statusContent_ = std::move(content);
    }
    const std::string& StatusBoxSeq() const { return m_sStatusBoxSeq; }
    std::string BoxSeqAt(int index) const { return boxCells_ ? boxCells_->GetBoxSeq(index) : ""; }
    int StatusPartyIndex() const { return m_iStatusPartyIndex; }
    // The index of the entry whose sheet a long press opened, -1 otherwise.
    int GetListNum() const { return m_iListNum; }
    void SetListNum(int index) { m_iListNum = index; }
    // Box and party scrolling off, decision cleared, the status sheet's phase.
    void EditStatusOpen();
    // A sheet opened from a material list returns through that list's status-back phase and
    // keeps the entry's index (num); from anywhere else no index is kept.
    void UpdateStatusBackPhase(int num);

    // The star row of the growth panels (MaouRoomBase::SortStar).
    static void SortStar(int star, const std::vector<eng::GameObject*>& starList);

    // --- Wiring ---
    MaouRoomPanelManager* PanelManager() const { return m_CmrpmParent.Get(); }
    MenuInfoManager* GetMenuInfoManager() const { return m_pMenuInfoManager.Get(); }
    FadeTask* GetFadeTask() const { return m_pFadeTask.Get(); }
    DialogBoxManager* DialogBox() const { return m_pDialogBoxMng.Get(); }
    PuzzleMessage* AdviceWindow() const { return m_pAdviceWindow.Get(); }
    // The home's lessons, filled by the screens that carry them.
    MaouRoomLessons& Lessons() { return lessons_; }
    const MaouRoomLessons& Lessons() const { return lessons_; }
    const MaouRoomPhaseTable& Table() const { return table_; }
    const std::vector<std::unique_ptr<MaouRoomScreen>>& Screens() const { return screens_; }
    // The room's screen of that type, or null.
    template <class T>
    T* FindScreen() const {
        for (const auto& screen : screens_)
            if (auto* found = dynamic_cast<T*>(screen.get())) return found;
        return nullptr;
    }

private:
    void RegisterOwnPhases();
    bool IsAnimeEnd();
    bool IsCloseAnimeEnd();
    void EndFadePhase();
    void ProcessInit();
    void ProcessCloseAnime();
    void ProcessCreate();
    void ProcessTutorial(float elapsedMs);
    void _UpdateErrorDlg();
    void ProcessMaouRoomEnd();
    void ProcessFinish();
    void StartAlpha(float from, float to);
    void BackOnlySound();
    void SetScrollEnabled(bool enabled);
    void UpdateHolds();

    // Layout.
    std::vector<eng::Ref<eng::ui::Panel>> _phasePanels;

    std::vector<eng::Ref<eng::ui::Panel>> PhasePanelList;
    // The room's own cross-fade moves its panels; the phases and the panel in front are here.
    PanelPhases<MaouRoomPhase, MaouRoomPhasePanel> phases_{
        MaouRoomPhase::MoveAnime, MaouRoomPhase::None, MaouRoomPhase::None,
        MaouRoomPhasePanel::MaouRoomPhasePanelEdit};
    MaouRoomPhase tempPhase = MaouRoomPhase::None;
    MaouRoomPhase m_eTutorialNextPhase = MaouRoomPhase::MaouRoomPhaseInit;
    MaouRoomPhase m_eAchievementNextPhase = MaouRoomPhase::None;
    eng::Ref<eng::ui::Panel> targetPanel, prevPanel, nextPanel;
    // The alpha prevPanel had when the running cross-fade began: it fades out from there.
    float prevPanelFrom_ = 1.f;
    eng::Ref<MaouRoomPanelManager> m_CmrpmParent;
    eng::Ref<FadeTask> m_pFadeTask;
    eng::Ref<PuzzleMessage> m_pAdviceWindow;
    eng::Ref<MenuInfoManager> m_pMenuInfoManager;
    eng::Ref<DialogBoxManager> m_pDialogBoxMng;
    std::unique_ptr<AnimationProc> alphaAnim;
    bool m_bDecision = false;
    std::string m_sStatusBoxSeq;
    int m_iStatusPartyIndex = -1;
    int m_iListNum = -1;
    std::function<void(const std::string&, int)> statusContent_;
    bool m_bStatus = false;
    bool started_ = false;

    MaouRoomConnect connect_;
    std::optional<BoxDataApiResponse> m_pBoxDataList;
    std::vector<int> m_pBalloonList;
    bool m_bFirstLoad = false;
    bool m_bDownloadError = false;
    EndType endType = EndType::None;

    MaouRoomPhaseTable table_;
    std::vector<std::unique_ptr<MaouRoomScreen>> screens_;
    std::unique_ptr<MaouRoomBoxCells> boxCells_;
    MaouRoomLessons lessons_;
    DirectPhase m_eDirect = DirectPhase::None;
    MaouRoomMonsterAnimInfo m_MonsterAnimInfo;
    std::vector<MonsterAnimResInfo> m_pMonsterAnimResInfoList =
        std::vector<MonsterAnimResInfo>(MaouRoomAnimManager::ResourceMaxCount);
    eng::InputGate::Hold fadeHold_;
    Screen::TouchHold loadHold_{kLoadingHold, eng::InputGate::kEvents | eng::InputGate::kPolling};
};

}  // namespace Qel::Room

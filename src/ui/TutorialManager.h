// Where the player stands in the guided main tutorial and which one-time sub lessons are
// done, kept for the whole run on one persistent component. It reports progress to the
// server (tutorial_update), binds the advice window the scripted steps talk through, and
// opens and runs the tutorial picture panel for the lessons.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "api/ApiKind.h"
#include "api/ApiRetryInfo.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace eng {
class GameObject;
}

namespace Qel {

namespace API::ResponseParam {
struct LoginUserInfo;
}

class MenuInfoManager;
class PuzzleMessage;
class TutorialPanelManager;
enum class TutorialPanelType : int;

enum class MainTutorialState : int {
    None = 0,
    MaouTalk = 1,
    SelectDungeon01 = 2,
    Puzzle01 = 3,
    SelectDungeon02 = 4,
    Puzzle02 = 5,
    SelectDungeon02after = 6,
    Compose = 7,
    Evolve = 8,
    Dig = 9,
    SelectDungeon03 = 10,
    Puzzle03 = 11,
    SelectDungeon03after = 12,
    RecipeBook = 13,
    SelectDungeon04 = 14,
    Puzzle04 = 15,
    SelectDungeon04after = 16,
    DigUsingRecipe = 17,
    Gacha = 18,
    MainTutorialEnd = 19,
    Max = 20,
};

// The member name ("Puzzle01"), which is also the analytics step id; "" outside the enum.
std::string_view MainTutorialStateName(MainTutorialState state);

enum class TutorialType : int {
    MainTutorial = 0,
    SubMonsterEdit = 1,
    SubMonsterStrongly = 2,
    SubMonsterEvolution = 3,
    SubMonsterInheritance = 4,
    SubBox = 5,
    SubMonsterBook = 6,
    SubHeroBook = 7,
    SubGacha = 8,
    SubShop = 9,
    SubPresentBox = 10,
    SubDarkStageStart = 11,
    SubDarkStageEnd = 12,
    SubDeco = 13,
    SubTutorialComplete = 14,
    Max = 15,
};

class TutorialManager : public eng::Component {
public:
    using Callback = std::function<void()>;
    using ApiKind = API::Controller::ApiKind;
    // How a request leaves; the default is the request entry with the retry history on and a
    // guard that holds while this component lives.
    using ApiSender =
        std::function<bool(ApiKind::No kind, std::string json, API::Controller::ApiCallback cb)>;
    // Where the analytics step event (the stepped state's value) goes; by default the
    // analytics service, when one exists.
    using StepSink = std::function<void(int stepState)>;

    static constexpr const char* kPanelTemplate = "Prefab/UI/Tutorial/TutorialPanel";
    static constexpr const char* kPanelName = "TutorialPanel";

    // Found by type while no live one is cached; null when there is none, with
    // "TutorialManager Instance Error" as an info line of the debug log.
    static TutorialManager* Instance();
    // The main tutorial is over; with no manager (a screen opened on its own) it counts as over.
    static bool MainTutorialOver();
    // The lower layers' query of the main tutorial (CoreHooks.isEndMainTutorial).
    static void InstallHooks();

    // --- Main state ---
    MainTutorialState GetMainState() const { return m_eMainState; }
    MainTutorialState GetMainStateNext() const;
    bool IsEndMainTutorial() const { return m_eMainState == MainTutorialState::MainTutorialEnd; }
    // eState is the state about to be played (the current one + 1).
    bool IsMainStateCheck(MainTutorialState eState) const;
    // Forward only; setting the current state again re-fires the step event.
    void SetMainState(MainTutorialState eState);
    void SetMainStateNext();
    // Bypasses the forward-only rule (debug tools and the skip).
    void UpdateMainState(MainTutorialState eState) { m_eMainState = eState; }

    // --- Sub-tutorial flags (index = type - 1) ---
    void SetSubStateList(std::vector<bool> pStateList) { m_pSubStateList = std::move(pStateList); }
    // Type 0 is ignored; a flag past the server's list grows it.
    void SetSubState(TutorialType eType, bool bFlag);
    // False for type 0 and for a flag past the list.
    bool IsSubState(TutorialType eType) const;
    const std::vector<bool>& SubStateList() const { return m_pSubStateList; }

    // The home data's player status: main state (a value that is not a state is ignored) and
    // the sub flags.
    void ApplyPlayerInfo(const API::ResponseParam::LoginUserInfo& info);

    // --- Progress report ---
    void SendTutorialUpdate(TutorialType eType, Callback saveEndCallBack);
    void SendTutorialUpdate(TutorialType eType, MainTutorialState mainState,
                            Callback saveEndCallBack);
    // Only the answer of the latest send finishes: an older answer arriving after a newer
    // send would otherwise run the newer continuation before its progress is stored.
    void EndApiTutorialUpdate(uint64_t sendSeq, bool answered);
    bool IsEndApiTutorialUpdate() const { return _isEndApiTutorialUpdate; }

    // --- Advice window of the current step ---
    void SetMessageWinodow(PuzzleMessage* pMessage);
    void SetMessageWindowFixed(bool bFlag);
    bool IsShowMessageWindow() const;
    bool ProcessMessage() const;

    // --- Picture panel ---
    // path: the scene object the panel goes under ("UI Root/Camera", "OverUIRoot/Camera").
    void InitTutorialPanel(MenuInfoManager* pMenu, TutorialType eType, TutorialPanelType ePanelType,
                           const std::string& path);
    // True once the panel has closed; a closed lesson panel marks and reports its flag.
    bool ProcessPanelManager(float elapsedTime);
    eng::GameObject* PanelObject() const { return m_pPanelObj.Get(); }
    TutorialType GetTutorialType() const { return m_eTutorialType; }

    // --- Seams ---
    void SetApiSender(ApiSender sender) { sender_ = std::move(sender); }
    void SetStepSink(StepSink sink) { stepSink_ = std::move(sink); }

private:
    void ApplyForward(MainTutorialState eState);
    void CarryToPlayerInfo(MainTutorialState eState);
    TutorialPanelManager* PanelManager() const;

    eng::Ref<eng::GameObject> m_pPanelObj;
    eng::Ref<PuzzleMessage> m_pMessage;
    MainTutorialState m_eMainState = MainTutorialState::None;
    TutorialType m_eTutorialType = TutorialType::MainTutorial;
    std::vector<bool> m_pSubStateList;
    bool _isEndApiTutorialUpdate = false;
    Callback _saveEndCallback;
    uint64_t sendSeq_ = 0;
    bool panelOpen_ = false;
    ApiSender sender_;
    StepSink stepSink_;
};

}  // namespace Qel

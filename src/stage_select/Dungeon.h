// The stage selection's scene root: fetches the land list and opens the world map (or,
// by the entry mode, a stage list at once), leads through a land's dungeons, a dungeon's
// stages and the party choice, asks about a full box, sends the stage start, stores the
// battle's start data and wipes to the battle's introduction; and leaves for the home and
// the other scenes after the screen is covered.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/messages/BoxMessages.h"
#include "api/messages/DungeonMessages.h"
#include "api/messages/StageMessages.h"
#include "core/savedata/GlobalVariable.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "stage_select/StageSelectPanels.h"
#include "ui/SceneRoot.h"
#include "ui/TutorialOperations.h"
#include "ui/TutorialProgressManager.h"
#include "ui/TutorialStepRunner.h"

namespace eng {
class GameObject;
}
namespace eng::ui {
class Label;
class Panel;
class Sprite;
class TextureWidget;
}  // namespace eng::ui

namespace Qel {

class AnimationProc;
class DialogBoxManager;
class FadeTask;
class MenuInfoManager;
class PuzzleMessage;
class WorldMapManager;
class WorldMapItem;
enum class MainTutorialState : int;
// A scoped enum declared without an underlying type uses int, so the full definition must agree.
// That is enough to hold a MenuButtonType by value below.
enum class MenuButtonType;

// A state machine over m_eState: menu input and request callbacks move it, and m_eEndType
// remembers where to go once it reaches FadeOut. The three choice panels are owned through
// unique_ptr, while the dialog, fade, map and label objects are held as Refs, whose Get() can give
// null.
class Dungeon final : public eng::Component {
public:
    enum class State : int {
        None = 0,
        WorldDownload = 1,
        FadeIn = 2,
        WorldMap = 3,
        DungeonDownload = 4,
        DungeonSelect = 5,
        StageSelect = 6,
        EventSelect = 7,
        PartyDownload = 8,
        PartySelect = 9,
        // Held while a stage start is on its way. EndStageStartApiCallback moves on to FadeOut for
        // an answer and back to PartySelect for a failure.
        SendDungeonStart = 10,
        TutorialDarkStage = 11,
        TutorialWait = 12,
        TutorialMaouAdvice = 13,
        TutorialPushFooterMenuButton = 14,
        TutorialWaitSendTutorialProgress = 15,
        // A question is open in the dialog box. UpdateError looks at m_eStateBack to decide what
        // Yes and No lead to.
        Error = 16,
        FadeOut = 17,
        End = 18,
        DebugStageClear = 19,
    };
    // Where the scene leaves to. It is set together with State::FadeOut, turned into a scene by
    // ExitOf in UpdateEnd, and then overwritten with End.
    enum class EndType : int {
        None = 0,
        GotoMainMenu = 1,
        GotoPuzzle = 2,
        GotoMaouRoom = 3,
        GotoDig = 4,
        GotoGacha = 5,
        GotoShop = 6,
        GotoMenu = 7,
        GotoEvent = 8,
        End = 9,
    };
    enum class DarkStageState : int {
        None = 0,
        Init = 1,
        First = 2,
        FadeOut = 3,
        Second = 4,
        ClickFadeIn = 5,
        Third = 6,
        ClickFadeOut = 7,
        End = 8,
    };
    using LandList = API::Response::Dungeon::DungeonLandListApiResponse;
    using DungeonList = API::Response::Dungeon::DungeonListApiResponse;
    using PartyList = API::Response::Box::PartyListApiResponse;
    using StageStart = API::Response::Stage::StageStartApiResponse;

    static constexpr const char* kSceneName = "WorldMapNew";
    // Also a marker: UpdateEnd compares the exit's scene with this name and passes the stored
    // battle start data only when they match, so ExitOf has to give the same text for the battle.
    static constexpr const char* kBattleIntroduction = "Introduction";
    static constexpr int MaxParty = GlobalVariable::MaxParty;
    // In milliseconds, unlike kMusicStopSeconds next to it: 500 here is a fade of half a second,
    // while 1.f there is a full second.
    static constexpr int kSceneFadeMs = 500;
    static constexpr float kMusicStopSeconds = 1.f;
    static constexpr float kMaskShare = 0.6f;
    static constexpr const char* kBoxFullQuestion = "8001";

    Dungeon();
    // m_pBgAnim is a unique_ptr to AnimationProc, which is only forward declared here, so the
    // destructor has to be defined where that type is complete.
    ~Dungeon() override;

    void Awake() override;
    void Update() override;

    // --- Read by tests and tools ---
    State GetState() const { return m_eState; }
    State GetStateBack() const { return m_eStateBack; }
    DarkStageState GetDarkStage() const { return m_eDarkStage; }
    EndType GetEndType() const { return m_eEndType; }
    static std::string_view StateName(State s);
    static std::string_view SceneOf(EndType type);
    // UpdateEnd uses both parts of the result: homeMode is optional and, when present, sets the
    // home entry; an empty scene means that nothing is loaded.
    static Screen::Exit ExitOf(EndType type);
    WorldMapManager* WorldMap() const { return m_pWorldMapMng.Get(); }
    DungeonListPanel* DungeonPanel() const { return m_pDungeonMng.get(); }
    StageListPanel* StagePanel() const { return m_pStageMng.get(); }
    PartyChoicePanel* PartyPanel() const { return m_pPartyMng.get(); }
    DialogBoxManager* MessageBox() const { return m_pDialogBoxMng.Get(); }
    MenuInfoManager* Header() const { return m_pMenuInfoManager.Get(); }
    float WallpaperValue() const;
    eng::ui::TextureWidget* Wallpaper() const { return m_pBgTexture.Get(); }
    eng::ui::Sprite* WallpaperMask() const { return m_pBgMask.Get(); }
    int LandListSends() const { return landListSends_; }
    const std::optional<DungeonList>& DungeonAnswer() const { return _dungeonListApiResponse; }
    // The puzzle id of the analytics report for the current choice.
    std::string PuzzleId() const;

    // --- Request callbacks (tests deliver answers through them too) ---
    void EndDungeonLandListApiCallback(const LandList& answer);
    void EndApiDungeonList(const DungeonList& answer);
    void EndPartyListApiCallback(const PartyList& answer);
    // A null answer reports a failed request, hence the pointer where the other callbacks take a
    // reference. The send number is compared in the lambdas of _SendDungeonStart, so a direct call
    // skips that check and is held back only by started_ and the state.
    void EndStageStartApiCallback(const StageStart* answer);

private:
    void _Initialize();
    void _DownloadWorldMapData();
    eng::Routine WaitDungeonLandListApiC();
    void MoveStageSelect(int landID, const std::string& dataKind);
    void MoveWorldMapSelect();
    void _DownloadDungeonData(int landID, bool darkStage, const std::string& dataKind);
    void _DownloadPartyData();
    void _SendDungeonStart();
    void UpdateFadeIn();
    bool UpdateWorldMap(float ms);
    void UpdateDungeonSelect(float ms);
    bool UpdateStageSelect();
    bool UpdatePartySelect();
    // Returns true while the question is still open and false once an answer has been acted on.
    bool UpdateError();
    void UpdateMenuFotter();
    void UpdateEnd();
    void OpenStageList();
    static bool HasOpenDungeon(const DungeonList& answer);
    void ShowBoxFullQuestion(State back);
    // front may be null: the footer passes null from states other than the dungeon, stage and
    // party choice.
    void BackToWorldMap(StageSelectPanel* front);
    // Only begins the exit; the scene changes later, in UpdateEnd. A home entry that the target
    // needs is set before this call.
    void Leave(EndType type, bool stopMusic);
    void ProcessWallpaper(float ms);
    void WallpaperFade(float from, float to);
    void ApplyWallpaper(float value);
    bool IsDailyTile() const;
    void ResetSelection();
    MenuButtonType SelectedButton() const;

    // --- The main tutorial's scripted steps (DungeonTutorial.cpp) ---
    bool NextTutorialProgress();
    void StartTutorialTable(MainTutorialState table);
    void ChooseTutorialOnFadeIn();
    void ChooseTutorialOnEntryPath();
    void UpdateTutorialProgress();
    bool RunTutorialOperation(const TutorialProgressData& operation);
    // Shows a guide step's own advice line (text id; 0 keeps the one shown).
    void SayStepLine(int textId);
    bool _stepLineShown = false;
    void UpdateTutorialWait(float ms);
    void UpdateTutorialMaouAdvice();
    void UpdateTutorialPushFooterMenuButton();
    void UpdateTutorialWaitSendTutorialProgress();
    std::function<void()> TutorialStepAction();
    // The dark-stage tutorial: due once the dark dungeons show, run once.
    bool IsDarkStageTutorialDue() const;
    void SetTutorialDarkStage();
    bool CheckTutorialDarkStage(bool isAnimCheck);
    void MoveTutorialDarkStage();
    void UpdateTutorialDarkStage();
    void BeginDarkStageMessage(int textId);

    State m_eState = State::None;
    // Tells UpdateError where the question came from: PartySelect has its own pair of outcomes,
    // and other values share a second pair.
    State m_eStateBack = State::None;
    State beforeState_ = State::None;
    EndType m_eEndType = EndType::None;
    eng::Ref<FadeTask> m_pFadeTask;
    eng::Ref<PuzzleMessage> m_pAdviceWindow;
    eng::Ref<MenuInfoManager> m_pMenuInfoManager;
    eng::Ref<DialogBoxManager> m_pDialogBoxMng;
    eng::Ref<WorldMapManager> m_pWorldMapMng;
    std::unique_ptr<DungeonListPanel> m_pDungeonMng;
    std::unique_ptr<StageListPanel> m_pStageMng;
    std::unique_ptr<PartyChoicePanel> m_pPartyMng;
    eng::Ref<eng::ui::Label> m_pStageNameLabel;
    eng::Ref<eng::ui::Panel> m_pBgPanel;
    eng::Ref<eng::ui::TextureWidget> m_pBgTexture;
    eng::Ref<eng::ui::Sprite> m_pBgMask;
    std::unique_ptr<AnimationProc> m_pBgAnim;
    std::optional<LandList> _dungeonLandListApiResponse;
    std::optional<DungeonList> _dungeonListApiResponse;
    // Indexed with the zero-based party index from GlobalVariable. EndStageStartApiCallback hands
    // on a span into this data, so it must stay unchanged until SetStageStartData returns.
    std::optional<PartyList> _partyListApiResponse;
    // Each stage start sent; an answer counts only for the newest one, once.
    int startSends_ = 0;
    // Set by the first accepted answer, after which further answers, late retries included, do
    // nothing but hide the wait sprite.
    bool started_ = false;
    int landListSends_ = 0;
    bool detoured_ = false;
    TutorialStepRunner _tutorialProgressDatas;
    State _tutorialBackupStat = State::None;
    float _tutorialElapsedTime = 0.f;
    Screen::TutorialOperations tutorialOps_;
    MenuButtonType _footerMenuButtonType{};
    DarkStageState m_eDarkStage = DarkStageState::None;
    bool m_bTutorialDarkStage = false;
};

}  // namespace Qel

// The lottery scene's root: fades the screen in, opens the lottery panels once the list has
// arrived, routes the footer to the other scenes, runs the main tutorial's lottery steps and
// leaves through one exit table once the screen is covered.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "api/messages/ShopMessages.h"
#include "core/savedata/GlobalVariable.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/SceneRoot.h"
#include "ui/TutorialOperations.h"
#include "ui/TutorialProgressManager.h"
#include "ui/TutorialStepRunner.h"

namespace Qel {

class AnimationProc;
class DialogBoxManager;
class GachaPanelManager;
class MenuInfoManager;
class PuzzleMessage;
enum class MenuButtonType;
enum class SE_PUZZLE;

class Gacha final : public eng::Component {
public:
    enum class State : int {
        None = 0,
        Download = 1,
        Loading = 2,
        FadeIn = 3,
        Waiting = 4,
        MenuFadeOut = 5,
        MenuFadeIn = 6,
        Error = 7,
        FadeOut = 8,
        End = 9,
    };
    enum class EndType : int {
        None = 0,
        GotoMainMenu = 1,
        GotoPuzzle = 2,
        GotoMaouRoom = 3,
        GotoDig = 4,
        GotoShop = 5,
        GotoMenu = 6,
        GotoPresent = 7,
        End = 8,
    };
    enum class PanelType : int { Gacha = 0, Shop = 1 };

    // Where a way out leads (the row of the lottery's exit table).
    using Exit = Screen::Exit;
    static Exit ExitOf(EndType type);

    static constexpr const char* kSceneName = "Gacha";
    static constexpr int kSceneFadeMs = 500;
    static constexpr float kMusicStopSeconds = 1.f;

    Gacha();
    ~Gacha() override;

    void Awake() override;
    void Update() override;

    // --- The ways out, called by the panels ---
    void FadeOut(EndType type, DispMenuMode mode, bool isPlaySeOk);
    void FadeOutToMainMenu(bool isPlaySeOk);
    void FadeOutToMaouroom();
    void FadeOutToDig();
    void FadeOutToShop(ShopMenuType page);
    void FadeOutToDungeon();
    void FadeOutToPresent();
    void FadeOutToMainMenuWithTutorialNext(bool isPlaySeOk);
    void ChangeStateMenuFadeIn(PanelType type);
    void ChangeStateMenuFadeOut(PanelType type);
    // The list request failed: its error dialog is up, the page waits for it to close.
    void ChangeStateError();
    void UpdateBoxSort();

    // --- Read by tests ---
    State GetState() const { return _state; }
    EndType GetEndType() const { return _endType; }
    ShopMenuType GetShopMenuType() const { return _shopMenuType; }
    GachaPanelManager* Panels() const { return _panelManager.Get(); }
    MenuInfoManager* Header() const { return _menuInfoManager.Get(); }
    float PageFadeValue() const;
    // One tutorial operation (tests run them one by one); false when it ends the frame's
    // handling, advanced when it started the next step.
    bool RunTutorialOperation(const TutorialProgressData& op, bool& advanced);

private:
    void Initialize();
    void UpdateLoading();
    void OpenPanels();
    void UpdateMenuFade(float ms);
    void UpdateError();
    void UpdateWaiting(float ms);
    void UpdateFooter();
    void UpdateEnd();
    void StartLeaving(EndType type, SE_PUZZLE se);
    void ResetSelection();
    bool TutorialEnded() const;

    // --- The main tutorial's lottery steps (GachaTutorial.cpp) ---
    void LoadTutorialSteps();
    void NextTutorialStep();
    void UpdateTutorial(float ms);

    bool detoured_ = false;
    State _state = State::None;
    PanelType _currentPanelType = PanelType::Gacha;
    PanelType _nextPanelType = PanelType::Gacha;
    EndType _endType = EndType::None;
    ShopMenuType _shopMenuType = ShopMenuType::None;
    int boxSortOrder_ = 0;
    int boxSortType_ = 0;
    Screen::SceneRoot root_;
    eng::Ref<PuzzleMessage> _adviceWindow;
    eng::Ref<MenuInfoManager> _menuInfoManager;
    eng::Ref<DialogBoxManager> _dialogBoxManager;
    eng::Ref<GachaPanelManager> _panelManager;
    std::unique_ptr<AnimationProc> _pageFade;
    bool pageFadeStarted_ = false;

    bool _isSendingTutorialProgress = false;
    TutorialStepRunner _tutorialProgressDatas;
    Screen::TutorialOperations tutorialOps_;
};

}  // namespace Qel

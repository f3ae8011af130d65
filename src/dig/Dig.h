// The dig scene's root: fetches the dig shop's item data, opens the dig page (the slots and
// their dialogs) and fades it in, routes the footer to the other scenes, plays the main
// tutorial's dig steps, and leaves for the next scene once the screen is covered.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "api/messages/ShopMessages.h"
#include "core/savedata/GlobalVariable.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/SceneRoot.h"
#include "ui/ScreenServices.h"
#include "ui/TutorialOperations.h"
#include "ui/TutorialProgressManager.h"
#include "ui/TutorialStepRunner.h"

namespace eng {
class GameObject;
}

namespace Qel {

class AnimationProc;
class DialogBoxManager;
class DigPanelManager;
class MenuInfoManager;
class PuzzleMessage;
enum class MenuButtonType;

class Dig final : public eng::Component {
public:
    enum class State : int {
        None = 0,
        Download = 1,
        ShopInfoLoading = 2,
        Loading = 3,
        FadeIn = 4,
        Waiting = 5,
        MenuFadeOut = 6,
        MenuFadeIn = 7,
        Error = 8,
        FadeOut = 9,
        End = 10,
    };
    enum class PanelType : int { Dig = 0, Shop = 1 };
    enum class EndType : int {
        None = 0,
        GotoMainMenu = 1,
        GotoPuzzle = 2,
        GotoMaouRoom = 3,
        GotoGacha = 4,
        GotoShop = 5,
        GotoMenu = 6,
        GotoPresent = 7,
        End = 8,
    };
    using ShopData = API::Response::Shop::ShopDataApiResponse;
    // What one tutorial operation did: still waiting, done, or not one of this scene's
    // (passed over); the step's next operation runs after either of the last two.
    enum class TutorialStep { Stay, Advance, Skip };

    static constexpr const char* kSceneName = "Dig";
    static constexpr int kSceneFadeMs = 500;
    static constexpr float kMusicStopSeconds = 1.f;
    static constexpr const char* kMusic = "26_MaouRoom";

    Dig();
    ~Dig() override;

    void Awake() override;
    void Update() override;

    // --- Called by the dig page and its dialogs ---
    void FadeOutToShop(ShopMenuType page);
    void FadeOutToDungeon();
    void FadeOut(EndType type, DispMenuMode mode, bool isPlaySeOk);
    void FadeOutToMainMenu(bool isPlaySeOk) {
        FadeOut(EndType::GotoMainMenu, DispMenuMode::Mine, isPlaySeOk);
    }
    void FadeOutToMaouroom() { FadeOut(EndType::GotoMaouRoom, DispMenuMode::MaouRoom, true); }
    void FadeOutToGacha() { FadeOut(EndType::GotoGacha, DispMenuMode::Gacha, true); }
    // Saves the system data once when the box sort changed since the last call.
    void UpdateBoxSort();
    // The dig data reply has been applied: the page fades in.
    void SetMenuFadeIn(PanelType next);
    const std::optional<ShopData>& ShopDataResponse() const { return _shopDataApiResponse; }

    // --- Read by tests ---
    State GetState() const { return _state; }
    EndType GetEndType() const { return _endType; }
    ShopMenuType GetShopMenuType() const { return _shopMenuType; }
    static std::string_view SceneOf(EndType type);
    DigPanelManager* Page() const { return _digPanelManager.Get(); }
    MenuInfoManager* Header() const { return _menuInfoManager.Get(); }
    DialogBoxManager* MessageBox() const { return _dialogBoxManager.Get(); }
    int BoxSortSaves() const { return boxSortSaves_; }
    bool FooterHeld() const { return footerHold_.Held(); }

    // The shop data reply (tests deliver answers through it too).
    void EndApiShopData(const ShopData& answer);
    // The main tutorial's loaded step, or null.
    const TutorialStepRunner::Operations* TutorialOperations() const {
        return _tutorialProgressDatas.Current();
    }

private:
    void Initialize();
    void UpdateLoading();
    void UpdateMenuFadeIn();
    void UpdateWaiting(float ms);
    void UpdateFooter();
    void UpdateEnd();
    void Leave(EndType type);
    MenuButtonType SelectedButton() const;
    void ResetSelection();
    bool TutorialEnded() const;

    // --- The main tutorial's dig steps (DigTutorial.cpp) ---
    void LoadTutorialProgress();
    void NextTutorialProgress();
    void UpdateTutorial(float ms);
    TutorialStep RunTutorialOperation(const TutorialProgressData& op);

    State _state = State::None;
    PanelType _currentPanelType = PanelType::Dig;
    PanelType _nextPanelType = PanelType::Dig;
    EndType _endType = EndType::None;
    ShopMenuType _shopMenuType = ShopMenuType::None;
    eng::Ref<PuzzleMessage> _adviceWindow;
    eng::Ref<MenuInfoManager> _menuInfoManager;
    eng::Ref<DialogBoxManager> _dialogBoxManager;
    eng::Ref<DigPanelManager> _digPanelManager;
    std::unique_ptr<AnimationProc> _pageFade;
    std::optional<ShopData> _shopDataApiResponse;
    Screen::SceneRoot root_;
    int _boxSortOrder = 0;
    int _boxSortType = 0;
    int boxSortSaves_ = 0;
    bool detoured_ = false;
    // The footer stays dead through the fades: one hold of the menu buttons' channel.
    Screen::TouchHold footerHold_{"dig scene fade", eng::InputGate::kMenuButtons};

    // Tutorial.
    TutorialStepRunner _tutorialProgressDatas;
    size_t _tutorialIndex = 0;
    bool _tutorialHomeSent = false;
    Screen::TutorialOperations tutorialOps_;
};

}  // namespace Qel

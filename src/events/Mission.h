// The mission scene's root: asks the mission list, builds the panel over the blurred mine
// map, sends the three receive kinds and applies their answers (the error note, the special
// missions, the reward list, the recipe releases over it), tells the demon lord's greetings,
// hints and clear texts, and leaves through the footer and one exit table once the screen
// is covered.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "api/messages/MissionMessages.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/SceneRoot.h"
#include "ui/ScreenServices.h"

namespace Qel {

namespace Ui::Dialog {
class RecipeReleaseDialog;
}
class AnimationProc;
class DialogBoxManager;
class FadeTask;
class MenuInfoManager;
class MinePanelManager;
class MissionPanelManager;
class PuzzleMessage;
enum class DispMenuMode : int;

class Mission final : public eng::Component {
public:
    enum class State : int {
        None = 0,
        Download = 1,
        MissionLoading = 2,
        MissionGetLoading = 3,
        Lording = 4,
        Waiting = 5,
        MenuFadeIn = 6,
        MenuFadeOut = 7,
        FadeIn = 8,
        FadeOut = 9,
        RecipeReleaseWait = 10,
        Error = 11,
        End = 12,
    };
    enum class EndType : int {
        None = 0,
        GotoMainMenu = 1,
        GotoPuzzle = 2,
        GotoMaouRoom = 3,
        GotoDig = 4,
        GotoGacha = 5,
        GotoShop = 6,
        GotoMenu = 7,
        GotoPresent = 8,
        End = 9,
    };
    using MissionDataAnswer = API::Response::MissionDataResponse;
    using MissionGetAnswer = API::Response::MissionGetElseallResponse;
    static constexpr const char* kSceneName = "Mission";
    static constexpr int kSceneFadeMs = 500;

    Mission();
    ~Mission() override;

    void Awake() override;
    void Update() override;

    // --- Called by the panel and the dialogs ---
    PuzzleMessage* AdviceWindow() const { return _adviceWindowMessage.Get(); }
    void MissionGetLoading(int missionId);
    void MissionGetAllLoading(int missionType);
    void MissionGetElseAllLoading(int missionType);
    void SetMissionText();
    void SetRecipeHint(int recipeId);
    void SetClearMessage(const std::string& text, int faceType);
    void FadeOut(EndType endType, DispMenuMode dispMenuMode, bool isPlaySeOk);
    void FadeOutToDungeon();
    void FadeOutToShop(int shopMenuType);

    // --- Request callbacks (null: the request failed) ---
    void EndApiMissionData(const MissionDataAnswer* answer);
    void EndApiMissionGet(const MissionGetAnswer* answer);

    // --- Read by tests ---
    State GetState() const { return _state; }
    EndType GetEndType() const { return _endType; }
    static std::string_view SceneOf(EndType type);
    MissionPanelManager* Panel() const { return _missionPanelManager.Get(); }
    MenuInfoManager* Header() const { return _menuInfoManager.Get(); }
    Ui::Dialog::RecipeReleaseDialog* RecipeDialog() const { return _recipeReleaseDialog.Get(); }
    bool TouchHeld() const { return _touchHold.Held(); }

    static void DescribeProperties(eng::PropertyTable& t);

private:
    void Start0();
    void UpdateWaiting(float ms);
    void UpdateMenuFade(float ms);
    void UpdateEnd();
    // The steps every exit shares around its own (before runs after the sound).
    void Leave(EndType endType, bool isPlaySeOk, const std::function<void()>& before);
    void SendGet(int kind, int value);
    void BeginAdvice(const std::string& text, int faceType, bool fix);

    eng::Ref<MissionPanelManager> _missionPanelManager;
    eng::Ref<PuzzleMessage> _adviceWindowMessage;
    eng::Ref<MenuInfoManager> _menuInfoManager;
    eng::Ref<MinePanelManager> _minePanelManager;
    eng::Ref<DialogBoxManager> _dialogBoxManager;
    eng::Ref<eng::GameObject> _recipeReleaseDialogTemplate;
    State _state = State::None;
    EndType _endType = EndType::None;
    int _shopMenuType = 0;
    eng::Ref<FadeTask> _fadeTask;
    Screen::SceneRoot root_;
    std::unique_ptr<AnimationProc> _fadeAnimationProc;
    eng::Ref<Ui::Dialog::RecipeReleaseDialog> _recipeReleaseDialog;
    Screen::TouchHold _touchHold{"mission requests"};
    bool detoured_ = false;
};

}  // namespace Qel

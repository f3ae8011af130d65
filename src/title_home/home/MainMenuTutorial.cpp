// The home's part of the main tutorial: which script a visit plays (the next state's, a dig
// or lottery lesson resumed where it was saved, or the introduction's later steps for a
// player who left the tutorial in stage selection or battle), the step runner and the
// operations the home carries out, the monster room's lessons through the room's hooks.
#include <fmt/format.h>

#include <utility>

#include "core/savedata/GlobalVariable.h"
#include "core/scenes/InputManager.h"
#include "engine/Log.h"
#include "engine/Scenes.h"
#include "title_home/home/MainMenu.h"
#include "ui/MenuInfoManager.h"
#include "ui/PuzzleMessage.h"
#include "ui/ScreenServices.h"
#include "ui/TutorialManager.h"
#include "ui/TutorialProgressManager.h"

namespace Qel {

namespace {

using S = MainTutorialState;
using Op = TutorialOperationType;

// Passed to BeginMessage for both the scripted lines and the restart line, so the two kinds of
// talk are set up alike.
constexpr float kAdviceInterval = 30.f;
constexpr int kRestartText = 1225;
// The key handed to the step runner for each step; it has the same text as MainMenu::kSceneName.
const std::string kScene = "MainMenu";

// The room phase a waiting operation of the room's lessons waits for.
struct PhaseWait {
    Op op;
    MaouRoomPhase phase;
};
// RunRoomTutorialOperation searches this table before its switch, so an operation listed here is
// handled as a phase wait and never reaches a case there.
constexpr PhaseWait kPhaseWaits[] = {
    {Op::WaitingComposeBox, MaouRoomPhase::MaouRoomPhaseComposeMonster},
    {Op::WaitinigComposeSelectBase, MaouRoomPhase::MaouRoomPhaseCompose},
    {Op::WaitinigComposeSelectBait, MaouRoomPhase::MaouRoomPhaseComposeItem},
    {Op::WaitingComposeAnimationResult, MaouRoomPhase::MaouRoomPhaseComposeDirectResult},
    {Op::WaitinigEvolveBox, MaouRoomPhase::MaouRoomPhaseEvolveBox},
    {Op::WaitingEvolveSelect, MaouRoomPhase::MaouRoomPhaseEvolve},
    {Op::WaitingEvolveCheck, MaouRoomPhase::MaouRoomPhaseEvolveCheck},
    {Op::WaitingEvolveAnimationResult, MaouRoomPhase::MaouRoomPhaseEvolveDirectResult},
    {Op::WaitingRecipeBook, MaouRoomPhase::MaouRoomPhaseRecipe},
};

// The scene a footer lesson leads to, when it is there to be entered.
bool SceneThere(const char* scene) {
    // A registered scene passes silently. A false answer makes the callers skip the menu change,
    // so the script continues here instead of heading for a scene that cannot be entered.
    if (eng::Scenes::IsRegistered(scene)) return true;
    eng::Log::Warning(fmt::format("MainMenu: no scene \"{}\" yet; the lesson moves on", scene));
    return false;
}

}  // namespace

// Operations call this when they are complete. It replaces the runner's current list, so pointers
// or references into the old list must not be used afterwards.
void MainMenu::NextTutorialProgress() {
    _tutorialProgressDatas.Next(kScene);
}

// Loads the steps of the state that follows the current one and starts the first of them. With no
// manager, or with no state left, the runner keeps what it has.
void MainMenu::TutorialNextProgressInit() {
    TutorialManager* tutorial = TutorialManager::Instance();
    const S next = tutorial ? tutorial->GetMainStateNext() : S::None;
    if (next == S::None) return;
    TutorialProgressManager::Instance().Initialize(next);
    NextTutorialProgress();
}

// Returns true only when a menu change was really started. False covers both a state without a
// scene of its own and a scene that is not registered, and the caller then plays the lesson from
// here.
bool MainMenu::TutorialChangeMenu(MainTutorialState nextMainState) {
    switch (nextMainState) {
        case S::Dig:
        case S::DigUsingRecipe:
            if (!SceneThere("Dig")) return false;
            _ChangeMenu(MenuType::Dig);
            return true;
        case S::Gacha:
            if (!SceneThere("Gacha")) return false;
            _ChangeMenu(MenuType::Gacha);
            return true;
        default:
            return false;
    }
}

// Chooses the script for this visit from the next main state. The result is true only when a saved
// dig or lottery lesson is being resumed through a menu change; in the other cases the home stays
// open, with a script started if there is a tutorial manager.
bool MainMenu::TutorialStateCheckAndInitialize() {
    TutorialManager* tutorial = TutorialManager::Instance();
    if (!tutorial) return false;
    const S next = tutorial->GetMainStateNext();
    eng::Log::Info(fmt::format("*** nextMainState = {}", static_cast<int>(next)));
    TutorialProgressManager& steps = TutorialProgressManager::Instance();
    switch (next) {
        // These lessons start in the home from their first step, whatever progress was saved.
        case S::MaouTalk:
        case S::Compose:
        case S::Evolve:
        case S::SelectDungeon03:
        case S::RecipeBook:
        case S::SelectDungeon04:
        case S::MainTutorialEnd:
            steps.Initialize(next);
            NextTutorialProgress();
            return false;
        case S::Dig:
        case S::DigUsingRecipe:
        case S::Gacha: {
            steps.Initialize(next);
            // One saved number holds both a state and a step, and the step counts only if its
            // state is the one due now. With Gacha due, a saved Gacha step 3 resumes at 3, while a
            // saved Dig step 3, or a Gacha step 0, starts the lottery lesson from the beginning.
            const int saved = TutorialProgressManager::LoadTutorialProgress();
            const int savedState = TutorialProgressManager::GetSavedTutorialState(saved);
            const int savedStep = TutorialProgressManager::GetSavedTutorialProgress(saved);
            eng::Log::Info(fmt::format("*** Tutorial : ロード時のstate = {} progress = {}",
                                       savedState, savedStep));
            // The lesson goes on in its own scene from the step that was saved.
            if (savedState == static_cast<int>(next) && savedStep > 0 && TutorialChangeMenu(next)) {
                // Initialize has already put the script at its start, so the saved step must be
                // set after it and before the runner fetches the step.
                steps.SetProgress(savedStep);
                NextTutorialProgress();
                return true;
            }
            NextTutorialProgress();
            return false;
        }
        default:
            break;
    }
    // Left in stage selection or battle: the introduction's later steps lead back there.
    eng::Log::Info(fmt::format("&&& 再開前のnextMainState = {}", static_cast<int>(next)));
    // The interrupted state is the one just before the next state, so a next state of value 5
    // gives value 4. A value other than None also tells PushedFooterMenuButton to restore this
    // state on the dungeon button instead of advancing.
    _restartMainTutorialState = static_cast<S>(static_cast<int>(next) - 1);
    if (PuzzleMessage* advice = m_pAdviceWindow.Get()) {
        advice->BeginMessage(Screen::Text(kRestartText), PuzzleMessage::FaceTypeMaou1, true,
                             kAdviceInterval, false);
        advice->Fixed = false;
        // The manager must know the window, because WaitingMaouMessageEnd asks the manager, not
        // the window, whether the message is finished.
        tutorial->SetMessageWinodow(advice);
    }
    // The steps played are those of MaouTalk, not of the interrupted state, and they are entered
    // at step 2 so that the earlier ones are skipped.
    steps.Initialize(S::MaouTalk);
    steps.SetProgress(2);
    NextTutorialProgress();
    return false;
}

// Drives the script once per frame in one of three modes: holding while a progress report is under
// way, running the current list, or counting down a wait after the list was dropped. A frame that
// starts with a list does not touch the countdown.
void MainMenu::UpdateTutorialProgress(float ms) {
    if (_isSendingTutorialProgress) {
        TutorialManager* tutorial = TutorialManager::Instance();
        // A failed report waits behind the error dialog; its retry answers here.
        if (tutorial && !tutorial->IsEndApiTutorialUpdate()) return;
        // Clearing the flag before loading the next state makes this happen once per report;
        // otherwise the script would be initialized again every frame.
        _isSendingTutorialProgress = false;
        TutorialNextProgressInit();
    }
    if (_tutorialProgressDatas.Current()) {
        // By position over the list current at each moment: a completed step replaces it
        // and the run goes on at the next position of the new one.
        for (size_t i = 0; _state == Status::Waiting; ++i) {
            const TutorialStepRunner::Operations* list = _tutorialProgressDatas.Current();
            if (!list || i >= list->size()) break;
            // Taken as a copy because the operation may replace or drop the list it came from
            // while it is still running.
            const TutorialProgressData operation = (*list)[i];
            if (!RunTutorialOperation(operation)) break;
        }
        return;
    }
    // Zero means that no wait is pending, so an idle script stops here.
    if (_isTutorialWaitMillisecond <= 0.f) return;
    _isTutorialWaitMillisecond -= ms;
    // The wait ends on the first frame that uses it up: 500 ms at 16 ms a frame takes 32 frames.
    // Resetting to exactly zero discards the overshoot and keeps the wait from firing twice.
    if (_isTutorialWaitMillisecond <= 0.f) {
        _isTutorialWaitMillisecond = 0.f;
        NextTutorialProgress();
    }
}

// Carries out one operation. Completing it means calling NextTutorialProgress; returning true
// without that call leaves the step in place to be tried again next frame, while the other
// operations of the list still run. Only a real wait returns false.
bool MainMenu::RunTutorialOperation(const TutorialProgressData& operation) {
    // A parameter the script leaves out reads as 0, so short parameter lists are valid.
    auto param = [&](size_t i) { return i < operation.Params.size() ? operation.Params[i] : 0; };
    TutorialManager* tutorial = TutorialManager::Instance();
    PuzzleMessage* advice = m_pAdviceWindow.Get();
    MenuInfoManager* info = _menuInfoManager.Get();
    switch (operation.OperationType) {
        case Op::WaitTime:
            // A wait of nothing goes on at once rather than never.
            if (param(0) <= 0) {
                NextTutorialProgress();
                return true;
            }
            _isTutorialWaitMillisecond = static_cast<float>(param(0));
            // Dropping the list is what lets UpdateTutorialProgress reach the countdown on later
            // frames; with a list still current it would return before that.
            _tutorialProgressDatas.Drop();
            return false;
        case Op::BeginMaouMessage:
            // Kept for the later WaitingMaouMessageEnd, which decides by it whether the window
            // stays up or may be closed.
            _tutorialMessageEndDelete = param(2) != 0;
            if (advice) {
                advice->BeginMessage(Screen::Text(param(0)), param(1), true, kAdviceInterval,
                                     false);
                advice->Fixed = false;
                if (tutorial) tutorial->SetMessageWinodow(advice);
            }
            NextTutorialProgress();
            return true;
        case Op::WaitingMaouMessageEnd: {
            // Still talking, so the step is kept. Without a manager there is nothing to wait for,
            // and the operation completes at once.
            if (tutorial && !tutorial->ProcessMessage()) return true;
            if (!_tutorialMessageEndDelete) {
                // The message was begun with a zero third parameter, so the window is pinned and
                // stays while the script goes on.
                if (advice) advice->Fixed = true;
            } else if (InputManager* input = InputManager::Instance();
                       input && input->IsTouch(TouchState::Ended) && advice) {
                advice->Fixed = false;
                advice->EndMessage();
            }
            NextTutorialProgress();
            return true;
        }
        case Op::MoveMaouMessageWindow:
            if (advice) advice->SetPositionOffset(0.f, static_cast<float>(param(0)));
            NextTutorialProgress();
            return true;
        case Op::SaveProgress:
            if (tutorial)
                TutorialProgressManager::Instance().SaveTutorialProgress(tutorial->GetMainState(),
                                                                         param(0));
            NextTutorialProgress();
            return true;
        case Op::GuideFooterMenuButton:
            // Rearms the latch that PushedFooterMenuButton checks, so the newly guided button can
            // be acted on once.
            _isPushedMenuFooterButton = false;
            if (info) {
                info->ChangeMenuButtonOn(static_cast<MenuButtonType>(param(0)));
                info->SetLessonGlow(static_cast<MenuButtonType>(param(0)), true);
            }
            NextTutorialProgress();
            return true;
        case Op::WaitingPushFooterMenuButton: {
            const MenuButtonType guided = static_cast<MenuButtonType>(param(0));
            // Reading the selection also resets it, so a press on another button is used up here
            // and has no later effect. The test for None keeps a frame without a press from
            // matching a guided value of None.
            const MenuButtonType pushed = TakeFooterButton();
            if (pushed == MenuButtonType::None || pushed != guided) return true;
            if (info) info->ChangeMenuButtonOff(guided);
            NextTutorialProgress();
            return true;
        }
        case Op::PushedFooterMenuButton:
            // This operation does not advance by itself and may stay current for many frames, for
            // example while the home button waits for its report. The latch keeps the sound, the
            // menu change and the report from being repeated in that time.
            if (!_isPushedMenuFooterButton) {
                PushedFooterMenuButton(static_cast<MenuButtonType>(param(0)));
                _isPushedMenuFooterButton = true;
            }
            return true;
        case Op::NextMainMenuProgress:
            // The rest of this frame's run still goes on; the flag takes effect at the top of the
            // next UpdateTutorialProgress, which then holds the script until the report has ended.
            _isSendingTutorialProgress = true;
            if (tutorial) {
                tutorial->SetMainStateNext();
                tutorial->SendTutorialUpdate(TutorialType::MainTutorial, nullptr);
            }
            NextTutorialProgress();
            return true;
        case Op::WaitingMaouRoomMenuList:
            // Operations run only in Waiting, so after the room button has set MenuFadeIn this is
            // reached only once the fade is over.
            if (_state == Status::Waiting) NextTutorialProgress();
            return true;
        default:
            return RunRoomTutorialOperation(operation);
    }
}

// Carries out the monster room's operations through the room's hooks. It returns true on every
// path, so a room operation never cuts the frame's run short; waiting is expressed by not
// advancing.
bool MainMenu::RunRoomTutorialOperation(const TutorialProgressData& operation) {
    const int code = static_cast<int>(operation.OperationType);
    // 141, 142, 145, 146 and 150 to 171; the rest is another scene's, or no operation.
    const bool roomLesson =
        code == 141 || code == 142 || code == 145 || code == 146 || (code >= 150 && code <= 171);
    // An operation outside these ranges, such as 143, is left alone and does not advance the
    // script. A room operation that cannot be served is passed over instead, so the tutorial does
    // not stall on it.
    if (!roomLesson) return true;
    auto param = [&](size_t i) { return i < operation.Params.size() ? operation.Params[i] : 0; };
    MaouRoomPanel* room = m_pMaouRoomPanelManager.get();
    MaouRoomTutorialHooks* hooks = room ? room->Tutorial() : nullptr;
    if (!hooks) {
        eng::Log::Warning(
            fmt::format("MainMenu: no monster room lessons; operation {} passed over", code));
        NextTutorialProgress();
        return true;
    }
    auto passOver = [&] {
        eng::Log::Warning(fmt::format(
            "MainMenu: the monster room has no screen for operation {}; passed over", code));
        NextTutorialProgress();
        return true;
    };
    for (const PhaseWait& wait : kPhaseWaits)
        if (wait.op == operation.OperationType) {
            // A phase the room does not own would never be reached, and waiting for it would hold
            // the script for good. For an owned phase the comparison is exact, so it must be the
            // current one when the operation runs.
            if (!hooks->OwnsPhase(wait.phase)) return passOver();
            if (hooks->Phase() == wait.phase) NextTutorialProgress();
            return true;
        }
    if (!hooks->Serves(code)) return passOver();
    // Advances when the condition holds and otherwise leaves the step to be checked again next
    // frame. Operations that act at once pass true.
    auto done = [this](bool ready) {
        if (ready) NextTutorialProgress();
        return true;
    };
    TutorialManager* tutorial = TutorialManager::Instance();
    switch (operation.OperationType) {
        case Op::SetAllMaouRoomMenuListDisabled:
            room->SetAllMenuButtonDisabled();
            return done(true);
        case Op::GuidMaouRoomMenuList:
            hooks->SetMenuButtonEnabled(param(0), true);
            return done(true);
        case Op::SetAllBoxObjDataDisabled:
            hooks->SetAllBoxDataListDisabled();
            return done(true);
        case Op::GuideBoxObjData:
            hooks->GuideBoxDataList(param(0), param(1));
            return done(true);
        case Op::SetAllComposeSelectBaseDisabled:
            hooks->SetAllComposeSelectBaseDisabled();
            return done(true);
        case Op::GuideComposeSelectBaseBulkAddButton:
            hooks->GuideComposeSelectBulkAddEnabled(true);
            return done(true);
        case Op::GuideComposeStartButton:
            hooks->GuideComposeStartEnabled(true);
            return done(true);
        case Op::SetAllComposeSelectBaitButtonDisabled:
            hooks->SetAllComposeSelectBaitButtonDisabled();
            return done(true);
        case Op::WaitingComposeSelectCheckBaitCount:
            // The count must match exactly: with a parameter of 3, both 2 and 4 checked entries
            // keep the script waiting.
            return done(hooks->GetBoxDataCheckCount() == param(0));
        case Op::GuideComposeSelectBaitDecisionButton:
            hooks->GuideComposeSelectBaitDecisionButton();
            return done(true);
        case Op::SetAllEvolveSelectDisabled:
        case Op::GuideEvolveSelectButton:
            // Both operations share one setter: the guiding one enables the decision button and
            // the other disables it.
            hooks->EvolveSelectSetActiveDecisionButton(operation.OperationType ==
                                                       Op::GuideEvolveSelectButton);
            return done(true);
        case Op::SetAllEvolveCheckDisabled:
        case Op::GuideEvolveCheckStartButton:
            hooks->EvolveCheckSetActiveDecisionButton(operation.OperationType ==
                                                      Op::GuideEvolveCheckStartButton);
            return done(true);
        case Op::WaitingEndEvolveExec:
        case Op::WaitingEndComposeExec: {
            const bool evolve = operation.OperationType == Op::WaitingEndEvolveExec;
            // The report goes out only after the run has ended, and since the step advances right
            // after it, it is sent once. It names Evolve or Compose itself and does not set the
            // sending flag, so the script goes on without waiting for the answer.
            if (!(evolve ? hooks->IsEndEvolutionExec() : hooks->IsEndComposeExec())) return true;
            if (tutorial)
                tutorial->SendTutorialUpdate(TutorialType::MainTutorial,
                                             evolve ? S::Evolve : S::Compose, nullptr);
            return done(true);
        }
        case Op::WaitingRecipeNotCapturedHeroDetail:
            return done(hooks->IsShowRecipeNotCapturedHeroDetail());
        default:
            return true;
    }
}

// Does what the footer button would do in normal play, but in the script's order. Each case
// decides when the script advances: at once for the room, dig and lottery, after the report for
// home, and not here for the dungeon, which leaves the scene.
void MainMenu::PushedFooterMenuButton(MenuButtonType button) {
    TutorialManager* tutorial = TutorialManager::Instance();
    MenuInfoManager* info = _menuInfoManager.Get();
    switch (button) {
        case MenuButtonType::Home:
            Screen::PlaySe(SE_PUZZLE::SE_MENU_OK);
            _ChangeMenu(MenuType::Mine);
            if (m_pMaouRoomPanelManager) m_pMaouRoomPanelManager->CloseMaouRoom();
            _isSendingTutorialProgress = true;
            if (tutorial) {
                tutorial->SetMainStateNext();
                tutorial->SendTutorialUpdate(TutorialType::MainTutorial,
                                             [ref = eng::Ref<MainMenu>(this)] {
                                                 // The answer can arrive after the menu is gone, so
                                                 // the callback holds a reference and checks it
                                                 // instead of capturing the bare pointer. The fade
                                                 // and the next step start only here.
                                                 MainMenu* self = ref.Get();
                                                 if (!self) return;
                                                 self->_state = Status::MenuFadeOut;
                                                 self->NextTutorialProgress();
                                             });
            }
            break;
        case MenuButtonType::Dungeon: {
            Screen::PlaySe(SE_PUZZLE::SE_MENU_OK);
            if (_restartMainTutorialState != S::None) {
                // Back to the interrupted state, whose stage list opens on the next stage.
                if (GlobalVariable* global = GlobalVariable::Instance())
                    global->SetDispDungeonMenuMode(DispDungeonMenuMode::NextStage);
                if (tutorial) tutorial->SetMainState(_restartMainTutorialState);
            } else if (tutorial) {
                // In the normal order the dungeon button itself moves the main state on, before
                // the scene is left.
                tutorial->SetMainStateNext();
            }
            LeaveScene(EndType::GotoPuzzle, true);
            break;
        }
        case MenuButtonType::MaouRoom:
            Screen::PlaySe(SE_PUZZLE::SE_MENU_OK);
            if (info) info->ChangeMenuButtonOff(MenuButtonType::MaouRoom);
            if (m_pMaouRoomPanelManager) {
                _ChangeMenu(MenuType::MaouRoom);
                // Set after _ChangeMenu so that the fade-in is the state that remains, whatever
                // that call left behind. It also ends this frame's run of operations.
                _state = Status::MenuFadeIn;
            } else {
                eng::Log::Warning("MainMenu: no monster room yet; the lesson moves on");
            }
            // Advances with or without a room; when it is absent, the room operations that follow
            // are passed over one by one.
            NextTutorialProgress();
            break;
        case MenuButtonType::Dig:
        case MenuButtonType::Gacha: {
            Screen::PlaySe(SE_PUZZLE::SE_MENU_OK);
            const bool dig = button == MenuButtonType::Dig;
            if (info) info->ChangeMenuButtonOff(button);
            // Unlike TutorialChangeMenu, a missing scene does not change the outcome for the
            // script: only the menu change is skipped and the next step follows either way.
            if (SceneThere(dig ? "Dig" : "Gacha"))
                _ChangeMenu(dig ? MenuType::Dig : MenuType::Gacha);
            NextTutorialProgress();
            break;
        }
        default:
            break;
    }
}

}  // namespace Qel

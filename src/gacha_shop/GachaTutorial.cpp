// The lottery scene's part of the main tutorial: the scripted steps that guide the first
// draw, greying and lighting the footer and the draw buttons, and the end of the tutorial.
#include "core/notifications/AttributionManager.h"
#include "gacha_shop/Gacha.h"
#include "gacha_shop/GachaMain.h"
#include "gacha_shop/GachaPanelManager.h"
#include "ui/MenuInfoManager.h"
#include "ui/PuzzleMessage.h"
#include "ui/ScreenServices.h"
#include "ui/TutorialManager.h"
#include "ui/TutorialPanelManager.h"

namespace Qel {

namespace {
// A parameter the step data does not give reads as 0, so short parameter lists are accepted.
int ParamAt(const TutorialProgressData& op, size_t i) {
    return i < op.Params.size() ? op.Params[i] : 0;
}
}  // namespace

// Loading is the same move as stepping on: the first call takes the scene's first list of steps.
void Gacha::LoadTutorialSteps() {
    _tutorialProgressDatas.Next("Gacha");
}

void Gacha::NextTutorialStep() {
    _tutorialProgressDatas.Next("Gacha");
}

// Runs once a frame with the elapsed milliseconds. A pending progress request comes first, then a
// timed wait between lists, and only then the operations of the current list.
void Gacha::UpdateTutorial(float ms) {
    TutorialManager* tutorial = TutorialManager::Instance();
    if (_isSendingTutorialProgress) {
        // Steps stand still until the server call has ended, so the new state's steps do not start
        // before the progress is stored.
        if (!tutorial || !tutorial->IsEndApiTutorialUpdate()) return;
        _isSendingTutorialProgress = false;
        if (tutorial->GetMainStateNext() != MainTutorialState::None) {
            // The step data has to be set up for the new main state before the next list is taken
            // from it. With None as the next state nothing is loaded.
            TutorialProgressManager::Instance().Initialize(tutorial->GetMainStateNext());
            NextTutorialStep();
        }
    }
    if (!_tutorialProgressDatas.Current()) {
        // With no current list, a wait left by an operation counts down. With waitMs at 500 and
        // frames of 200 ms, the third frame brings it to -100 and takes the next list.
        if (tutorialOps_.waitMs > 0.f) {
            tutorialOps_.waitMs -= ms;
            if (tutorialOps_.waitMs <= 0.f) NextTutorialStep();
        }
        return;
    }
    // By position: a step that starts the next one goes on at the next position of the new
    // list.
    for (size_t pos = 0;; ++pos) {
        const auto* list = _tutorialProgressDatas.Current();
        if (!list || pos >= list->size()) return;
        // Copied, because running the operation can replace the list it came from.
        const TutorialProgressData op = (*list)[pos];
        bool advanced = false;
        if (!RunTutorialOperation(op, advanced)) return;
    }
}

// Returns true to let the pass go on to the following operation in the same frame, and false to
// end the pass until the next frame. An operation that is still waiting may also return true, so
// those after it are run while it waits.
bool Gacha::RunTutorialOperation(const TutorialProgressData& op, bool& advanced) {
    using Op = TutorialOperationType;
    TutorialManager* tutorial = TutorialManager::Instance();
    MenuInfoManager* info = _menuInfoManager.Get();
    GachaPanelManager* panels = _panelManager.Get();
    auto next = [&] {
        NextTutorialStep();
        advanced = true;
    };
    // The window is switched on before the shared runner is handed it below.
    if (op.OperationType == Op::BeginMaouMessage)
        if (PuzzleMessage* advice = _adviceWindow.Get();
            advice && !advice->gameObject()->ActiveSelf())
            advice->gameObject()->SetActive(true);
    using Shared = Screen::TutorialOperations::Result;
    // Operations common to the menu scenes are tried first; only those answered with NotShared
    // reach the switch for this scene.
    switch (tutorialOps_.Run(Screen::TutorialOperations::kMenuScenes, op,
                             {_adviceWindow.Get(), info, &_tutorialProgressDatas})) {
        case Shared::Advance:
            next();
            return true;
        case Shared::Stay:
            return true;
        case Shared::Wait:
            return false;
        case Shared::NotShared:
            break;
    }
    switch (op.OperationType) {
        case Op::WaitingGacha:
            // It waited for a state the scene never has while its steps run: it goes on.
            next();
            return true;
        case Op::PushedFooterMenuButton:
            // The body runs once while the flag is unset and then sets it, so one push cannot
            // advance the steps twice. Just Home as parameter 0 advances; another button is merely
            // marked as dealt with.
            if (!tutorialOps_.footerPushed) {
                if (static_cast<MenuButtonType>(ParamAt(op, 0)) == MenuButtonType::Home) next();
                tutorialOps_.footerPushed = true;
            }
            return true;
        case Op::SetAllGachaDisabled:
            if (panels) panels->SetAllEnableGachaButton(false);
            next();
            return true;
        case Op::GuideGachaButton:
            // Run after SetAllGachaDisabled, this leaves button 0 as the one draw button that can
            // be pressed.
            if (panels) panels->SetEnableGachaButton(0, true);
            next();
            return true;
        case Op::WaitingEndGachaExec:
            // Polled every frame: the list stays current until the draw call is reported as ended.
            if (panels && panels->IsEndGachaExec()) next();
            return true;
        case Op::WaitingGachaAnimationResult:
            if (panels && panels->IsGachaAnimationResult()) next();
            return true;
        case Op::OpenCompleteWindow:
            // Over the list once it is back from the result: the result's own way back sets
            // the list going again, which would pass the window's wait at once.
            if (!panels || panels->GetCurrentPhase() != GachaPanelManager::GachaPhase::Main ||
                !panels->IsFadeEnd())
                return true;
            // The list enters its tutorial phase before the window opens, and the closing step
            // then waits for the main phase to come back.
            if (GachaMain* list = panels ? panels->Main() : nullptr)
                list->SetCurrentPhase(GachaMain::MainPhase::Tutorial);
            if (tutorial)
                tutorial->InitTutorialPanel(info, TutorialType::SubTutorialComplete,
                                            TutorialPanelType::TutorialComplete,
                                            "OverUIRoot/Camera");
            next();
            return true;
        case Op::WaitingCloseCompleteWindow:
            if (panels && panels->IsPhaseMain()) next();
            return true;
        case Op::TutorialAllEnd:
            Library::AttributionManager::Instance().EventTutorial();
            if (tutorial) {
                // The final state is set before the send, so that the request carries it. No
                // callback is given, because the fade below does not wait for the answer.
                tutorial->SetMainState(MainTutorialState::MainTutorialEnd);
                tutorial->SendTutorialUpdate(TutorialType::MainTutorial, nullptr);
            }
            // Dropped before the fade, so this step is not run again in the frames the fade takes.
            _tutorialProgressDatas.Drop();
            FadeOut(EndType::GotoMainMenu, DispMenuMode::Mine, true);
            return false;
        default:
            // Another scene's operation: skipped.
            return true;
    }
}

// Stores the next main state on the server and fades out only when the answer calls back. Without
// a tutorial manager there is nothing to store and the fade starts at once.
void Gacha::FadeOutToMainMenuWithTutorialNext(bool isPlaySeOk) {
    TutorialManager* tutorial = TutorialManager::Instance();
    if (!tutorial) {
        FadeOutToMainMenu(isPlaySeOk);
        return;
    }
    // Raised before the send, so UpdateTutorial already holds the steps back while the request is
    // under way.
    _isSendingTutorialProgress = true;
    tutorial->SetMainStateNext();
    tutorial->SendTutorialUpdate(TutorialType::MainTutorial,
                                 [ref = eng::Ref<Gacha>(this), isPlaySeOk] {
                                     // The scene may be gone when the answer arrives; the
                                     // reference then yields null and no fade is started.
                                     if (Gacha* self = ref.Get())
                                         self->FadeOutToMainMenu(isPlaySeOk);
                                 });
}

}  // namespace Qel

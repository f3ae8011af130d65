// The lottery scene's part of the main tutorial: the scripted steps that guide the first
// draw, greying and lighting the footer and the draw buttons, and the end of the tutorial.
#include "core/notifications/AttributionManager.h"
#include "core/scenes/InputManager.h"
#include "gacha_shop/Gacha.h"
#include "gacha_shop/GachaMain.h"
#include "gacha_shop/GachaPanelManager.h"
#include "ui/TutorialPanelManager.h"
#include "ui/MenuInfoManager.h"
#include "ui/PuzzleMessage.h"
#include "ui/ScreenServices.h"
#include "ui/TutorialManager.h"

namespace Qel {

namespace {
constexpr float kAdviceInterval = 30.f;

int Param(const TutorialProgressData& op, size_t i) {
    return i < op.Params.size() ? op.Params[i] : 0;
}
}  // namespace

void Gacha::LoadTutorialSteps() {
    _tutorialProgressDatas.Next("Gacha");
}

void Gacha::NextTutorialStep() {
    _tutorialProgressDatas.Next("Gacha");
}

void Gacha::UpdateTutorial(float ms) {
    TutorialManager* tutorial = TutorialManager::Instance();
    if (_isSendingTutorialProgress) {
        if (!tutorial || !tutorial->IsEndApiTutorialUpdate()) return;
        _isSendingTutorialProgress = false;
        if (tutorial->GetMainStateNext() != MainTutorialState::None) {
            TutorialProgressManager::Instance().Initialize(tutorial->GetMainStateNext());
            NextTutorialStep();
        }
    }
    if (!_tutorialProgressDatas.Current()) {
        if (_isTutorialWaitMillisecond > 0.f) {
            _isTutorialWaitMillisecond -= ms;
            if (_isTutorialWaitMillisecond <= 0.f) NextTutorialStep();
        }
        return;
    }
    // By position: a step that starts the next one goes on at the next position of the new
    // list.
    for (size_t pos = 0;; ++pos) {
        const auto* list = _tutorialProgressDatas.Current();
        if (!list || pos >= list->size()) return;
        const TutorialProgressData op = (*list)[pos];
        bool advanced = false;
        if (!RunTutorialOperation(op, advanced)) return;
    }
}

bool Gacha::RunTutorialOperation(const TutorialProgressData& op, bool& advanced) {
    using Op = TutorialOperationType;
    TutorialManager* tutorial = TutorialManager::Instance();
    MenuInfoManager* info = _menuInfoManager.Get();
    GachaPanelManager* panels = _panelManager.Get();
    auto next = [&] {
        NextTutorialStep();
        advanced = true;
    };
    switch (op.OperationType) {
        case Op::WaitTime:
            // A wait of nothing goes on at once, rather than waiting for ever.
            if (Param(op, 0) <= 0) {
                next();
                return true;
            }
            _isTutorialWaitMillisecond = static_cast<float>(Param(op, 0));
            _tutorialProgressDatas.Drop();
            return false;
        case Op::WaitingGacha:
            // It waited for a state the scene never has while its steps run: it goes on.
            next();
            return true;
        case Op::BeginMaouMessage:
            if (PuzzleMessage* advice = _adviceWindow.Get()) {
                if (!advice->gameObject()->ActiveSelf()) advice->gameObject()->SetActive(true);
                advice->BeginMessage(Screen::Text(Param(op, 0)), Param(op, 1), true,
                                     kAdviceInterval, false);
                _tutorialMessageEndDelete = Param(op, 2) != 0;
                advice->Fixed = false;
                if (tutorial) tutorial->SetMessageWinodow(advice);
            }
            next();
            return true;
        case Op::WaitingMaouMessageEnd:
            if (tutorial && tutorial->ProcessMessage()) {
                PuzzleMessage* advice = _adviceWindow.Get();
                InputManager* input = InputManager::Instance();
                if (!_tutorialMessageEndDelete) {
                    if (advice) advice->Fixed = true;
                } else if (input && input->IsTouch(TouchState::Ended)) {
                    if (advice) {
                        advice->Fixed = false;
                        advice->EndMessage();
                    }
                }
                next();
            }
            return true;
        case Op::SaveProgress:
            if (tutorial)
                TutorialProgressManager::Instance().SaveTutorialProgress(tutorial->GetMainState(),
                                                                         Param(op, 0));
            next();
            return true;
        case Op::GuideFooterMenuButton:
            _isPushedMenuFooterButton = false;
            if (info) {
                info->ChangeMenuButtonOn(static_cast<MenuButtonType>(Param(op, 0)));
                info->SetLessonGlow(static_cast<MenuButtonType>(Param(op, 0)), true);
            }
            next();
            return true;
        case Op::WaitingPushFooterMenuButton:
            if (info && info->GetSelectButton() != MenuButtonType::None) {
                const MenuButtonType pressed = info->GetSelectButton();
                info->ResetSelectButton();
                if (pressed == static_cast<MenuButtonType>(Param(op, 0))) {
                    info->ChangeMenuButtonOff(pressed);
                    next();
                }
            }
            return true;
        case Op::PushedFooterMenuButton:
            if (!_isPushedMenuFooterButton) {
                if (static_cast<MenuButtonType>(Param(op, 0)) == MenuButtonType::Home) next();
                _isPushedMenuFooterButton = true;
            }
            return true;
        case Op::SetAllGachaDisabled:
            if (panels) panels->SetAllEnableGachaButton(false);
            next();
            return true;
        case Op::GuideGachaButton:
            if (panels) panels->SetEnableGachaButton(0, true);
            next();
            return true;
        case Op::WaitingEndGachaExec:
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
            if (GachaMain* list = panels ? panels->Main() : nullptr)
                list->SetCurrentPhase(GachaMain::MainPhase::Tutorial);
            if (tutorial)
                tutorial->InitTutorialPanel(info, TutorialType::SubTutorialComplete,
                                            TutorialPanelType::TutorialComplete, "OverUIRoot/Camera");
            next();
            return true;
        case Op::WaitingCloseCompleteWindow:
            if (panels && panels->IsPhaseMain()) next();
            return true;
        case Op::TutorialAllEnd:
            Library::AttributionManager::Instance().EventTutorial();
            if (tutorial) {
                tutorial->SetMainState(MainTutorialState::MainTutorialEnd);
                tutorial->SendTutorialUpdate(TutorialType::MainTutorial, nullptr);
            }
            _tutorialProgressDatas.Drop();
            FadeOut(EndType::GotoMainMenu, DispMenuMode::Mine, true);
            return false;
        default:
            // Another scene's operation: skipped.
            return true;
    }
}

void Gacha::FadeOutToMainMenuWithTutorialNext(bool isPlaySeOk) {
    TutorialManager* tutorial = TutorialManager::Instance();
    if (!tutorial) {
        FadeOutToMainMenu(isPlaySeOk);
        return;
    }
    _isSendingTutorialProgress = true;
    tutorial->SetMainStateNext();
    tutorial->SendTutorialUpdate(TutorialType::MainTutorial,
                                 [ref = eng::Ref<Gacha>(this), isPlaySeOk] {
                                     if (Gacha* self = ref.Get())
                                         self->FadeOutToMainMenu(isPlaySeOk);
                                 });
}

}  // namespace Qel

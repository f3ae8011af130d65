// The dig scene's part of the main tutorial: the current step's operations run in order each
// frame while the scene waits, an operation still waiting for the player holding the rest;
// once the step's last operation is done the script moves on to the next step. A wait
// operation drops the step and moves on when its time has run out.
#include <fmt/format.h>

#include "core/scenes/FadeTask.h"
#include "core/scenes/InputManager.h"
#include "dig/Dig.h"
#include "dig/DigMain.h"
#include "dig/DigPanelManager.h"
#include "dig/DigSelectPage.h"
#include "dig/GachaAnimManager.h"
#include "engine/Log.h"
#include "gacha_shop/ShopPanelManager.h"
#include "ui/DialogBoxManager.h"
#include "ui/MenuInfoManager.h"
#include "ui/PuzzleMessage.h"
#include "ui/TutorialManager.h"

namespace Qel {

namespace {
// Turns a polled condition into a step result: Stay leaves the index where it is, so the same
// operation is asked again on the next frame.
Dig::TutorialStep Done(bool done) {
    return done ? Dig::TutorialStep::Advance : Dig::TutorialStep::Stay;
}
constexpr float kAdviceInterval = 30.f;
// Bounds the steps one frame may run through, whatever the table holds.
constexpr int kMaxOperationsPerFrame = 64;
using Phase = DigPanelManager::DigPhase;
}  // namespace

// The operation index belongs to the current step, so it restarts at 0 whenever a step is loaded.
void Dig::LoadTutorialProgress() {
    _tutorialIndex = 0;
    // Past the script's end the last step is dropped, so its operations do not run again.
    _tutorialProgressDatas.Next("Dig");
}

void Dig::NextTutorialProgress() {
    LoadTutorialProgress();
}

void Dig::UpdateTutorial(float ms) {
    // No current step means either a running wait or nothing to do. For a wait of 100 ms and
    // frames of 40 ms the rest goes 60, 20, -20, and the third frame loads the next step.
    if (!_tutorialProgressDatas.Current()) {
        if (_isTutorialWaitMillisecond <= 0.f) return;
        _isTutorialWaitMillisecond -= ms;
        if (_isTutorialWaitMillisecond < 0.f) {
            _isTutorialWaitMillisecond = 0.f;
            NextTutorialProgress();
        }
        return;
    }
    for (int n = 0; n < kMaxOperationsPerFrame; ++n) {
        // Fetched again on each pass, because the previous operation may have dropped the step or
        // NextTutorialProgress replaced it.
        const auto* list = _tutorialProgressDatas.Current();
        if (!list || _tutorialIndex >= list->size()) return;
        const size_t count = list->size();
        // Copied, not referenced: running the operation can drop the list it lives in, as WaitTime
        // does. The count is taken beforehand for the same reason.
        const TutorialProgressData op = (*list)[_tutorialIndex];
        const TutorialStep step = RunTutorialOperation(op);
        // Only Stay holds the script; Skip moves on just as Advance does.
        if (step == TutorialStep::Stay || !_tutorialProgressDatas.Current()) return;
        // A step's operations run in order; the step is done with its last one.
        if (++_tutorialIndex >= count) NextTutorialProgress();
        // An operation may have taken the scene out of Waiting. The index has already moved, so
        // the finished operation is not repeated when the scene waits again.
        if (_state != State::Waiting) return;
    }
}

Dig::TutorialStep Dig::RunTutorialOperation(const TutorialProgressData& op) {
    // Parameters absent from the table read as 0, so no case below has to check the length.
    auto param = [&](size_t i) { return i < op.Params.size() ? op.Params[i] : 0; };
    // Any of these may be null. Guide operations then advance without effect, while the ones that
    // wait on the page or the selection stay until it exists.
    DigPanelManager* page = _digPanelManager.Get();
    DigMain* slots = page ? page->MainPage() : nullptr;
    DigSelectPage* select = page ? page->SelectPage() : nullptr;
    MenuInfoManager* info = _menuInfoManager.Get();
    TutorialManager* tutorial = TutorialManager::Instance();
    using Op = TutorialOperationType;
    switch (op.OperationType) {
        case Op::WaitTime:
            // A wait of nothing (or less) moves on at once rather than never.
            if (param(0) <= 0) return TutorialStep::Advance;
            _isTutorialWaitMillisecond = static_cast<float>(param(0));
            // With the step dropped, UpdateTutorial takes its countdown branch from the next frame
            // on. Operations listed after a wait in the same step are not reached, so a wait
            // belongs at the end of its step.
            _tutorialProgressDatas.Drop();
            return TutorialStep::Stay;
        case Op::BeginMaouMessage:
            // Kept for the later WaitingMaouMessageEnd operation, which has no parameter of its
            // own for this.
            _tutorialMessageEndDelete = param(2) != 0;
            if (PuzzleMessage* advice = _adviceWindow.Get()) {
                advice->BeginMessage(Screen::Text(param(0)), param(1), true, kAdviceInterval,
                                     false);
                advice->Fixed = false;
                // The window is handed over because WaitingMaouMessageEnd polls the tutorial
                // manager, not the window, to learn when the message is through.
                if (tutorial) tutorial->SetMessageWinodow(advice);
            }
            return TutorialStep::Advance;
        case Op::WaitingMaouMessageEnd: {
            if (!tutorial || !tutorial->ProcessMessage()) return TutorialStep::Stay;
            PuzzleMessage* advice = _adviceWindow.Get();
            // The third parameter of BeginMaouMessage decides here: 0 leaves the message up as
            // Fixed, anything else ends it when a touch is released.
            if (!_tutorialMessageEndDelete) {
                if (advice) advice->Fixed = true;
            } else if (InputManager* input = InputManager::Instance();
                       input && input->IsTouch(TouchState::Ended)) {
                if (advice) {
                    advice->Fixed = false;
                    advice->EndMessage();
                }
            }
            return TutorialStep::Advance;
        }
        case Op::GuideMiningSelect:
            if (slots) slots->SetGuideMiningSelect(0);
            return TutorialStep::Advance;
        case Op::GuideShorteningButton:
            if (slots) slots->GuideMiningSelectShortening(0);
            return TutorialStep::Advance;
        case Op::GuideMiningFinishButton:
            if (slots) slots->GuideMiningSelectFinish(0);
            return TutorialStep::Advance;
        case Op::SetAllMiningSelectDisabled:
            if (slots) slots->SetAllMiningSelectDisabled();
            return TutorialStep::Advance;
        case Op::WaitingMiningStart:
            return Done(page && page->CurrentDigPhase() == Phase::Main);
        case Op::WaitingMiningMain:
            // Stricter than WaitingMiningStart: the phase alone is not enough, the Main panel must
            // be the current one as well.
            return Done(page && page->CurrentDigPhase() == Phase::Main &&
                        page->CurrentPhasePanel() == DigPanelManager::PhasePanel::Main);
        case Op::WaitingMiningResult:
            return Done(page && page->CurrentDigPhase() == Phase::FreeGachaAnimationMain);
        case Op::WaitingShopList:
            return Done(page && page->CurrentPhasePanel() == DigPanelManager::PhasePanel::Shop);
        case Op::SetTouchableInMiningAnimationFinish:
            if (page && page->Animation()) page->Animation()->SetTouchableInFinish(param(0) != 0);
            return TutorialStep::Advance;
        case Op::SaveProgress:
            if (tutorial)
                TutorialProgressManager::Instance().SaveTutorialProgress(tutorial->GetMainState(),
                                                                         param(0));
            return TutorialStep::Advance;
        case Op::GuideFooterMenuButton:
            // Cleared here so that a following PushedFooterMenuButton can act once for this guide.
            _isPushedMenuFooterButton = false;
            if (info) {
                info->ChangeMenuButtonOn(static_cast<MenuButtonType>(param(0)));
                info->SetLessonGlow(static_cast<MenuButtonType>(param(0)), true);
            }
            return TutorialStep::Advance;
        case Op::WaitingPushFooterMenuButton: {
            const MenuButtonType selected = SelectedButton();
            if (selected == MenuButtonType::None) return TutorialStep::Stay;
            // The selection is consumed before it is compared, so a press on the wrong button is
            // discarded and the wait goes on for a fresh one.
            ResetSelection();
            if (selected != static_cast<MenuButtonType>(param(0))) return TutorialStep::Stay;
            if (info) info->ChangeMenuButtonOff(selected);
            return TutorialStep::Advance;
        }
        case Op::PushedFooterMenuButton:
            // This operation returns Stay and is therefore run again on each waiting frame; the
            // flag keeps the update from being sent every time.
            if (_isPushedMenuFooterButton) return TutorialStep::Stay;
            _isPushedMenuFooterButton = true;
            if (static_cast<MenuButtonType>(param(0)) == MenuButtonType::Home && tutorial) {
                Screen::PlaySe(SE_PUZZLE::SE_MENU_OK);
                // The main state moves on before the update is sent, so the manager already holds
                // the new state when the request goes out.
                tutorial->SetMainStateNext();
                tutorial->SendTutorialUpdate(
                    TutorialType::MainTutorial, [ref = eng::Ref<Dig>(this)] {
                        // The scene may be gone when the answer comes, so it is reached through a
                        // Ref and checked first.
                        Dig* self = ref.Get();
                        if (!self) return;
                        if (FadeTask* fade = FadeTask::Instance()) fade->ReleaseCircleSprite();
                        if (DialogBoxManager* box = self->_dialogBoxManager.Get()) box->DispOff();
                        if (DigPanelManager* p = self->_digPanelManager.Get())
                            p->SetGachaAnimStateEnd();
                        self->FadeOut(EndType::GotoMainMenu, DispMenuMode::Mine, true);
                        // The script advances here, on the answer, because the operation itself
                        // never returns Advance.
                        self->NextTutorialProgress();
                    });
            }
            return TutorialStep::Stay;
        case Op::WaitingHeroPartySelect:
            return Done(select && select->Flow().Phase() == DigSelect::DigSelectPhase::Main);
        case Op::GuideHeroPartySelect:
            if (select) {
                // Everything is masked first and the guides are set on top. A parameter of 2
                // guides entries 0 and 1; 0 guides none. The decision button stays off until
                // GuideMiningStartButton turns it on.
                select->SetActiveDarkMaskAll();
                for (int i = 0; i < param(0); ++i) select->SetGuideHeroPartySelect(i);
                select->SetActiveDecisionButton(false);
            }
            return TutorialStep::Advance;
        case Op::WaitingHeroSelect:
            return Done(select && select->Flow().Phase() == DigSelect::DigSelectPhase::Box);
        case Op::GuideMiningStartButton:
            if (select) select->SetActiveDecisionButton(true);
            return TutorialStep::Advance;
        case Op::GuideHeroSelect:
            // Takes the whole parameter list, unlike the other operations, which read single
            // values.
            if (select) select->SetGuideHeroSelect(op.Params);
            return TutorialStep::Advance;
        case Op::WaitingSetHeroListMax:
            return Done(select && select->IsSetHeroListMax());
        case Op::SetMiningRequiredHeroCount:
            if (select) select->SetRequiredHeroCount(param(0));
            return TutorialStep::Advance;
        case Op::SetAllHeroPartySelectDisabled:
            if (select) select->SetActiveDarkMaskAll();
            return TutorialStep::Advance;
        case Op::GuideShopItem:
            if (ShopPanelManager* shop = page ? page->ShopPanel() : nullptr)
                shop->SetGuideShopItem(param(0));
            return TutorialStep::Advance;
        case Op::WaitingMiningEndAtOnce: {
            ShopPanelManager* shop = page ? page->ShopPanel() : nullptr;
            if (!shop || !shop->IsFinishShopBuyDownload()) return TutorialStep::Stay;
            // The finished purchase is used up here, so a later wait of this kind needs a new one.
            shop->ResetFinishShopBuyDownload();
            return TutorialStep::Advance;
        }
        // A kind this scene does not handle is passed over, so it cannot hold up the script.
        default:
            return TutorialStep::Skip;
    }
}

}  // namespace Qel

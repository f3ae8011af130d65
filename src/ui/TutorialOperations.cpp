/*
 * Looks up a scene's operation number in the table the scene passes and plays the shared operation
 * it maps to. The Result tells the step whether to hold, go on or leave the operation to the
 * scene. What must outlast one call sits in the object's fields: Advice stores messageEndDelete
 * and a later AdviceEnd reads it, while FooterPointer clears footerPushed.
 */
#include "ui/TutorialOperations.h"

#include "core/scenes/InputManager.h"
#include "ui/MenuInfoManager.h"
#include "ui/PuzzleMessage.h"
#include "ui/ScreenServices.h"
#include "ui/TutorialManager.h"
#include "ui/TutorialStepRunner.h"

namespace Qel::Screen {

namespace {

constexpr float kAdviceInterval = 30.f;

// A parameter the step's data leaves out reads as 0, so an Advice with two parameters sets text
// and face and leaves messageEndDelete false.
int Param(const TutorialProgressData& op, size_t i) {
    return i < op.Params.size() ? op.Params[i] : 0;
}

}  // namespace

TutorialOperations::Result TutorialOperations::Run(std::span<const Row> table,
                                                   const TutorialProgressData& op,
                                                   const Scene& scene) {
    const Row* row = nullptr;
    // The scan has no early exit, so if a table lists an operation twice the later row wins.
    for (const Row& r : table)
        if (r.op == op.OperationType) row = &r;
    if (!row) return Result::NotShared;
    TutorialManager* tutorial = TutorialManager::Instance();
    PuzzleMessage* advice = scene.advice;
    MenuInfoManager* footer = scene.footer;
    switch (row->shared) {
        case Shared::Wait:
            // A wait of nothing (or less) goes on at once rather than never.
            if (Param(op, 0) <= 0) return Result::Advance;
            waitMs = static_cast<float>(Param(op, 0));
            if (scene.steps) scene.steps->Drop();
            return Result::Wait;
        case Shared::Advice:
            messageEndDelete = Param(op, 2) != 0;
            if (advice) {
                advice->BeginMessage(Text(Param(op, 0)), Param(op, 1), true, kAdviceInterval,
                                     false);
                advice->Fixed = false;
                // The manager gets the same window because AdviceEnd asks it, through
                // ProcessMessage, whether the advice is done.
                if (tutorial) tutorial->SetMessageWinodow(advice);
            }
            return Result::Advance;
        case Shared::AdviceEnd:
            if (!tutorial || !tutorial->ProcessMessage()) return Result::Stay;
            if (!messageEndDelete) {
                if (advice) advice->Fixed = true;
            } else if (InputManager* input = InputManager::Instance();
                       input && input->IsTouch(TouchState::Ended) && advice) {
                advice->Fixed = false;
                advice->EndMessage();
            }
            return Result::Advance;
        case Shared::SaveProgress:
            if (tutorial)
                TutorialProgressManager::Instance().SaveTutorialProgress(tutorial->GetMainState(),
                                                                         Param(op, 0));
            return Result::Advance;
        case Shared::FooterPointer:
            footerPushed = false;
            if (footer) {
                footer->ChangeMenuButtonOn(static_cast<MenuButtonType>(Param(op, 0)));
                footer->SetLessonGlow(static_cast<MenuButtonType>(Param(op, 0)), true);
            }
            return Result::Advance;
        case Shared::FooterTouch: {
            const MenuButtonType pushed = footer ? footer->GetSelectButton() : MenuButtonType::None;
            if (pushed == MenuButtonType::None) return Result::Stay;
            // The press is cleared before it is compared, so a touch of the wrong button is used
            // up and the step goes on waiting for a new one.
            footer->ResetSelectButton();
            if (pushed != static_cast<MenuButtonType>(Param(op, 0))) return Result::Stay;
            footer->ChangeMenuButtonOff(pushed);
            return Result::Advance;
        }
    }
    return Result::NotShared;
}

}  // namespace Qel::Screen

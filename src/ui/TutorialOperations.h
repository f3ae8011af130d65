// The lesson operations every menu scene plays alike: a timed wait, the demon lord's advice
// and the wait for its end, the saved progress, and the footer button lit and waited for.
// A scene's table names which of its operation numbers are these; the scene's own
// operations stay in its own switch, run when Run answers NotShared.
#pragma once

#include <cstddef>
#include <span>

#include "ui/TutorialProgressManager.h"

namespace Qel {
class MenuInfoManager;
class PuzzleMessage;
class TutorialStepRunner;
}  // namespace Qel

namespace Qel::Screen {

class TutorialOperations {
public:
    // What an operation did: still waiting (the step holds here), done (the step goes on),
    // a timed wait begun (the step's list dropped until waitMs has run out, so the frame's
    // run ends), or none of the shared ones.
    enum class Result { Stay, Advance, Wait, NotShared };
    enum class Shared {
        Wait,           // waits param 0 ms (none at all: goes on at once)
        Advice,         // the advice window says text param 0 with face param 1; param 2: a
                        // touch closes it once said
        AdviceEnd,      // waits for the advice to be said to its end
        SaveProgress,   // stores the step's progress plus param 0
        FooterPointer,  // lights the footer button param 0
        FooterTouch,    // waits for a touch of the footer button param 0, then greys it
    };
    struct Row {
        TutorialOperationType op;
        Shared shared;
    };
    // The shared operations under the menu scenes' own numbers.
    static constexpr Row kMenuScenes[] = {
        {TutorialOperationType::WaitTime, Shared::Wait},
        {TutorialOperationType::BeginMaouMessage, Shared::Advice},
        {TutorialOperationType::WaitingMaouMessageEnd, Shared::AdviceEnd},
        {TutorialOperationType::SaveProgress, Shared::SaveProgress},
        {TutorialOperationType::GuideFooterMenuButton, Shared::FooterPointer},
        {TutorialOperationType::WaitingPushFooterMenuButton, Shared::FooterTouch},
    };

    // What the scene lends its operations; any may be null.
    struct Scene {
        PuzzleMessage* advice = nullptr;
        MenuInfoManager* footer = nullptr;
        TutorialStepRunner* steps = nullptr;
    };

    Result Run(std::span<const Row> table, const TutorialProgressData& op, const Scene& scene);

    // The time left of a timed wait, in ms.
    float waitMs = 0.f;
    // The advice now said closes on a touch once it is said.
    bool messageEndDelete = false;
    // The scene's own "footer button pushed" operation has run for the lit button.
    bool footerPushed = false;
};

}  // namespace Qel::Screen

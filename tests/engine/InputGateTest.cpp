// The input gate: holds of different reasons overlap without releasing each other, the
// class-wide switches are facades that take and release only their own hold, and a control
// built straight on EventListener gets no event while a hold shuts the gate.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/BoxCollider2D.h"
#include "engine/Camera.h"
#include "engine/InputGate.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/UICamera.h"
#include "support/EngineHarness.h"

namespace eng {
namespace {

// One step of a sequence: take or release the hold of a reason; then whether the gate is open.
struct Step {
    const char* reason;
    bool take;
    bool openAfter;
};
struct Sequence {
    const char* name;
    std::vector<Step> steps;
};

class HoldSequences : public ::testing::TestWithParam<Sequence> {};

TEST_P(HoldSequences, OpenOnlyWhenEveryHoldIsGone) {
    qeltest::EngineHarness h;
    std::map<std::string, InputGate::Hold> holds;
    for (const Step& s : GetParam().steps) {
        if (s.take)
            holds[s.reason] = InputGate::Take(s.reason);
        else
            holds[s.reason].Release();
        EXPECT_EQ(InputGate::IsOpen(), s.openAfter) << (s.take ? "take " : "release ") << s.reason;
    }
}

INSTANTIATE_TEST_SUITE_P(Gate, HoldSequences,
                         ::testing::Values(Sequence{"RequestEndsWhileDialogIsUp",
                                                    {{InputGate::kRequest, true, false},
                                                     {InputGate::kErrorDialog, true, false},
                                                     {InputGate::kRequest, false, false},
                                                     {InputGate::kErrorDialog, false, true}}},
                                           Sequence{"FadeEndsWhileRequestInFlight",
                                                    {{InputGate::kFade, true, false},
                                                     {InputGate::kRequest, true, false},
                                                     {InputGate::kFade, false, false},
                                                     {InputGate::kRequest, false, true}}},
                                           Sequence{"DialogClosesTwice",
                                                    {{InputGate::kPause, true, false},
                                                     {InputGate::kErrorDialog, true, false},
                                                     {InputGate::kErrorDialog, false, false},
                                                     {InputGate::kErrorDialog, false, false},
                                                     {InputGate::kPause, false, true}}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(InputGate, ChannelsHoldsAndFacades) {
    qeltest::EngineHarness h;
    {
        InputGate::Hold polling = InputGate::Take("poll", InputGate::kPolling);
        EXPECT_FALSE(InputGate::IsOpen(InputGate::kPolling));
        EXPECT_TRUE(InputGate::IsOpen(InputGate::kEvents));
        InputGate::Hold moved = std::move(polling);
        EXPECT_FALSE(polling.Held());
        EXPECT_EQ(InputGate::Holders(), std::vector<std::string>{"poll"});
    }  // released on destruction
    EXPECT_TRUE(InputGate::IsOpen());

    // A switch written off twice holds once; on releases its hold and nobody else's.
    GateSwitch sw("switch", InputGate::kAll);
    InputGate::Hold fade = InputGate::Take(InputGate::kFade);
    sw = false;
    sw = false;
    EXPECT_FALSE(static_cast<bool>(sw));
    EXPECT_EQ(InputGate::Holders(), (std::vector<std::string>{InputGate::kFade, "switch"}));
    sw = true;
    sw = true;
    EXPECT_TRUE(static_cast<bool>(sw));
    EXPECT_FALSE(InputGate::IsOpen());
    fade.Release();
    EXPECT_TRUE(InputGate::IsOpen());

    // A hold that outlives a reset releases nothing taken after it.
    InputGate::Hold old = InputGate::Take("old");
    InputGate::Reset();
    InputGate::Hold fresh = InputGate::Take("fresh");
    old.Release();
    EXPECT_EQ(InputGate::Holders(), std::vector<std::string>{"fresh"});
}

TEST(InputGate, EventListenerGetsNothingWhileARequestHolds) {
    qeltest::EngineHarness h;
    int clicks = 0;
    ASSERT_TRUE(h.BuildScene([&] {
        auto* root = GameObject::Create("UI Root");
        auto* cam = GameObject::Create("Camera", root);
        cam->AddComponent<Camera>();
        cam->AddComponent<ui::UICamera>();
        auto* ctl = GameObject::Create("Control", root);
        ctl->AddComponent<BoxCollider2D>()->SetSize({100, 100});
        ctl->AddComponent<ui::EventListener>()->onClick.Add([&](GameObject&) { ++clicks; });
    }));
    {
        InputGate::Hold request = InputGate::Take(InputGate::kRequest);
        ASSERT_TRUE(h.Tap("UI Root/Control"));
        EXPECT_EQ(clicks, 0);
        // The global switch turned on meanwhile does not lift the request's hold.
        ui::UICamera::SetTouchEnabled(false);
        ui::UICamera::SetTouchEnabled(true);
        ASSERT_TRUE(h.Tap("UI Root/Control"));
        EXPECT_EQ(clicks, 0);
    }
    ASSERT_TRUE(h.Tap("UI Root/Control"));
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace eng

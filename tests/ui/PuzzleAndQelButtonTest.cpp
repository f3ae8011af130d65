/*
 * Drives two kinds of button from their prefabs, one frame at a time, and checks what their owners
 * get to see. PuzzleButton is polled: the owner calls Process() for the state and Process(ms) to
 * move the dip, and a click stays reported until Reset. QelButton reports through callbacks
 * instead, which are set before its first frame and run during its own updates. In both cases
 * input is queued first and takes effect when the harness steps, so the order of push, step and
 * check matters throughout.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SharedUiFixture.h"
#include "engine/Input.h"
#include "engine/InputGate.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "ui/PuzzleButton.h"
#include "ui/QelButton.h"

namespace qeltest {
namespace {

using Qel::ButtonState;
using Qel::PuzzleButton;
using Qel::QelButton;

class PuzzleButtonTest : public SharedUiTest {
protected:
    // What an owner does once per frame: poll, then step the dip.
    ButtonState OwnerFrame(PuzzleButton& b) {
        // Stepping first lets queued input reach the button before the poll; polling first would
        // report it one call later.
        h.Step();
        ButtonState s = b.Process();
        b.Process(FrameMs());
        return s;
    }
};

TEST_F(PuzzleButtonTest, APressDipsForTwoFramesAndTheClickStaysUntilReset) {
    auto* b = Place("Prefab/UI/PuzzleButton", 0, 100)->GetComponent<PuzzleButton>();
    EXPECT_EQ(b->Process(), ButtonState::ButtonStateUnknown);  // before Init
    b->Init(true);

    eng::Input::Push(eng::InputEvent::Down(0, Screen(0, 100)));
    std::vector<float> ys;
    for (int frame = 0; frame < 4; ++frame) {
        EXPECT_EQ(OwnerFrame(*b), ButtonState::ButtonStateDown) << frame;
        ys.push_back(b->Owner().LocalPosition().y);
    }
    // The dip goes down by 8/3 a frame, to 97.33 and then 94.67. A third equal step would make 8,
    // but that frame puts the button back at 100 instead.
    EXPECT_NEAR(ys[0], 100.f - 8.f / 3.f, 1e-3f);
    EXPECT_NEAR(ys[1], 100.f - 16.f / 3.f, 1e-3f);
    EXPECT_FLOAT_EQ(ys[2], 100.f);  // back at rest although still held
    EXPECT_FLOAT_EQ(ys[3], 100.f);

    eng::Input::Push(eng::InputEvent::Up(0, Screen(0, 100)));
    // Polling does not use up the click: an owner that forgets Reset keeps reading OK each frame.
    for (int frame = 0; frame < 3; ++frame)
        EXPECT_EQ(OwnerFrame(*b), ButtonState::ButtonStateOK) << frame;
    b->Reset();
    EXPECT_EQ(OwnerFrame(*b), ButtonState::ButtonStateFree);
    EXPECT_FLOAT_EQ(b->Owner().LocalPosition().y, 100.f);
}

TEST_F(PuzzleButtonTest, APressThatLeavesWithoutAClickFallsBackToFree) {
    auto* b = Place("Prefab/UI/PuzzleButton")->GetComponent<PuzzleButton>();
    b->Init(true);
    eng::Input::Push(eng::InputEvent::Down(0, Screen(0, 0)));
    EXPECT_EQ(OwnerFrame(*b), ButtonState::ButtonStateDown);
    eng::Input::Push(eng::InputEvent::Move(0, Screen(0, 300)));  // a drag: no click
    // Leaving the button does not end the press; the state stays down until the release.
    EXPECT_EQ(OwnerFrame(*b), ButtonState::ButtonStateDown);
    eng::Input::Push(eng::InputEvent::Up(0, Screen(0, 300)));
    h.Step(2);
    EXPECT_EQ(b->Process(), ButtonState::ButtonStateFree);
    // Two dip steps have run, which leaves y at -16/3. This one must bring it back to 0 although
    // the button is already free.
    b->Process(FrameMs());
    EXPECT_FLOAT_EQ(b->Owner().LocalPosition().y, 0.f);

    b->SetDepth(10);
    EXPECT_FLOAT_EQ(b->WindowSprite()->Depth(), 10.f);
    // One call sets both depths and keeps the text one above its window.
    EXPECT_FLOAT_EQ(b->TextLabel()->Depth(), 11.f);
}

class QelButtonTest : public SharedUiTest {
protected:
    // The callbacks are set before the step because Initialize runs during it. They append to
    // fired, so a test sees their order as well as their number.
    QelButton* MakeButton(bool withTouch, bool withClick) {
        button = Place("Prefab/UI/QelButton")->GetComponent<QelButton>();
        if (withTouch) button->SetCallbackOnTouch([this] { fired.push_back("touch"); });
        if (withClick) button->SetCallbackOnClick([this] { fired.push_back("click"); });
        h.Step();  // Initialize runs on its first frame
        return button;
    }
    eng::ui::Sprite* SelectMask() const {
        return button->Owner().Find("SelectMask")->GetComponent<eng::ui::Sprite>();
    }

    QelButton* button = nullptr;
    std::vector<std::string> fired;
};

TEST_F(QelButtonTest, CallbacksFireOnceAndTheTouchCallbackPreemptsTheClick) {
    struct Case {
        const char* name;
        bool withTouch, withClick;
        // Needs OnPress and OnClick called directly, since a tap through the harness spreads over
        // frames.
        bool pressAndReleaseTogether;  // both events before one update of the button
        std::vector<std::string> want;
    };
    // Where both callbacks are set the touch wins and the click is dropped, not delayed, even if
    // both events arrive in one frame.
    const std::vector<Case> cases = {
        {"click only", false, true, false, {"click"}},
        {"both", true, true, false, {"touch"}},
        {"touch only", true, false, false, {"touch"}},
        {"click only, one frame", false, true, true, {"click"}},
        {"both, one frame", true, true, true, {"touch"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fired.clear();
        MakeButton(c.withTouch, c.withClick);
        if (c.pressAndReleaseTogether) {
            button->OnPress();
            button->OnClick();
            h.Step();
        } else {
            ASSERT_TRUE(h.Tap(button->Owner().HierarchyPath()));
        }
        // Extra frames give a repeated callback time to show up in fired, and let the button
        // return to free.
        h.Step(3);
        EXPECT_EQ(fired, c.want);
        EXPECT_EQ(button->GetState(), ButtonState::ButtonStateFree);
        // The old button goes before the next case places its own, because Tap finds buttons by
        // hierarchy path.
        eng::Destroy(&button->Owner());
        h.Step();
    }
}

TEST_F(QelButtonTest, TheMaskIsTintedWhileHeldAndTheClickComesAfterRelease) {
    MakeButton(false, true);
    const eng::Color base = SelectMask()->GetColor();
    h.PressAt(Screen(0, 0), 3);
    // Three frames of holding must not fire the click callback, as it waits for the release.
    EXPECT_TRUE(fired.empty());
    EXPECT_EQ(SelectMask()->GetColor(), button->_selectMaskColor);
    h.Release();
    EXPECT_EQ(fired, std::vector<std::string>{"click"});
    h.Step(2);
    EXPECT_EQ(SelectMask()->GetColor(), base);
}

TEST_F(QelButtonTest, DisabledOrWhileARequestIsInFlightNothingFires) {
    MakeButton(true, true);
    eng::GameObject* mask = button->Owner().Find("DisabledMask");
    button->SetEnable(false);
    EXPECT_TRUE(mask->ActiveSelf());
    ASSERT_TRUE(h.Tap(button->Owner().HierarchyPath()));
    h.Step();
    EXPECT_TRUE(fired.empty());

    button->SetEnable(true);
    EXPECT_FALSE(mask->ActiveSelf());
    // The gate stays closed for as long as this hold is kept, so the tap below is made while input
    // is blocked.
    eng::InputGate::Hold request = eng::InputGate::Take(eng::InputGate::kRequest);
    ASSERT_TRUE(h.Tap(button->Owner().HierarchyPath()));
    h.Step();
    EXPECT_TRUE(fired.empty());
    EXPECT_EQ(button->GetState(), ButtonState::ButtonStateFree);

    request.Release();
    ASSERT_TRUE(h.Tap(button->Owner().HierarchyPath()));
    // Exactly one entry: the taps made while disabled and while gated were dropped and are not
    // delivered later.
    EXPECT_EQ(fired, std::vector<std::string>{"touch"});
}

}  // namespace
}  // namespace qeltest

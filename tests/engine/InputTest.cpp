// Touches, keys, the software keyboard, input tapes and hit tests through a camera.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/BoxCollider2D.h"
#include "engine/Camera.h"
#include "engine/Display.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/InputTape.h"
#include "engine/Physics2D.h"
#include "engine/SoftwareKeyboard.h"
#include "engine/Time.h"
#include "support/EngineHarness.h"

namespace {

using eng::TouchPhase;

// GoogleTest builds a new fixture object for each TEST_F, so the harness is constructed afresh
// before a test body runs. A test that plays more than one scenario has to call Engine::Reset
// between them itself.
class InputTests : public ::testing::Test {
protected:
    qeltest::EngineHarness h;
};

// The phases of touch 0 seen in each frame of a scripted sequence.
std::vector<TouchPhase> PhasesOver(qeltest::EngineHarness& h, int frames, int* maxCount = nullptr) {
    std::vector<TouchPhase> phases;
    for (int i = 0; i < frames; ++i) {
        // The frame is stepped before the touches are read, because an event from a tape or from
        // Push shows up as a touch only once a frame has run.
        h.Step(1);
        if (maxCount) *maxCount = std::max(*maxCount, eng::Input::TouchCount());
        // Frames without a touch add nothing, so the list holds the order of the phases but not
        // their frame numbers. A tap that begins in frame 2 gives the same list as one that begins
        // in frame 1.
        if (eng::Input::TouchCount() > 0) phases.push_back(eng::Input::GetTouch(0).phase);
    }
    return phases;
}

// Plays each tape on a reset engine and compares the phases frame by frame. In the "release and
// press again" row, frame 1 gives Began, frame 2 Stationary and frame 3 Ended. The new press, also
// written for frame 3, waits until frame 4, and its release comes in frame 5.
TEST_F(InputTests, ScriptedTouchesGiveThePhases) {
    constexpr TouchPhase B = TouchPhase::Began, S = TouchPhase::Stationary, E = TouchPhase::Ended;
    struct Case {
        const char* name;
        const char* tape;
        std::vector<TouchPhase> phases;
    };
    const Case cases[] = {
        {"held then lifted",
         "1 down 0 10 10\n4 up 0 10 10\n",
         {TouchPhase::Began, TouchPhase::Stationary, TouchPhase::Stationary, TouchPhase::Ended}},
        {"moved",
         "1 down 0 10 10\n2 move 0 20 10\n3 move 0 20 10\n4 up 0 25 10\n",
         {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Stationary, TouchPhase::Ended}},
        {"cancelled", "1 down 0 1 1\n2 cancel 0\n", {TouchPhase::Began, TouchPhase::Canceled}},
        // A touch changes phase once a frame; what comes after waits for the next frame.
        {"press and release in one frame", "2 down 0 5 5\n2 up 0 5 5\n",
         {TouchPhase::Began, TouchPhase::Ended}},
        {"press, move and cancel in one frame", "2 down 0 5 5\n2 move 0 9 5\n2 cancel 0\n",
         {TouchPhase::Began, TouchPhase::Canceled}},
        {"release and press again in one frame", "1 down 0 5 5\n3 up 0 5 5\n3 down 0 6 6\n5 up 0 6 6\n",
         {B, S, E, B, E}},
        {"two taps in one frame", "2 down 0 5 5\n2 up 0 5 5\n2 down 0 7 7\n2 up 0 7 7\n", {B, E, B, E}},
        {"a press in the frame after a release", "1 down 0 5 5\n2 up 0 5 5\n3 down 0 5 5\n4 up 0 5 5\n",
         {B, E, B, E}},
    };
    for (const Case& c : cases) {
        // Tape lines are numbered from the start of a run, so each case needs an engine that has
        // been set back. Otherwise the frames of the case before would count too.
        eng::Engine::Reset();
        std::string error;
        auto tape = eng::InputTape::Parse(c.tape, &error);
        // An ASSERT leaves the test here, which matters because the next line dereferences the
        // parsed tape.
        ASSERT_TRUE(tape) << error;
        eng::Input::Play(std::make_shared<eng::InputTape>(*tape));
        // The longest sequences end in frame 5, so eight frames leave at least three idle ones. A
        // touch that lingered or came twice would add a phase there and break the comparison.
        EXPECT_EQ(PhasesOver(h, 8), c.phases) << c.name;
        EXPECT_EQ(eng::Input::TouchCount(), 0) << c.name << ": the touch is gone after its end";
    }
}

TEST_F(InputTests, DeltaAndSecondFinger) {
    eng::Input::Push(eng::InputEvent::Down(0, {100, 100}));
    h.Step(1);
    eng::Input::Push(eng::InputEvent::Move(0, {130, 90}));
    // Both events are pushed before one step, so the move of finger 0 and the press of finger 1
    // belong to the same frame.
    eng::Input::Push(eng::InputEvent::Down(1, {300, 300}));
    h.Step(1);
    ASSERT_EQ(eng::Input::TouchCount(), 2);
    // The delta is the new position minus that of the frame before: 130 - 100 = 30 and 90 - 100 =
    // -10.
    EXPECT_EQ(eng::Input::GetTouch(0).deltaPosition, (eng::Vec2{30, -10}));
    EXPECT_EQ(eng::Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(eng::Input::GetTouch(1).phase, TouchPhase::Began);
    // A default touch also reads as Began, so code must compare its index with TouchCount before
    // it acts on a phase.
    EXPECT_EQ(eng::Input::GetTouch(5).phase, TouchPhase::Began)
        << "out of range gives a default touch";
}

TEST_F(InputTests, MouseMapsThroughTheLetterboxWithBottomLeftOrigin) {
    // A 360x1240 window shows the 720x1240 screen at half scale, bars above and below.
    eng::Display::SetWindowSize({360, 1240});
    // The braces zero the whole event, so the fields not set below have a defined value.
    SDL_Event ev{};
    ev.type = SDL_MOUSEBUTTONDOWN;
    ev.button.button = SDL_BUTTON_LEFT;
    ev.button.x = 180;
    // The picture is 360 / 720 = half size and so 620 pixels high, which leaves (1240 - 620) / 2 =
    // 310 for each bar. SDL counts y downwards, so the picture ends at 930 and this point is at
    // 920.
    ev.button.y = 310 + 620 - 10;  // 10 window pixels above the bottom of the picture
    ASSERT_TRUE(eng::Input::HandleSdlEvent(ev));
    // The mouse event becomes a touch only in the next frame, so the count is read after a step.
    h.Step(1);
    ASSERT_EQ(eng::Input::TouchCount(), 1);
    // Window pixels are doubled on the way to the screen: x is 180 * 2 = 360, and 10 pixels above
    // the lower edge become y = 20, now counted upwards.
    EXPECT_TRUE(eng::NearlyEqual(eng::Input::GetTouch(0).position, {360, 20}));
}

TEST_F(InputTests, BackKeyReleasedOnceAndKeyboardTakesEscape) {
    h.PressBack();
    EXPECT_TRUE(eng::Input::BackKeyReleased()) << "the harness ends on the frame of release";
    h.Step(1);
    EXPECT_FALSE(eng::Input::BackKeyReleased()) << "only in that frame";
    eng::Input::Push(eng::InputEvent::KeyPress(eng::Key::Back));
    h.Step(1);
    // A press alone does not report a release. GetKey reads true while the key is held, and
    // BackKeyReleased turns true only in the frame that takes the KeyRelease below.
    EXPECT_FALSE(eng::Input::BackKeyReleased());
    EXPECT_TRUE(eng::Input::GetKey(eng::Key::Back));
    eng::Input::Push(eng::InputEvent::KeyRelease(eng::Key::Back));
    h.Step(1);
    EXPECT_TRUE(eng::Input::BackKeyReleased());

    auto kb = eng::SoftwareKeyboard::Open("abc");
    // With a keyboard open, the same press and release cancel the keyboard and go no further. A
    // screen that closes on Back therefore stays open while the user only dismisses the keyboard.
    h.PressBack();
    EXPECT_TRUE(kb->WasCanceled());
    EXPECT_FALSE(eng::Input::BackKeyReleased());
}

TEST_F(InputTests, SoftwareKeyboardTypingAndFilters) {
    auto kb = eng::SoftwareKeyboard::Open("ab");
    // The second character takes three bytes in UTF-8. One backspace has to remove all three,
    // since erasing a single byte would leave broken text behind "abc".
    h.Type("cあ");
    eng::Input::Push(eng::InputEvent::KeyPress(eng::Key::Backspace));
    eng::Input::Push(eng::InputEvent::KeyRelease(eng::Key::Backspace));
    h.Step(1);
    EXPECT_EQ(kb->Text(), "abc") << "backspace erases a whole code point";
    EXPECT_TRUE(kb->Active());
    h.SubmitKeyboard();
    EXPECT_TRUE(kb->Done());
    // Text typed after the submit must not reach the finished keyboard, so its result can still be
    // read later without change.
    h.Type("zzz");
    EXPECT_EQ(kb->Text(), "abc") << "a finished keyboard takes no more text";

    auto pad = eng::SoftwareKeyboard::Open(
        "", {.type = eng::KeyboardType::NumberPad, .characterLimit = 4});
    EXPECT_EQ(kb->GetStatus(), eng::SoftwareKeyboard::Status::Done)
        << "an old finished keyboard stays finished";
    // The letter, the hyphen and the full-width digit are dropped without using up the limit. The
    // digits 1, 2, 3 and 5 fill the four places, so the 6 is refused.
    h.Type("1a2-3４56");
    EXPECT_EQ(pad->Text(), "1235") << "ASCII digits only, up to the limit";
    // Opening another keyboard takes the focus from the pad, which was still active and so ends as
    // LostFocus. The first keyboard was already Done when the pad opened and kept that status.
    auto secure = eng::SoftwareKeyboard::Open("", {.secure = true});
    EXPECT_TRUE(secure->GetOptions().secure);
    EXPECT_EQ(pad->GetStatus(), eng::SoftwareKeyboard::Status::LostFocus);
}

TEST_F(InputTests, TypingWithoutASoftwareKeyboardIsReadForOneFrame) {
    // No keyboard is open here, so the text stays with Input, where a screen can read it for
    // itself.
    h.Type("か");
    EXPECT_EQ(eng::Input::TypedText(), "か") << "a screen with its own keys reads it";
    h.Step(1);
    EXPECT_EQ(eng::Input::TypedText(), "") << "only in the frame it came";

    eng::Input::Push(eng::InputEvent::Typed("1"));
    eng::Input::Push(eng::InputEvent::Typed("2"));
    h.Step(1);
    EXPECT_EQ(eng::Input::TypedText(), "12") << "a frame's reports joined in order";

    auto kb = eng::SoftwareKeyboard::Open("");
    // The same call now feeds the open keyboard, and TypedText stays empty, so one character is
    // not handled twice.
    h.Type("z");
    EXPECT_EQ(kb->Text(), "z");
    EXPECT_EQ(eng::Input::TypedText(), "") << "an open software keyboard takes it alone";
}

TEST_F(InputTests, TapeRoundTripsAndRejectsBadLines) {
    eng::InputTape tape;
    tape.Drag(3, {0, 0}, {30, 60}, 3);
    tape.Add(9, eng::InputEvent::KeyPress(eng::Key::Back));
    // The typed text holds a space and characters outside ASCII, so the saved line must keep
    // everything after its kind together as one text.
    tape.Add(9, eng::InputEvent::Typed("名前 1"));
    std::string error;
    auto parsed = eng::InputTape::Parse(tape.Save(), &error);
    ASSERT_TRUE(parsed) << error;
    // Comparing the saved texts covers the entries, their order and their frames in one check.
    EXPECT_EQ(parsed->Save(), tape.Save());
    EXPECT_EQ(parsed->LastFrame(), 9);

    struct Bad {
        const char* text;
        const char* fragment;
    };
    for (const Bad& b :
         {Bad{"1 down 0 1\n", "line 1"}, Bad{"# c\nx down\n", "line 2"},
          Bad{"1 keydown home\n", "unknown key"}, Bad{"1 hover 0 1 1\n", "unknown kind"}}) {
        EXPECT_FALSE(eng::InputTape::Parse(b.text, &error)) << b.text;
        EXPECT_NE(error.find(b.fragment), std::string::npos) << error;
    }
}

TEST_F(InputTests, RecordedRunReplaysTheSameTouches) {
    auto recording = std::make_shared<eng::InputTape>();
    eng::Input::Record(recording);
    h.DragAt({10, 10}, {50, 90}, 4);
    // Recording ends before playback begins, so the replay is not written into the tape it is
    // being read from.
    eng::Input::Record(nullptr);

    eng::Engine::Reset();
    eng::Input::Play(recording);
    std::vector<eng::Vec2> positions;
    for (int i = 0; i < 8; ++i) {
        h.Step(1);
        // Positions are gathered only in frames that have a touch, so front is where the press
        // landed and back is where the touch ended.
        if (eng::Input::TouchCount()) positions.push_back(eng::Input::GetTouch(0).position);
    }
    ASSERT_EQ(positions.size(), 6u);
    EXPECT_EQ(positions.front(), (eng::Vec2{10, 10}));
    EXPECT_EQ(positions.back(), (eng::Vec2{50, 90}));
}

TEST_F(InputTests, ATapeCountsFromItsStartFrameWhenRecordedAndWhenPlayed) {
    // Recorded from frame 20 of one run, played from frame 7 of another: the same touches
    // with the same spacing, shifted by the difference of the two starts.
    h.Step(15);
    auto recording = std::make_shared<eng::InputTape>();
    eng::Input::Record(recording, 20);
    eng::Input::Push(eng::InputEvent::Down(0, {5, 5}));  // before the start: not recorded
    h.Step(1);
    eng::Input::Push(eng::InputEvent::Up(0, {5, 5}));
    h.Step(6);  // the engine is at frame 22 now
    h.TapAt({30, 40});
    eng::Input::Record(nullptr);
    ASSERT_EQ(recording->Entries().size(), 2u);
    // The tap comes after frame 22, so its press falls in frame 23 and is stored as 23 - 20 = 3.
    EXPECT_EQ(recording->Entries().front().frame, 3);

    eng::Engine::Reset();
    eng::Input::Play(recording, 7);
    std::vector<int> downFrames;
    for (int i = 0; i < 14; ++i) {
        h.Step(1);
        if (eng::Input::TouchCount() && eng::Input::GetTouch(0).phase == eng::TouchPhase::Began)
            downFrames.push_back(eng::Time::FrameCount());
    }
    // The press stored as frame 3 plays in frame 7 + 3 = 10. The list has one element, so a second
    // press within the 14 frames would fail the test too.
    EXPECT_EQ(downFrames, std::vector<int>{10});
}

// No frame is stepped in this test, so a change to the collider, the rotation or the active flag
// must count in the very next query.
TEST_F(InputTests, PickThroughCameraHonoursColliderChangesAndRotation) {
    auto* camObj = eng::GameObject::Create("Camera");
    auto* cam = camObj->AddComponent<eng::Camera>();
    auto* button = eng::GameObject::Create("Button");
    button->SetLocalPosition({100, 200, 0});
    auto* box = button->AddComponent<eng::BoxCollider2D>();
    box->SetSize({40, 20});
    // Screen centre (360, 620) is world (0, 0) with the default camera.
    EXPECT_EQ(eng::Physics2D::PickObject(*cam, {460, 820}), button);
    // The button's centre is at screen (460, 820) and the box reaches 10 up and down. Screen y 835
    // is world y 215, which lies above its upper edge at 210.
    EXPECT_EQ(eng::Physics2D::PickObject(*cam, {460, 835}), nullptr);
    // The offset moves the box to world y 205 to 225, which takes in 215.
    box->SetCenter({0, 15});
    EXPECT_EQ(eng::Physics2D::PickObject(*cam, {460, 835}), button);
    box->SetCenter({});
    button->SetLocalRotation(90);  // now 20 wide and 40 tall
    EXPECT_EQ(eng::Physics2D::PickObject(*cam, {460, 835}), button);
    // Turned by 90 degrees, the box covers x 90 to 110 and y 180 to 220. Screen x 475 is world x
    // 115, just outside.
    EXPECT_EQ(eng::Physics2D::PickObject(*cam, {475, 820}), nullptr);

    auto hit = eng::Physics2D::Raycast({100, 0}, {0, 1});
    ASSERT_TRUE(hit);
    // The ray starts at y 0 and meets the lower edge of the turned box at 200 - 20 = 180. That is
    // also why the ray limited to 100 finds nothing.
    EXPECT_NEAR(hit.distance, 180.f, 1e-3f);
    EXPECT_FALSE(eng::Physics2D::Raycast({100, 0}, {0, -1}));
    EXPECT_FALSE(eng::Physics2D::Raycast({100, 0}, {0, 1}, 100.f));
    button->SetActive(false);
    EXPECT_EQ(eng::Physics2D::OverlapPoint({100, 200}), nullptr);
}

TEST_F(InputTests, HarnessTapsAnObjectFoundByPath) {
    auto* root = eng::GameObject::Create("UI Root");
    eng::GameObject::Create("Camera", root)->AddComponent<eng::Camera>()->orthographicSize =
        310;  // 2 px per unit
    auto* ok = eng::GameObject::Create("OK", root);
    ok->SetLocalPosition({50, -40, 0});
    ok->AddComponent<eng::BoxCollider2D>();
    auto point = h.ScreenPointOf("UI Root/OK");
    ASSERT_TRUE(point);
    // The screen is 1240 high and shows 2 * 310 units, so a unit takes 2 pixels: 360 + 50 * 2 =
    // 460 and 620 - 40 * 2 = 540.
    EXPECT_TRUE(eng::NearlyEqual(*point, {460, 540}));
    // An unknown path gives false and not a tap at some default point, so a test notices when an
    // object was renamed.
    EXPECT_FALSE(h.Tap("UI Root/Missing"));
    eng::Input::Push(eng::InputEvent::Down(0, *point));
    h.Step(1);
    EXPECT_EQ(eng::Physics2D::PickObject(*eng::Camera::Main(), eng::Input::GetTouch(0).position),
              ok);
}

}  // namespace

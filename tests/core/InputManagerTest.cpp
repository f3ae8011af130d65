/*
 * Feeds raw finger events to InputManager one frame at a time and checks the touch state,
 * position, drag and pinch ratio it derives from them. Events are pushed first, then a single
 * engine step lets the component read them, and only then are the getters asked. One finger
 * normally runs through Begin, Moved, Ended and None, and a second finger switches to Pinch. The
 * remaining tests cover what interrupts that cycle, such as touch being switched off or a request
 * in flight, and the queries for rectangles and keyboard text built around it.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ScenesFixture.h"
#include "core/scenes/InputManager.h"
#include "engine/Input.h"

using eng::InputEvent;
using eng::Vec2;
using Qel::DragState;
using Qel::InputManager;
using Qel::TouchState;

namespace {

class InputManagerTest : public coretest::ScenesFixture {
protected:
    void SetUp() override {
        ScenesFixture::SetUp();
        auto* obj = eng::GameObject::Create("Input");
        obj->SetTag(InputManager::kTag);
        input = obj->AddComponent<InputManager>();
    }
    // Events passed in one call belong to the same frame, so Down and Up together are a tap inside
    // one frame. An empty list lets a frame pass without events, which is how a held finger or a
    // delayed Ended is checked.
    void Frame(const std::vector<InputEvent>& events) {
        for (const auto& e : events) eng::Input::Push(e);
        h.Step(1);
    }
    InputManager* input = nullptr;
};

// What a frame feeds in and what must hold after it. The state is compared in every frame; a
// position, drag or pinch left unset is simply not checked there.
struct Expect {
    std::vector<InputEvent> events;
    TouchState state;
    std::optional<Vec2> pos{};
    std::optional<Vec2> drag{};
    std::optional<float> pinch{};
};

struct Sequence {
    const char* name;
    std::vector<Expect> frames;
};

InputEvent Down(int id, float x, float y) {
    return InputEvent::Down(id, {x, y});
}
InputEvent Move(int id, float x, float y) {
    return InputEvent::Move(id, {x, y});
}
InputEvent Up(int id, float x, float y) {
    return InputEvent::Up(id, {x, y});
}

}  // namespace

// The state lags behind the fingers in two cases. A finger pressed and lifted in the same frame
// still gives Begin, with Ended one frame later, so that no tap is lost. A finger lifted out of a
// pinch leaves Pinch in place for that frame, and the next one gives Moved if a finger remains or
// Ended if none does. A lone finger that is lifted gives Ended at once.
TEST_F(InputManagerTest, RawTouchSequencesGiveTheStatePositionDragAndPinch) {
    using S = TouchState;
    // The pinch value is the starting distance divided by the current one: fingers 100 apart that
    // close to 50 give 2, and 200 gives 0.5. If both start on the same point, the first distance
    // above zero becomes the base, so 20 gives 1 and 10 then gives 2. After a release, the base is
    // taken anew from the new fingers. A lifted finger does not move the position, so the drag row
    // keeps 130, 140 although the finger went up at 150, 150.
    const std::vector<Sequence> sequences = {
        {"a tap inside one frame begins, then ends in the next",
         {{{Down(0, 50, 60), Up(0, 50, 60)}, S::Begin, Vec2{50, 60}},
          {{}, S::Ended},
          {{}, S::None}}},
        {"still hold: Begin once, then Moved without movement",
         {{{Down(0, 100, 200)}, S::Begin, Vec2{100, 200}, Vec2{0, 0}},
          {{}, S::Moved, Vec2{100, 200}, Vec2{0, 0}},
          {{}, S::Moved},
          {{Up(0, 100, 200)}, S::Ended},
          {{}, S::None}}},
        {"drag, and the release keeps the last held position",
         {{{Down(0, 100, 100)}, S::Begin},
          {{Move(0, 130, 140)}, S::Moved, Vec2{130, 140}, Vec2{30, 40}},
          {{Up(0, 150, 150)}, S::Ended, Vec2{130, 140}},
          {{}, S::None}}},
        {"lifted between two updates goes from Begin straight to Ended",
         {{{Down(0, 10, 10)}, S::Begin}, {{Up(0, 10, 10)}, S::Ended}, {{}, S::None}}},
        {"second finger pinches, lifting one returns to Moved",
         {{{Down(0, 100, 100)}, S::Begin},
          {{Down(1, 200, 100)}, S::Pinch, std::nullopt, std::nullopt, 1.f},
          {{Move(1, 150, 100)}, S::Pinch, std::nullopt, std::nullopt, 2.f},
          {{Move(1, 300, 100)}, S::Pinch, std::nullopt, std::nullopt, 0.5f},
          {{Up(1, 300, 100)}, S::Pinch},
          {{}, S::Moved},
          {{Move(0, 110, 100)}, S::Moved, Vec2{110, 100}},
          {{Up(0, 110, 100)}, S::Ended},
          {{}, S::None}}},
        {"lifting both fingers gives Ended, then None",
         {{{Down(0, 100, 100)}, S::Begin},
          {{Down(1, 200, 100)}, S::Pinch, std::nullopt, std::nullopt, 1.f},
          {{Up(0, 100, 100), Up(1, 200, 100)}, S::Pinch},
          {{}, S::Ended},
          {{}, S::None}}},
        {"cancel ends the sequence at the touch's position",
         {{{Down(0, 10, 10)}, S::Begin},
          {{Move(0, 20, 25)}, S::Moved},
          {{InputEvent::Cancel(0)}, S::Ended, Vec2{20, 25}, Vec2{10, 15}},
          {{}, S::None}}},
        {"two fingers right after a release pinch from their own distance",
         {{{Down(0, 100, 100)}, S::Begin},
          {{Up(0, 100, 100)}, S::Ended},
          {{Down(2, 100, 100), Down(3, 140, 100)}, S::Pinch, std::nullopt, std::nullopt, 1.f},
          {{Move(3, 120, 100)}, S::Pinch, std::nullopt, std::nullopt, 2.f}}},
        {"fingers that coincide leave the ratio finite",
         {{{Down(0, 100, 100)}, S::Begin},
          {{Down(1, 100, 100)}, S::Pinch, std::nullopt, std::nullopt, 1.f},
          {{}, S::Pinch, std::nullopt, std::nullopt, 1.f},
          {{Move(1, 120, 100)}, S::Pinch, std::nullopt, std::nullopt, 1.f},
          {{Move(1, 110, 100)}, S::Pinch, std::nullopt, std::nullopt, 2.f}}},
    };
    for (const Sequence& seq : sequences) {
        SCOPED_TRACE(seq.name);
        // Every sequence starts from a quiet input.
        for (int i = 0; i < 3; ++i) Frame({Up(0, 0, 0), Up(1, 0, 0), Up(2, 0, 0), Up(3, 0, 0)});
        // The way back to None is longest from a pinch, which passes through Pinch, Ended and
        // None; that is why three quiet frames come first. The assert is fatal, because a leftover
        // state would make each later frame fail for the wrong reason.
        ASSERT_EQ(input->GetState(), TouchState::None);
        int n = 0;
        for (const Expect& f : seq.frames) {
            SCOPED_TRACE("frame " + std::to_string(++n));
            Frame(f.events);
            EXPECT_EQ(input->GetState(), f.state);
            if (f.pos) {
                EXPECT_FLOAT_EQ(input->GetTouchPos().x, f.pos->x);
                EXPECT_FLOAT_EQ(input->GetTouchPos().y, f.pos->y);
            }
            if (f.drag) {
                EXPECT_FLOAT_EQ(input->GetDragPos().x, f.drag->x);
                EXPECT_FLOAT_EQ(input->GetDragPos().y, f.drag->y);
            }
            if (f.pinch) {
                EXPECT_FLOAT_EQ(input->GetPinchValue(), *f.pinch);
            }
        }
    }
}

TEST_F(InputManagerTest, SwitchingTouchOffEndsTheSequenceAtOnce) {
    Frame({Down(0, 100, 100)});
    Frame({});
    ASSERT_EQ(input->GetState(), TouchState::Moved);
    // No frame runs between this call and the next check, so the state has to drop to None inside
    // SetTouchEnable and not at the next update.
    input->SetTouchEnable(false);
    EXPECT_EQ(input->GetState(), TouchState::None);
    Frame({Move(0, 150, 150)});
    EXPECT_EQ(input->GetState(), TouchState::None);
    // With touch on, asking for None matches any state, even when no finger is down. While touch
    // is off, even that question is answered with false.
    EXPECT_FALSE(input->IsTouch(TouchState::None));
    input->SetTouchEnable(true);
    Frame({});  // the finger is still down: a new sequence
    EXPECT_EQ(input->GetState(), TouchState::Begin);
    // The finger moved from 100 to 150 while touch was off. The new sequence starts where the
    // finger is now, not where the old one began.
    EXPECT_FLOAT_EQ(input->GetTouchPos().x, 150.f);
}

TEST_F(InputManagerTest, RequestInFlightFreezesTheStateAndHidesTheTouch) {
    Frame({Down(0, 100, 100)});
    Frame({Move(0, 110, 100)});
    ASSERT_EQ(input->GetState(), TouchState::Moved);
    // From here on the move to 200 and the release reach the engine's input, but InputManager does
    // not follow them. It keeps Moved and the last position it had seen, 110.
    SetInFlight(true);
    Frame({Move(0, 200, 100)});
    Frame({Up(0, 200, 100)});
    EXPECT_EQ(input->GetState(), TouchState::Moved);
    EXPECT_FLOAT_EQ(input->GetTouchPos().x, 110.f);
    EXPECT_FALSE(input->IsEnable());
    // GetState still reports Moved, yet the IsTouch queries answer false. Code that has to ignore
    // touches during a request must therefore ask these queries and not read the state.
    EXPECT_FALSE(input->IsTouch());
    EXPECT_FALSE(input->IsTouch(TouchState::Moved));
    EXPECT_FALSE(input->IsTouchScreen(TouchState::None));
    SetInFlight(false);
    Frame({});  // resumes from the frozen state: the finger has gone
    // The release during the request is not lost: Moved without a finger turns into Ended, so
    // whoever waits for the end of the drag still gets it.
    EXPECT_EQ(input->GetState(), TouchState::Ended);
}

TEST_F(InputManagerTest, QueriesByState) {
    EXPECT_TRUE(input->IsTouch(TouchState::None));  // "any", even with no touch
    EXPECT_FALSE(input->IsTouch(TouchState::Pinch));
    // Without an argument the question is whether there is a touch at all, so it is false here,
    // unlike the call with None above.
    EXPECT_FALSE(input->IsTouch());
    EXPECT_EQ(input->GetDragState(), DragState::None);
    Frame({Down(0, 100, 100)});
    EXPECT_TRUE(input->IsTouch(TouchState::Begin));
    EXPECT_FALSE(input->IsTouch(TouchState::Pinch));
    EXPECT_EQ(input->GetDragState(), DragState::Begin);
    Frame({Down(1, 200, 100)});
    EXPECT_TRUE(input->IsTouch(TouchState::Pinch));
    EXPECT_FALSE(input->IsTouch(TouchState::Moved));
    // The drag state covers one finger only. As soon as the second finger makes it a pinch, it
    // falls back to None, even though the first finger is still held.
    EXPECT_EQ(input->GetDragState(), DragState::None);
}

TEST_F(InputManagerTest, TouchRectIsStrictOnEveryEdge) {
    // The area runs from 0 to 720 across and from 0 to 1240 down. Each of the four edges is tested
    // twice: exactly on it, which counts as outside, and half a unit further in, which counts as
    // inside.
    struct Case {
        float x, y;
        bool inside;
    } cases[] = {
        {0, 600, false}, {0.5f, 600, true}, {720, 600, false},  {719.5f, 600, true},
        {360, 0, false}, {360, 0.5f, true}, {360, 1240, false}, {360, 1239.5f, true},
    };
    for (const Case& c : cases) {
        for (int i = 0; i < 3; ++i) Frame({Up(0, 0, 0)});
        Frame({Down(0, c.x, c.y)});
        Frame({Up(0, c.x, c.y)});
        ASSERT_EQ(input->GetState(), TouchState::Ended);
        EXPECT_EQ(input->IsTouchScreen(TouchState::Ended), c.inside) << c.x << "," << c.y;
        // A rectangle is given by its corner and size. Starting 1 before the touch with size 2
        // puts the touch in the middle; starting exactly at its x puts it on the left edge, which
        // is outside.
        EXPECT_EQ(input->IsTouchRect(c.x - 1, c.y - 1, 2, 2, TouchState::Ended), true);
        EXPECT_FALSE(input->IsTouchRect(c.x, c.y - 1, 2, 2, TouchState::Ended));
    }
    // The third argument is the side of a square that starts at the second point. From 9 it spans
    // 9 to 11 and holds 10; from 11 it starts beyond it.
    EXPECT_TRUE(InputManager::CheckVector3({10, 10, 0}, {9, 9, 0}, 2));
    EXPECT_FALSE(InputManager::CheckVector3({10, 10, 0}, {11, 10, 0}, 2));
}

TEST_F(InputManagerTest, KeyboardTextIsCutByCharacters) {
    // No value means that no keyboard was opened, which callers can tell apart from an empty text.
    // Once it is open, a limit of 0 gives an empty text and not a missing one.
    EXPECT_FALSE(input->GetKeyboardString(8).has_value());
    EXPECT_FALSE(input->IsShowingKeyboard());
    input->ShowKeyboard("はかいしんABCDE", eng::KeyboardType::Default, false);
    EXPECT_TRUE(input->IsShowingKeyboard());
    // Five kana and three letters make the eight characters. Each kana takes three bytes in UTF-8,
    // so a limit counted in bytes would stop in the middle of the third one.
    EXPECT_EQ(input->GetKeyboardString(8), "はかいしんABC");
    EXPECT_EQ(input->GetKeyboardString(20), "はかいしんABCDE");
    EXPECT_EQ(input->GetKeyboardString(0), "");
    eng::SoftwareKeyboard::Current()->Cancel();
    EXPECT_FALSE(input->IsShowingKeyboard());
}

TEST_F(InputManagerTest, ASecondTaggedCopyDestroysItself) {
    auto* copy = eng::GameObject::Create("Input2");
    // Both objects carry the same tag. Once the step has run, one of them is left, and it has to
    // be the one Instance already returned.
    copy->SetTag(InputManager::kTag);
    copy->AddComponent<InputManager>();
    h.Step(1);
    EXPECT_EQ(eng::GameObject::CountWithTag(InputManager::kTag), 1);
    EXPECT_EQ(InputManager::Instance(), input);
}

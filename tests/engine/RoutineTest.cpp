// Routines: resumed once per frame after Update, timed waits, nesting, and their host.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/AsyncOperation.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "support/EngineHarness.h"

namespace {

// Gives the routines a component to run on, and counts its updates so a test can show that frames
// went on after a routine failed.
class Host : public eng::Component {
public:
    void Update() override { ++updates; }
    int updates = 0;
};

// Member order matters: the harness is built before the host, which needs an engine to be created
// in, and frames is destroyed last because running routines hold a pointer to it.
class Routines : public ::testing::Test {
protected:
    std::vector<int> frames;  // frame numbers at which a routine was running
    qeltest::EngineHarness h;
    Host* host = eng::GameObject::Create("Host")->AddComponent<Host>();
};

// Records before it waits, so the first entry falls in the frame of the start. After the last
// entry it is resumed once more, and that leg ends it without recording.
eng::Routine EveryFrame(std::vector<int>* frames, int times) {
    for (int i = 0; i < times; ++i) {
        frames->push_back(eng::Time::FrameCount());
        co_await eng::NextFrame{};
    }
}

TEST_F(Routines, RunsAtOnceThenOncePerFrameAfterUpdate) {
    // Moves the clock to frame 1, so the start is told apart from frame 0.
    h.Step(1);
    host->StartRoutine(EveryFrame(&frames, 3));
    EXPECT_EQ(frames, (std::vector<int>{1})) << "the first leg runs inside StartRoutine";
    // One step more than the two entries still due: in frame 4 the loop ends and nothing may be
    // added.
    h.Step(3);
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 3}));
}

eng::Routine Wait(float seconds, std::vector<int>* frames) {
    co_await eng::WaitSeconds{seconds};
    frames->push_back(eng::Time::FrameCount());
}

// The frames waited come to seconds / timeScale * 30, and at least 1: 1 s at scale 2 is 15 frames,
// at scale 0.5 it is 60, and 0 s still waits one.
struct WaitCase {
    float seconds;
    float timeScale;
    int framesWaited;
};

TEST_F(Routines, WaitSecondsTakesTheRightNumberOfFrames) {
    const WaitCase cases[] = {
        {0.f, 1.f, 1},  {1.f / 30.f, 1.f, 1}, {0.5f, 1.f, 15}, {1.f, 1.f, 30},
        {0.1f, 1.f, 3}, {1.f, 2.f, 15},       {1.f, 0.5f, 60},
    };
    for (const WaitCase& c : cases) {
        eng::Time::SetTimeScale(c.timeScale);
        frames.clear();
        // The frame count runs on from case to case, so only the difference to this start can be
        // compared.
        int start = eng::Time::FrameCount();
        host->StartRoutine(Wait(c.seconds, &frames));
        // Longer than the longest wait of 60 frames; a routine resumed twice would show as a
        // second entry.
        h.Step(120);
        ASSERT_EQ(frames.size(), 1u);
        EXPECT_EQ(frames[0] - start, c.framesWaited) << c.seconds << " s at scale " << c.timeScale;
    }
}

eng::Routine Inner(std::vector<int>* log) {
    log->push_back(1);
    co_await eng::NextFrame{};
    log->push_back(2);
}

eng::Routine Outer(std::vector<int>* log) {
    log->push_back(0);
    co_await Inner(log);
    log->push_back(3);
    co_await eng::NextFrame{};
    log->push_back(4);
}

TEST_F(Routines, AwaitingARoutineRunsItToItsEnd) {
    host->StartRoutine(Outer(&frames));
    EXPECT_EQ(frames, (std::vector<int>{0, 1}));
    // In this one step the inner routine logs 2 and ends, and the outer logs 3 before it stops at
    // its own NextFrame.
    h.Step(1);
    EXPECT_EQ(frames, (std::vector<int>{0, 1, 2, 3}))
        << "the outer goes on in the frame the inner ends";
    h.Step(1);
    EXPECT_EQ(frames, (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST_F(Routines, StopWithHostDestructionAndDeactivation) {
    // Started in frame 0, it records frames 0, 1 and 2. The two steps after reactivation must
    // leave the count at 3.
    auto id = host->StartRoutine(EveryFrame(&frames, 100));
    h.Step(2);
    host->gameObject()->SetActive(false);
    EXPECT_FALSE(host->IsRoutineRunning(id));
    host->gameObject()->SetActive(true);
    h.Step(2);
    EXPECT_EQ(frames.size(), 3u) << "deactivating stops it for good";

    frames.clear();
    // One entry comes from the start itself and one from the first step; the other two steps add
    // none.
    host->StartRoutine(EveryFrame(&frames, 100));
    eng::Destroy(host);
    h.Step(3);
    EXPECT_EQ(frames.size(), 2u) << "it runs out the frame of the Destroy call, then stops";
}

// The routine's own state has to outlive StopAllRoutines, since the body runs on to its next
// co_await: 2 is still logged, 3 is not.
eng::Routine Stopper(Host* host, std::vector<int>* log) {
    log->push_back(1);
    co_await eng::NextFrame{};
    host->StopAllRoutines();  // stops itself while running
    log->push_back(2);
    co_await eng::NextFrame{};
    log->push_back(3);
}

TEST_F(Routines, RoutineMayStopItself) {
    host->StartRoutine(Stopper(host, &frames));
    h.Step(3);
    EXPECT_EQ(frames, (std::vector<int>{1, 2}));
}

eng::Routine ThrowingRoutine() {
    co_await eng::NextFrame{};
    throw std::runtime_error("routine failed");
}

// The exception comes out of the co_await, so the line after it must not run. The test sees this
// in its count: the three entries belong to EveryFrame, and a push here would make four.
eng::Routine AwaitsThrower(std::vector<int>* log) {
    co_await ThrowingRoutine();
    log->push_back(1);
}

TEST_F(Routines, ExceptionIsLoggedWithHostTypeAndEndsOnlyThatRoutine) {
    host->StartRoutine(AwaitsThrower(&frames));
    host->StartRoutine(EveryFrame(&frames, 3));
    h.Step(3);
    EXPECT_TRUE(h.Log().Contains("Host.routine")) << h.Log().Joined();
    EXPECT_TRUE(h.Log().Contains("routine failed"));
    EXPECT_EQ(frames.size(), 3u) << "the other routine went on";
    EXPECT_EQ(host->updates, 3);
}

// The operation is shared with the routine, which keeps it alive while waiting. The flag and the
// list are plain pointers and must outlive the routine.
eng::Routine AwaitOperation(std::shared_ptr<eng::AsyncFlag> op, bool* flag,
                            std::vector<int>* frames) {
    co_await eng::WaitUntil{[flag] { return *flag; }};
    frames->push_back(eng::Time::FrameCount());
    co_await op;
    frames->push_back(eng::Time::FrameCount());
}

TEST_F(Routines, WaitUntilAndAsyncOperation) {
    auto op = std::make_shared<eng::AsyncFlag>();
    bool flag = false;
    host->StartRoutine(AwaitOperation(op, &flag, &frames));
    h.Step(3);
    EXPECT_TRUE(frames.empty());
    // The flag set after frame 3 is noticed in frame 4. Frames 5 and 6 pass with the operation
    // open, and its completion is noticed in frame 7.
    flag = true;
    h.Step(1);
    EXPECT_EQ(frames, (std::vector<int>{4}));
    h.Step(2);
    op->Complete();
    h.Step(1);
    EXPECT_EQ(frames, (std::vector<int>{4, 7}));
}

TEST_F(Routines, InactiveHostCannotStartOne) {
    host->gameObject()->SetActive(false);
    // An id of 0 means nothing was started; the empty list shows that not even the first leg ran.
    EXPECT_EQ(host->StartRoutine(EveryFrame(&frames, 1)), 0u);
    EXPECT_TRUE(frames.empty());
}

}  // namespace

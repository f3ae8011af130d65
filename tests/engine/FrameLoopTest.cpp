// The order of a frame and what happens only at its boundary.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "support/EngineHarness.h"

namespace {

using Events = std::vector<std::string>;

// Appends "id.hook" to a list the test owns, so one list shows the order between components as
// well as between hooks. The list is borrowed and must outlive the component.
class Recorder : public eng::Component {
public:
    Recorder(Events* events, std::string id) : events_(events), id_(std::move(id)) {}
    void Awake() override { Add("Awake"); }
    void OnEnable() override { Add("OnEnable"); }
    void Start() override { Add("Start"); }
    void Update() override { Add("Update"); }
    void LateUpdate() override { Add("LateUpdate"); }
    void OnDisable() override { Add("OnDisable"); }
    void OnDestroy() override { Add("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Add(paused ? "Pause" : "Resume"); }

private:
    void Add(const char* hook) { events_->push_back(id_ + "." + hook); }
    Events* events_;
    std::string id_;
};

class FrameLoop : public ::testing::Test {
protected:
    // Members are destroyed in reverse order of declaration, so the harness goes while this list
    // is still alive.
    Events events;  // before the harness: its teardown still runs OnDestroy hooks
    qeltest::EngineHarness h;
};

TEST_F(FrameLoop, HooksRunInFrameOrder) {
    auto* a = eng::GameObject::Create("A")->AddComponent<Recorder>(&events, "a");
    auto* b = eng::GameObject::Create("B")->AddComponent<Recorder>(&events, "b");
    // No frame has run yet: Awake and OnEnable happen inside AddComponent, while Start waits for
    // the first step.
    EXPECT_EQ(events, (Events{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
    events.clear();
    h.Step(2);
    // Each phase visits both components before the next phase begins. Start appears in the first
    // frame alone, giving 6 events and then 4.
    EXPECT_EQ(events, (Events{"a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate",
                              "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
    events.clear();
    eng::Destroy(a->gameObject());
    EXPECT_EQ(events, Events{}) << "destruction waits for the end of the frame";
    h.Step(1);
    // It lives out the frame it was queued in, then goes after every LateUpdate.
    EXPECT_EQ(events, (Events{"a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
    events.clear();
    h.Step(1);
    EXPECT_EQ(events, (Events{"b.Update", "b.LateUpdate"}));
    (void)b;
}

// A component added during Update starts in the next frame, before its first Update.
class Spawner : public eng::Component {
public:
    explicit Spawner(Events* e) : events(e) {}
    void Update() override {
        // Without this guard another Recorder would be added in each frame.
        if (!spawned) {
            spawned = true;
            gameObject()->AddComponent<Recorder>(events, "late");
        }
    }
    Events* events;
    bool spawned = false;
};

TEST_F(FrameLoop, ComponentAddedDuringUpdateStartsNextFrame) {
    eng::GameObject::Create("S")->AddComponent<Spawner>(&events);
    h.Step(1);
    // The new component wakes at once, inside AddComponent, yet gets no LateUpdate even though
    // that phase of the same frame was still to come.
    EXPECT_EQ(events, (Events{"late.Awake", "late.OnEnable"}));
    events.clear();
    h.Step(1);
    EXPECT_EQ(events, (Events{"late.Start", "late.Update", "late.LateUpdate"}));
}

// Awake is put off until the first activation and is not repeated: switching off and on again
// gives OnDisable and OnEnable without a second Awake. These hooks run inside SetActive, with no
// step in between.
TEST_F(FrameLoop, InactiveObjectWakesOnFirstActivation) {
    auto* o = eng::GameObject::Create("O");
    o->SetActive(false);
    o->AddComponent<Recorder>(&events, "c");
    h.Step(1);
    EXPECT_TRUE(events.empty());
    o->SetActive(true);
    EXPECT_EQ(events, (Events{"c.Awake", "c.OnEnable"}));
    events.clear();
    o->SetActive(false);
    o->SetActive(true);
    EXPECT_EQ(events, (Events{"c.OnDisable", "c.OnEnable"}));
}

class Thrower : public eng::Component {
public:
    void Update() override { throw std::runtime_error("boom"); }
};

// Two log entries in two frames show that a component which throws is still updated in the next
// frame. The Recorder is created after it, so its two LateUpdates show the rest of each frame ran.
TEST_F(FrameLoop, ExceptionInHookIsLoggedWithTypeAndFrameGoesOn) {
    eng::GameObject::Create("Bad")->AddComponent<Thrower>();
    eng::GameObject::Create("Good")->AddComponent<Recorder>(&events, "g");
    h.Step(2);
    EXPECT_EQ(h.Log().Count("Thrower.Update"), 2) << h.Log().Joined();
    EXPECT_TRUE(h.Log().Contains("boom"));
    EXPECT_EQ(std::count(events.begin(), events.end(), "g.LateUpdate"), 2);
}

TEST_F(FrameLoop, SceneLoadHappensAtFrameEnd) {
    eng::Scenes::Register("Second", {.layout = "", .build = [] { eng::GameObject::Create("InSecond"); }});
    eng::GameObject::Create("Old")->AddComponent<Recorder>(&events, "old");
    h.Step(1);
    events.clear();
    ASSERT_TRUE(eng::Scenes::Load("Second"));
    // Load has only queued the change; until the frame ends, the old scene stays active and its
    // objects can still be found.
    EXPECT_NE(eng::Scenes::ActiveName(), "Second");
    EXPECT_NE(eng::GameObject::FindByName("Old"), nullptr);
    h.Step(1);
    EXPECT_EQ(eng::Scenes::ActiveName(), "Second");
    EXPECT_EQ(eng::GameObject::FindByName("Old"), nullptr);
    EXPECT_NE(eng::GameObject::FindByName("InSecond"), nullptr);
    // The old scene ran its whole last frame before going.
    EXPECT_EQ(events, (Events{"old.Update", "old.LateUpdate", "old.OnDisable", "old.OnDestroy"}));
    // An unregistered name is refused by the call itself, with a log entry and no frame needed.
    EXPECT_FALSE(eng::Scenes::Load("Missing"));
    EXPECT_TRUE(h.Log().Contains("'Missing' is not registered"));
    eng::Scenes::Unregister("Second");
}

// Thirty steps of 1/30 s make 1 s unscaled and 0.5 s at half scale. FrameCount ignores the scale,
// while DeltaTime includes it.
TEST_F(FrameLoop, TimeAdvancesInFixedStepsScaled) {
    eng::Time::SetTimeScale(0.5f);
    h.Step(30);
    EXPECT_EQ(eng::Time::FrameCount(), 30);
    EXPECT_NEAR(eng::Time::UnscaledTime(), 1.0, 1e-9);
    EXPECT_NEAR(eng::Time::TimeSinceStart(), 0.5, 1e-9);
    EXPECT_FLOAT_EQ(eng::Time::DeltaTime(), 0.5f / 30.f);
}

// The first 0.02 s is short of a step but is carried over, so the second call reaches 0.04 s and
// runs one. Ten seconds would be about 300 steps; the cap stops at 4, and the final call shows
// that nothing is left owing.
TEST_F(FrameLoop, AdvanceCatchesUpBoundedAndDropsTheBacklog) {
    auto& engine = h.Engine();
    EXPECT_EQ(engine.Advance(0.02), 0);
    EXPECT_EQ(engine.Advance(0.02), 1) << "0.04 s holds one 1/30 s step";
    EXPECT_EQ(engine.Advance(10.0, 4), 4) << "a long stall runs at most four steps";
    EXPECT_EQ(engine.Advance(0.0), 0) << "and the rest of the stall is dropped";
}

TEST_F(FrameLoop, PauseReachesAwakeComponentsOncePerChange) {
    eng::GameObject::Create("P")->AddComponent<Recorder>(&events, "p");
    // Drops the Awake and OnEnable entries, so the list holds just the pause events. The repeated
    // true below changes nothing and adds no entry.
    events.clear();
    h.Engine().SetApplicationPaused(true);
    h.Engine().SetApplicationPaused(true);
    h.Engine().SetApplicationPaused(false);
    EXPECT_EQ(events, (Events{"p.Pause", "p.Resume"}));
}

TEST_F(FrameLoop, DrawersRunAfterLogicInOrder) {
    std::vector<int> order;
    // Added in the opposite order to their order numbers, so the result shows that the lower
    // number draws first, not the earlier registration.
    h.Engine().AddDrawer([&] { order.push_back(2); }, 10);
    h.Engine().AddDrawer([&] { order.push_back(1); }, 0);
    h.Step(1);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

}  // namespace

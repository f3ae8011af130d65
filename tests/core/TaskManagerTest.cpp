/*
 * Pins the order in which the task runner calls its tasks. Probe tasks append each call to a
 * shared event log, a scenario queues additions, removals and pauses, and the finished log is
 * compared with the expected list. A step applies queued removals, then additions, then processes
 * the running tasks, and draws them last. Most tests step the runner by hand through World; the
 * last one lets the engine drive it as a component.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/scenes/TaskManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

using Qel::TaskBase;
using Qel::TaskManager;

namespace {

using Events = std::vector<std::string>;

// Records every call the runner makes, and lets a scenario act from inside process.
class Probe : public TaskBase {
public:
    // The log is held by reference and must outlive the probe.
    Probe(std::string id, Events& log) : id_(std::move(id)), log_(log) {}
    std::function<void()> onProcess;

    void Initialize() override { log_.push_back(id_ + ".Initialize"); }
    void finalize() override { log_.push_back(id_ + ".finalize"); }
    void Loading() override { log_.push_back(id_ + ".Loading"); }
    void process(float elapsed) override {
        char buf[32];
        // Step takes seconds but tasks receive milliseconds: 1/30 s arrives as 33.33. Two decimals
        // keep float noise out of the comparison.
        std::snprintf(buf, sizeof buf, ".process(%.2f)", elapsed);
        log_.push_back(id_ + buf);
        if (onProcess) {
            // The callback is moved out before it runs, so it may assign onProcess again without
            // destroying the function that is executing.
            auto f = std::move(onProcess);
            f();
        }
    }
    void Draw() override { log_.push_back(id_ + ".Draw"); }
    void SetPause(bool b) override {
        // The base call keeps the flag that IsPause reports; without it the probe would log the
        // change but not take it.
        TaskBase::SetPause(b);
        log_.push_back(id_ + (b ? ".Pause" : ".Resume"));
    }
    std::string name() const override { return id_; }

private:
    std::string id_;
    Events& log_;
};

// Everything one scenario needs. The log is declared first, so it is destroyed last, after the
// probes that refer to it.
struct World {
    Events log;
    TaskManager runner;
    std::map<std::string, std::unique_ptr<Probe>> tasks;
    // Creates a probe on first use and returns the same pointer for that id afterwards. The cases
    // on duplicates depend on this, since they queue one task twice.
    Probe* T(const std::string& id) {
        auto& p = tasks[id];
        if (!p) p = std::make_unique<Probe>(id, log);
        return p.get();
    }
    // One frame: the ordinary updates happened before, then the runner's step.
    void Frame(float seconds = 1.0f / 30.0f) {
        // The marker splits the log into frames; calls that show up before it were made outside a
        // step.
        log.push_back("--");
        runner.Step(seconds);
    }
};

struct Scenario {
    const char* name;
    std::function<void(World&)> run;
    Events expected;
};

TEST(TaskManager, FrameScenarios) {
    const Scenario scenarios[] = {
        {"nothing to run", [](World& w) { w.Frame(); }, {"--"}},
        {"added during updates runs in the same frame, in add order",
         [](World& w) {
             w.runner.addTask(w.T("A"));
             w.runner.addTask(w.T("B"));
             w.Frame();
             w.Frame();
         },
         {"--", "A.Initialize", "A.Loading", "B.Initialize", "B.Loading", "A.process(33.33)",
          "B.process(33.33)", "A.Draw", "B.Draw", "--", "A.process(33.33)", "B.process(33.33)",
          "A.Draw", "B.Draw"}},
        {"removed during updates is finalised before processing",
         [](World& w) {
             w.runner.addTask(w.T("A"));
             w.runner.addTask(w.T("B"));
             w.Frame();
             // Drops the calls of the setup frame, so the expected list covers just the frame
             // under test.
             w.log.clear();
             w.runner.removeTask(w.T("A"));
             w.Frame();
         },
         {"--", "A.finalize", "B.process(33.33)", "B.Draw"}},
        {"queue changes from inside process wait for the next frame",
         [](World& w) {
             w.runner.addTask(w.T("A"));
             w.Frame();
             w.log.clear();
             // Both changes are queued while A is being processed, so A is still drawn in that
             // frame. The next step finalises A before it initialises B.
             w.T("A")->onProcess = [&w] {
                 w.runner.removeTask(w.T("A"));
                 w.runner.addTask(w.T("B"));
             };
             w.Frame();
             w.Frame();
         },
         {"--", "A.process(33.33)", "A.Draw", "--", "A.finalize", "B.Initialize", "B.Loading",
          "B.process(33.33)", "B.Draw"}},
        {"queued for removal and addition before one step: ends up running",
         [](World& w) {
             // A is not running yet, so the removal finds nothing to finalise, and the addition,
             // applied after it, starts the task.
             w.runner.removeTask(w.T("A"));
             w.runner.addTask(w.T("A"));
             w.Frame();
         },
         {"--", "A.Initialize", "A.Loading", "A.process(33.33)", "A.Draw"}},
        {"queued twice for removal is finalised once",
         [](World& w) {
             w.runner.addTask(w.T("A"));
             w.Frame();
             w.log.clear();
             w.runner.removeTask(w.T("A"));
             w.runner.removeTask(w.T("A"));
             w.Frame();
             // A is already gone by now, so a late third removal must not finalise it again.
             w.runner.removeTask(w.T("A"));
             w.Frame();
         },
         {"--", "A.finalize", "--"}},
        {"added twice runs once",
         [](World& w) {
             w.runner.addTask(w.T("A"));
             w.runner.addTask(w.T("A"));
             w.Frame();
         },
         {"--", "A.Initialize", "A.Loading", "A.process(33.33)", "A.Draw"}},
        {"every task of a frame gets the same elapsed time",
         [](World& w) {
             w.runner.addTask(w.T("A"));
             w.runner.addTask(w.T("B"));
             w.Frame(0.05f);
         },
         {"--", "A.Initialize", "A.Loading", "B.Initialize", "B.Loading", "A.process(50.00)",
          "B.process(50.00)", "A.Draw", "B.Draw"}},
        {"pause reaches running tasks only, and the runner still steps paused tasks",
         [](World& w) {
             w.runner.addTask(w.T("A"));
             w.Frame();
             w.log.clear();
             w.runner.addTask(w.T("B"));
             // The pause goes out at once, which puts A.Pause ahead of the frame marker. B is
             // still queued and misses it, but is running by the time of the resume and receives
             // that.
             w.runner.OnApplicationPause(true);
             w.Frame();
             w.runner.OnApplicationPause(false);
         },
         {"A.Pause", "--", "B.Initialize", "B.Loading", "A.process(33.33)", "B.process(33.33)",
          "A.Draw", "B.Draw", "A.Resume", "B.Resume"}},
        {"pause before the runner started is ignored",
         [](World& w) {
             // No step has run yet, so the pause is dropped; it is not replayed to A when A
             // starts.
             w.runner.OnApplicationPause(true);
             w.runner.addTask(w.T("A"));
             w.Frame();
         },
         {"--", "A.Initialize", "A.Loading", "A.process(33.33)", "A.Draw"}},
    };
    for (const auto& s : scenarios) {
        // A new World for each row keeps tasks and queues from carrying over.
        World w;
        s.run(w);
        EXPECT_EQ(w.log, s.expected) << s.name;
    }
}

TEST(TaskManager, StrayRemovalIsLoggedNotFinalised) {
    eng::LogCapture capture;
    World w;
    w.runner.Initialize();
    w.runner.removeTask(w.T("Ghost"));
    w.Frame();
    EXPECT_EQ(w.log, (Events{"--"}));
    // The message names the task through name(), which for a probe is its id.
    EXPECT_TRUE(capture.Contains("Ghost"));
    EXPECT_FALSE(w.T("Ghost")->IsPause());
}

}  // namespace

namespace {

TEST(TaskManagerComponent, StepsAfterTheFrameUpdatesWithTheFrameTime) {
    // The engine is global, so it is reset here and again at the end, while the task and log on
    // this stack still exist.
    eng::Engine::Reset();
    Events log;
    Probe task("A", log);
    auto* object = eng::GameObject::Create("Runner");
    auto* runner = object->AddComponent<TaskManager>();
    EXPECT_EQ(TaskManager::Instance(), runner);
    runner->addTask(&task);
    eng::Engine::Get().Step();
    EXPECT_EQ(log, (Events{"A.Initialize", "A.Loading", "A.process(33.33)", "A.Draw"}));
    eng::Engine::Get().SetApplicationPaused(true);
    EXPECT_TRUE(task.IsPause());
    runner->removeTask(&task);
    eng::Engine::Get().Step();
    eng::Engine::Reset();
    // Checked after the reset, so this also shows that teardown adds no call behind the
    // finalisation.
    EXPECT_EQ(log.back(), "A.finalize");
}

}  // namespace

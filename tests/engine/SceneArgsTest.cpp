// Scene arguments and the process reset: an argument is there when the new scene's objects
// wake, survives a reload, reads as null under another type, and goes with the next load;
// every registered reset runs.
#include <gtest/gtest.h>

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ProcessState.h"
#include "engine/SceneArgs.h"
#include "engine/Scenes.h"
#include "support/EngineHarness.h"

namespace eng {
namespace {

struct StartArgs {
    int stage = 0;
    std::string name;
};

// Records what its scene carried when it woke.
class ArgsReader : public Component {
public:
    static inline int seenStage = -1;
    void Awake() override {
        const StartArgs* a = Scenes::ActiveArgs<StartArgs>();
        seenStage = a ? a->stage : -1;
    }
};

TEST(SceneArgs, ReachTheRootAtAwakeSurviveReloadAndGoWithTheNextLoad) {
    qeltest::EngineHarness h;
    Scenes::Register("ArgsScene", {.layout = {}, .build = [] {
                                       GameObject::Create("Root")->AddComponent<ArgsReader>();
                                   }});
    ASSERT_TRUE(h.LoadScene("ArgsScene", SceneArgs::Of(StartArgs{3, "3-1"})));
    EXPECT_EQ(ArgsReader::seenStage, 3);
    EXPECT_EQ(Scenes::ActiveArgs<int>(), nullptr);  // another type reads as nothing
    ASSERT_NE(Scenes::ActiveArgs<StartArgs>(), nullptr);
    EXPECT_EQ(Scenes::ActiveArgs<StartArgs>()->name, "3-1");

    ArgsReader::seenStage = -1;
    Scenes::ReloadActive();
    h.Step(2);
    EXPECT_EQ(ArgsReader::seenStage, 3);

    ASSERT_TRUE(h.LoadScene("ArgsScene"));
    EXPECT_EQ(ArgsReader::seenStage, -1);
    EXPECT_TRUE(Scenes::Active()->Args().Empty());
    Scenes::Unregister("ArgsScene");
}

TEST(ProcessState, RunsEveryRegisteredResetAfterTheEngine) {
    int runs = 0;
    AddProcessReset("test counter", [&runs] { ++runs; });
    AddProcessReset("test counter", [&runs] { runs += 10; });  // replaces, never doubles
    ResetProcessState();
    EXPECT_EQ(runs, 10);
    AddProcessReset("test counter", nullptr);
}

}  // namespace
}  // namespace eng

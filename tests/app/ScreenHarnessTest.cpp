// The screen harness as a screen's test uses it: a scene built in process with the global
// services present, a control tapped by its layout path sends a request that the scripted
// server answers by kind, and the label the answer fills is read back; the process is the
// same fresh one in every test.
#include <gtest/gtest.h>

#include "api/ApiController.h"
#include "api/SessionResponses.h"
#include "core/savedata/GlobalVariable.h"
#include "core/scenes/InputManager.h"
#include "core/scenes/SceneManager.h"
#include "engine/BoxCollider2D.h"
#include "engine/Camera.h"
#include "engine/ProcessState.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Label.h"
#include "engine/ui/UICamera.h"
#include "masterdata/MasterCsvHero.h"
#include "puzzle/PuzzleStartData.h"
#include "support/ScreenHarness.h"
#include "ui/MenuButton.h"

namespace qeltest {
namespace {

using Qel::API::Controller::ApiController;
using Kind = ScreenHarness::Kind;

// A screen with one control: a tap asks the server for its version and shows the address.
void BuildVersionScreen() {
    auto* root = eng::GameObject::Create("UI Root");
    auto* camera = eng::GameObject::Create("Camera", root);
    camera->AddComponent<eng::Camera>();
    camera->AddComponent<eng::ui::UICamera>();
    auto* label = eng::GameObject::Create("Address", root);
    label->AddComponent<eng::ui::Label>()->SetText("-");
    auto* ask = eng::GameObject::Create("Ask", root);
    ask->AddComponent<eng::BoxCollider2D>()->SetSize({200, 80});
    ask->AddComponent<eng::ui::EventListener>()->onClick.Add([](eng::GameObject&) {
        ApiController::Send<Kind::CheckVersion>([](auto& r) {
            if (auto* l = eng::GameObject::FindByPath("UI Root/Address"))
                l->GetComponent<eng::ui::Label>()->SetText(r.GetServerUrl());
        });
    });
}

TEST(ScreenHarness, TapSendsByKindAndTheAnswerReachesTheLabel) {
    ScreenHarness h;
    ASSERT_NE(h.GlobalInstance(), nullptr);
    EXPECT_NE(Qel::GlobalVariable::Instance(), nullptr);
    EXPECT_NE(Qel::InputManager::Instance(), nullptr);
    ASSERT_NE(h.Tables().MasterCsvHero(), nullptr);
    EXPECT_FALSE(h.Tables().MasterCsvHero()->GetEnableHeros().empty());

    ASSERT_TRUE(h.BuildScene(BuildVersionScreen, "Version"));
    h.Answer(Kind::CheckVersion, R"({"serverUrl":"https://example.test/api/"})");
    ASSERT_TRUE(h.Tap("UI Root/Ask"));
    ASSERT_TRUE(h.StepUntilAnswered());

    EXPECT_EQ(h.SentPaths(), std::vector<std::string>{"check_version"});
    EXPECT_EQ(h.Text("UI Root/Address"), "https://example.test/api/");
    ASSERT_TRUE(h.LastSent(Kind::CheckVersion).has_value());
    EXPECT_EQ(h.LastSent(Kind::Login), std::nullopt);
}

TEST(ScreenHarness, ErrorCodeShowsTheDialogFromTheSampleTables) {
    ScreenHarness h;
    ASSERT_TRUE(h.BuildScene(BuildVersionScreen, "Version"));
    h.AnswerCode(Kind::CheckVersion, "9999");
    ASSERT_TRUE(h.Tap("UI Root/Ask"));
    ASSERT_TRUE(h.StepUntilAnswered());
    // The failed answer reaches no screen callback; the error dialog holds the menus.
    EXPECT_EQ(h.Text("UI Root/Address"), "-");
    EXPECT_FALSE(Qel::MenuButton::isStaticEnableTouch);
}

// What one test leaves behind, the next one's harness does not see.
struct Leftovers : ::testing::TestWithParam<int> {};

TEST_P(Leftovers, ProcessStateStartsFreshInEveryHarness) {
    ScreenHarness h;
    EXPECT_TRUE(Qel::MenuButton::isStaticEnableTouch);
    EXPECT_EQ(Qel::PuzzleStartData::Current(), Qel::PuzzleStartArgs{});
    EXPECT_EQ(Qel::SceneManager::BackSceneName(), "");
    EXPECT_TRUE(ApiController::RetryHistory().empty());
    // Dirty everything for the next run.
    Qel::MenuButton::isStaticEnableTouch = false;
    Qel::PuzzleStartData::SetPuzzleStartData(2, 3, 4, 5, "1", "2", "d", "s", 1, 100);
    Qel::SceneManager::LoadScene("MainMenu");
    ASSERT_TRUE(h.BuildScene(BuildVersionScreen, "Version"));
    ASSERT_TRUE(h.Tap("UI Root/Ask"));
    ASSERT_TRUE(h.StepUntilAnswered());
}
INSTANTIATE_TEST_SUITE_P(TwoRuns, Leftovers, ::testing::Values(1, 2));

TEST(ScreenHarness, WithoutGlobalInstanceAScreenDetoursThroughTheStandaloneStart) {
    ScreenHarness h(ScreenHarness::Options{.globalInstance = false, .masterTables = false});
    EXPECT_EQ(h.GlobalInstance(), nullptr);
    ASSERT_TRUE(h.LoadScene("MainMenu", 1));
    ASSERT_TRUE(h.StepUntilSceneLoaded("StandaloneSceneStartup"));
}

TEST(ScreenHarness, SceneArgumentsReachTheActiveScene) {
    ScreenHarness h;
    Qel::PuzzleStartArgs start;
    start.DungeonNo = 2;
    start.stageName = "3-1";
    ASSERT_TRUE(h.LoadScene("MainMenu", eng::SceneArgs::Of(start)));
    EXPECT_EQ(Qel::PuzzleStartData::FromActiveScene(), start);
    EXPECT_EQ(Qel::PuzzleStartData::DungeonNo, 2);
    EXPECT_EQ(Qel::PuzzleStartData::s_stageName, "3-1");
}

}  // namespace
}  // namespace qeltest

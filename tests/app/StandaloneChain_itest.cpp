// The standalone start's request chain in process, against the local game server: a failed
// home-data request halts the start behind its error dialog and Retry carries it on, and the
// battle and event scenes are entered only after their start data has been fetched.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "api/ApiController.h"
#include "api/LocalGameServer.h"
#include "api/view/ApiView.h"
#include "app/ClientFlowFixture.h"
#include "app/ClientOptions.h"
#include "app/ClientServices.h"
#include "app/SceneCatalog.h"
#include "app/StandaloneStartupChain.h"
#include "core/savedata/GlobalVariable.h"
#include "core/savedata/LocalStorage.h"
#include "core/savedata/ServerClass.h"
#include "core/scenes/SceneManager.h"
#include "core/scenes/StandaloneSceneStartupManager.h"
#include "engine/GameObject.h"
#include "engine/Scenes.h"
#include "puzzle/PuzzleStartData.h"
#include "support/EngineHarness.h"
#include "support/TempDir.h"

namespace {

using Qel::StandaloneSceneStartupManager;

class StandaloneChainTest : public apptest::ClientFlowFixture {
protected:
    void SetUp() override {
        apptest::ClientFlowFixture::SetUp();
        if (HasFatalFailure()) return;
        // Stand-ins for the battle's and the event's scenes: they only need to be reached.
        for (const char* name : {"Introduction", "Event"})
            eng::Scenes::Register(name,
                                  {.layout = {}, .build = [] { eng::GameObject::Create("Root"); }});
    }
    void TearDown() override {
        for (const char* name : {"Introduction", "Event"}) eng::Scenes::Unregister(name);
        apptest::ClientFlowFixture::TearDown();
    }

    bool SceneListShown() { return h.IsActive("UI Root/SceneButtonCanvas/MainMenu"); }
    // Direct start to its scene list (the chain ran to its end).
    ::testing::AssertionResult StartToSceneList() {
        if (auto r = h.LoadScene(StandaloneSceneStartupManager::kSceneName); !r) return r;
        return Await([&] { return SceneListShown(); }, "scene list");
    }
    StandaloneSceneStartupManager* Manager() {
        return eng::Scenes::ActiveRoot<StandaloneSceneStartupManager>();
    }
};

TEST_F(StandaloneChainTest, FailedHomeDataHaltsTheStartUntilRetry) {
    ASSERT_TRUE(
        server
            ->Control("POST", "faults", {{"path", "home_data"}, {"kind", "code"}, {"code", "9999"}})
            .is_object());
    ASSERT_TRUE(h.LoadScene(StandaloneSceneStartupManager::kSceneName));
    auto dialogShown = [] {
        auto* view = Qel::API::View::ApiView::Instance();
        return view && view->Dialog() && view->Dialog()->IsShown();
    };
    ASSERT_TRUE(Await(dialogShown, "error dialog"));
    h.Step(60);
    EXPECT_TRUE(StandaloneSceneStartupManager::IsLoading());
    EXPECT_EQ(h.Find("UI Root/SceneButtonCanvas/MainMenu"), nullptr)
        << "the start went on past a failed request";

    Qel::API::View::ApiView::Instance()->Dialog()->OnButtonRetry();
    ASSERT_TRUE(Await([&] { return SceneListShown(); }, "scene list"));
    EXPECT_FALSE(StandaloneSceneStartupManager::IsLoading());
    EXPECT_EQ(server->Paths(),
              (std::vector<std::string>{"regist", "login", "home_data", "home_data"}));
}

TEST_F(StandaloneChainTest, BattleAndEventScenesFetchTheirStartDataFirst) {
    ASSERT_TRUE(StartToSceneList());
    server->ClearLog();
    ASSERT_NE(Manager(), nullptr);
    Manager()->LoadScene("Puzzle");
    ASSERT_TRUE(Await([] { return eng::Scenes::ActiveName() == "Introduction"; }, "Introduction"));
    auto requests = server->Requests();
    ASSERT_EQ(server->Paths(), (std::vector<std::string>{"party_list", "stage_start"}));
    EXPECT_EQ(
        requests[1]["json"].get<std::string>(),
        R"({"landid":"1","dungeonid":"1","eventid":"0","stageid":"1","darkstageflg":"0","partyno":"1"})");
    EXPECT_EQ(Qel::PuzzleStartData::LandNo, 0);
    EXPECT_EQ(Qel::PuzzleStartData::StageNo, 0);
    EXPECT_EQ(Qel::PuzzleStartData::EventId, 0);
    EXPECT_EQ(Qel::PuzzleStartData::s_dungeonName, "WORLD : 1");
    EXPECT_EQ(Qel::PuzzleStartData::s_stageName, "1-1");
    EXPECT_EQ(Qel::PuzzleStartData::s_dataKind, "0");
    EXPECT_EQ(Qel::PuzzleStartData::s_HiScore, 100);
    EXPECT_EQ(Qel::PuzzleStartData::s_difficulty, 0);

    // With the global instance in place the start scene goes straight to its way out.
    server->ClearLog();
    ASSERT_TRUE(h.LoadScene(StandaloneSceneStartupManager::kSceneName));
    ASSERT_NE(Manager(), nullptr);
    Manager()->LoadScene("Event");
    ASSERT_TRUE(Await([] { return eng::Scenes::ActiveName() == "Event"; }, "Event"));
    EXPECT_EQ(server->Paths(), std::vector<std::string>{"dungeon_land_list"});
}

}  // namespace

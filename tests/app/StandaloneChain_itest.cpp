// The standalone start's request chain in process, against the local game server: a failed
// home-data request halts the start behind its error dialog and Retry carries it on, the
// battle and event scenes are entered only after their start data has been fetched, and a
// kept battle result goes out before the home data and before the next stage start.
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
#include "api/StoredResultReport.h"
#include "api/messages/StageMessages.h"
#include "api/view/ApiView.h"
#include "app/ClientFlowFixture.h"
#include "app/ClientOptions.h"
#include "app/ClientServices.h"
#include "app/SceneCatalog.h"
#include "app/StandaloneStartupChain.h"
#include "core/savedata/GlobalVariable.h"
#include "core/savedata/LocalStorage.h"
#include "core/savedata/LocalStorageKeys.h"
#include "core/savedata/ServerClass.h"
#include "core/scenes/SceneManager.h"
#include "core/scenes/StandaloneSceneStartupManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scenes.h"
#include "engine/ui/Renderer.h"
#include "engine/ui/SceneDrawer.h"
#include "engine/ui/Texture.h"
#include "engine/ui/Widget.h"
#include "platform/PreferenceStore.h"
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
            ->Control("POST", "faults", {{"path", "home_data"}, {"kind", "drop"}})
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

    ASSERT_TRUE(h.TapErrorDialog("リトライ"));
    ASSERT_TRUE(Await([&] { return SceneListShown(); }, "scene list"));
    EXPECT_FALSE(StandaloneSceneStartupManager::IsLoading());
    EXPECT_EQ(server->Paths(),
              (std::vector<std::string>{"regist", "login", "home_data", "home_data"}));
}

// A first login whose time is no 64-bit number shows "9900", as a re-login does; each Retry
// logs in again, and a readable time carries the start on.
TEST_F(StandaloneChainTest, UnreadableLoginTimeShows9900AndRetryLogsInAgain) {
    auto view = [] { return Qel::API::View::ApiView::Instance(); };
    int shown = 0;
    for (const char* time : {"soon", "12abc", "99999999999999999999"}) {
        ASSERT_TRUE(server
                        ->Control("POST", "answers",
                                  {{"path", "login"},
                                   {"data", {{"uid", "1"}, {"sid", "s"}, {"time", time}}}})
                        .is_object());
        if (shown == 0)
            ASSERT_TRUE(h.LoadScene(StandaloneSceneStartupManager::kSceneName));
        else
            ASSERT_TRUE(h.TapErrorDialog("リトライ"));
        ++shown;
        ASSERT_TRUE(Await(
            [&] {
                // Settled: a dialog still fading in takes no press.
                return h.Log().Count("login answer carries no readable time") == shown &&
                       view()->Dialog()->IsShown() && !view()->Dialog()->IsFading() &&
                       view()->Dialog()->Text().ends_with("[9900]");
            },
            std::string("9900 for ") + time));
    }
    ASSERT_TRUE(server->Control("POST", "answers/clear").is_object());
    ASSERT_TRUE(h.TapErrorDialog("リトライ"));
    ASSERT_TRUE(Await([&] { return SceneListShown(); }, "scene list"));
    EXPECT_EQ(server->Paths(), (std::vector<std::string>{"regist", "login", "login", "login",
                                                         "login", "home_data"}));
}

// A store that cannot keep the account id never leads to a registration: the player sees
// the store's problem, and Retry on a working store registers once and carries on.
TEST_F(StandaloneChainTest, AStoreThatCannotPersistRegistersNothing) {
    std::filesystem::create_directories(root / "blocked");
    std::filesystem::create_directories(root / "blocked" / "preferences.sqlite" / "inner");
    Qel::LocalStorage::SetStore(
        platform::PreferenceStore::Open(root / "blocked" / "preferences.sqlite"));
    ASSERT_FALSE(Qel::LocalStorage::Store().Problem().empty());
    ASSERT_TRUE(h.LoadScene(StandaloneSceneStartupManager::kSceneName));
    auto view = [] { return Qel::API::View::ApiView::Instance(); };
    ASSERT_TRUE(Await(
        [&] {
            return view() && view()->Dialog()->IsShown() && !view()->Dialog()->IsFading() &&
                   view()->Dialog()->Text().find("blocked") != std::string::npos;
        },
        "the store's problem"));
    h.Step(30);
    EXPECT_TRUE(server->Paths().empty()) << "nothing may reach the server";

    Qel::LocalStorage::SetStore(platform::PreferenceStore::Open(root / "working.sqlite"));
    ASSERT_TRUE(h.TapErrorDialog("リトライ"));
    ASSERT_TRUE(Await([&] { return SceneListShown(); }, "scene list"));
    EXPECT_EQ(server->Paths(), (std::vector<std::string>{"regist", "login", "home_data"}));
}

// After a dropped login the error dialog, which lives under the kept "GlobalInstance" with
// no camera of its own, is drawn above the scene, and Retry, touched where it is drawn,
// logs in again and the start carries on.
TEST_F(StandaloneChainTest, DroppedLoginDialogIsOnScreenAndItsRetryTakesTheTouch) {
    eng::SceneDrawer drawer(eng::Renderer::CreateHeadless(720, 1240));
    ASSERT_TRUE(
        server->Control("POST", "faults", {{"path", "login"}, {"kind", "drop"}, {"count", 1}})
            .is_object());
    ASSERT_TRUE(h.LoadScene(StandaloneSceneStartupManager::kSceneName));
    auto view = [] { return Qel::API::View::ApiView::Instance(); };
    ASSERT_TRUE(Await(
        [&] { return view() && view()->Dialog()->IsShown() && !view()->Dialog()->IsFading(); },
        "error dialog"));
    using BT = Qel::API::View::ApiViewDialog::ButtonType;
    const char* retryPath = view()->Dialog()->LeftType() == BT::Retry    ? "Dialog/Body/ButtonLeft"
                            : view()->Dialog()->RightType() == BT::Retry ? "Dialog/Body/ButtonRight"
                                                                         : nullptr;
    ASSERT_NE(retryPath, nullptr) << "the dialog offers no Retry";
    eng::GameObject* retry = view()->Owner().Find(retryPath);
    ASSERT_NE(retry, nullptr);
    auto rect = eng::SceneDrawer::ScreenRect(*retry->GetComponent<eng::ui::Widget>());
    ASSERT_TRUE(rect);

    eng::Engine::Get().Draw();
    EXPECT_TRUE(drawer.Screenshot(root / "dropped-login.png"));
    auto frame = drawer.GetRenderer().ReadPixels();
    ASSERT_TRUE(frame);
    // Beside the caption, inside the button: the button's own colour (4a5a8a), not the scene.
    const eng::Vec2f at = drawer.VirtualToOutput({rect->x + 10, rect->y + rect->h / 2});
    const eng::Color px = frame->PixelAt(static_cast<int>(at.x), static_cast<int>(at.y));
    EXPECT_NEAR(px.R8(), 0x4a, 2);
    EXPECT_NEAR(px.G8(), 0x5a, 2);
    EXPECT_NEAR(px.B8(), 0x8a, 2);

    h.TapAt({rect->x + rect->w / 2, rect->y + rect->h / 2});
    ASSERT_TRUE(Await([&] { return SceneListShown(); }, "scene list"));
    EXPECT_EQ(server->Paths(), (std::vector<std::string>{"regist", "login", "login", "home_data"}));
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

// The result of the battle just started, kept as the result screen keeps it before sending.
std::string KeepResultOfCurrentBattle() {
    using Qel::API::Request::Stage::ResultSendInfo;
    ResultSendInfo info;
    info.stageseq = Qel::GlobalVariable::Instance()->GetPuzzleSEQ().value_or("");
    info.score = 2222;
    info.rank = ResultSendInfo::RankText(4);
    info.time = 42;
    info.herolist = "[]";
    const std::string body = Qel::JsonMapper::ToJson(info);
    Qel::API::Controller::StoredResultReport::Store(
        Qel::API::Controller::ApiKind::No::StageResultReflect, body);
    return body;
}

TEST_F(StandaloneChainTest, AKeptResultGoesBeforeTheHomeDataAndBeforeTheNextStageStart) {
    auto enterBattle = [&] {
        if (auto r = h.LoadScene(StandaloneSceneStartupManager::kSceneName); !r) return r;
        if (!Manager()) return ::testing::AssertionFailure() << "no start scene";
        Manager()->LoadScene("Puzzle");
        return Await([] { return eng::Scenes::ActiveName() == "Introduction"; }, "Introduction");
    };
    auto kept = [] {
        return Qel::LocalStorage::HasKeyPlayerPrefs(Qel::LocalStorageKeys::GetPuzzleGameEnd());
    };
    ASSERT_TRUE(StartToSceneList());
    ASSERT_TRUE(enterBattle());

    // The next login sends it first, so the home data already holds its grant.
    std::string body = KeepResultOfCurrentBattle();
    server->ClearLog();
    bool homeLoaded = false;
    Qel::StandaloneStartupHooks::Get().loginAndLoadHomeData([&] { homeLoaded = true; });
    ASSERT_TRUE(Await([&] { return homeLoaded; }, "home data"));
    auto requests = server->Requests();
    ASSERT_EQ(server->Paths(),
              (std::vector<std::string>{"login", "stage_result_reflect", "home_data"}));
    EXPECT_EQ(requests[1]["json"].get<std::string>(), body);
    EXPECT_EQ(requests[1]["code"], "0000");
    EXPECT_FALSE(kept());

    // A battle start sends it before its stage start.
    ASSERT_TRUE(enterBattle());
    body = KeepResultOfCurrentBattle();
    server->ClearLog();
    ASSERT_TRUE(enterBattle());
    requests = server->Requests();
    ASSERT_EQ(server->Paths(),
              (std::vector<std::string>{"party_list", "stage_result_reflect", "stage_start"}));
    EXPECT_EQ(requests[1]["json"].get<std::string>(), body);
    EXPECT_EQ(requests[1]["code"], "0000");
    EXPECT_FALSE(kept());
}

}  // namespace

// The development start: the detour of a scene opened without the global instance, the
// order of its steps and waits, the bounded push-token wait, a stalled request holding the
// chain until it is answered, the scene list of a direct start and the battle start data.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/savedata/GlobalVariable.h"
#include "core/savedata/LocalStorage.h"
#include "core/scenes/SceneManager.h"
#include "core/scenes/StandaloneSceneStartupManager.h"
#include "core/scenes/StandaloneSceneStartupPuzzleData.h"
#include "core/sound/SoundManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Scenes.h"
#include "engine/ui/Controls.h"
#include "engine/ui/UiComponents.h"
#include "platform/AuloEngine.h"
#include "platform/PreferenceStore.h"
#include "support/EngineHarness.h"
#include "support/TempContent.h"

namespace {

using Qel::StandaloneBattleStart;
using Qel::StandaloneSceneStartupManager;
using Qel::StandaloneStartupHooks;

// A game scene's root: detours at its creation like every scene root.
class DetouringRoot : public eng::Component {
public:
    // The result is ignored: when the global instance exists the call returns false and the scene
    // simply stays.
    void Awake() override { StandaloneSceneStartupManager::StartStandalone(); }
};

// A cut-down layout with what the manager refers to: the prefab to create, the canvas that stays
// hidden until the list is ready, and one button that serves as the pattern for the others.
constexpr const char* kStartLayout = R"({
  "root": {"object": "UI Root", "component": "StandaloneSceneStartupManager"},
  "objects": [{"name": "UI Root", "components": [
      {"type": "StandaloneSceneStartupManager", "globalInstance": "Prefab/TestGlobal",
       "sceneButtonCanvasObj": {"ref": "Canvas"}, "sceneButton": {"ref": "Canvas/SceneButton"}}],
    "children": [{"name": "Canvas", "children": [{"name": "SceneButton",
      "components": [{"type": "Widget", "size": [200, 60]}, {"type": "Button"}],
      "children": [{"name": "Text", "components": [{"type": "Label", "text": "?"}]}]}]}]}]
})";

class StandaloneStartupTest : public ::testing::Test {
protected:
    // Everything the manager looks up by name is set up first: component types, store, layouts and
    // scenes. The static state of earlier tests is cleared before the fakes go in.
    void SetUp() override {
        eng::ui::RegisterUiComponents();
        eng::ComponentRegistry::Register<StandaloneSceneStartupManager>(
            "StandaloneSceneStartupManager");
        Qel::LocalStorage::SetStore(platform::PreferenceStore::OpenInMemory());
        content.Write("layouts/StandaloneSceneStartup.json", kStartLayout);
        content.Write("layouts/Prefab/TestGlobal.json",
                      R"({"objects": [{"name": "Services", "children": [{"name": "Service"}]}]})");
        // The asset exists but is not in use, so the battles started from the scene list get the
        // default start data.
        content.Write(StandaloneSceneStartupPuzzleData::kResourcePath, R"({"IsUse": false})");
        eng::Scenes::Register(StandaloneSceneStartupManager::kSceneName,
                              {.layout = StandaloneSceneStartupManager::kSceneName});
        // These three scenes are registered for every test; each builds a root that detours as
        // soon as it is created.
        for (const char* name : {"Home", "Introduction", "Event"}) {
            eng::Scenes::Register(
                name, {.layout = {}, .build = [] {
                           eng::GameObject::Create("Root")->AddComponent<DetouringRoot>();
                       }});
        }
        StandaloneSceneStartupManager::ResetForTests();
        StandaloneSceneStartupPuzzleData::ResetEntity();
        Qel::SceneManager::ResetForTests();
        InstallFakes();
    }
    void TearDown() override {
        platform::AuloEngine::SetDeviceFactory({});
        // The installed hooks capture the fixture, so they have to go before it does.
        StandaloneStartupHooks::Reset();
        StandaloneSceneStartupManager::ResetForTests();
        StandaloneSceneStartupPuzzleData::ResetEntity();
        // Names that a test did not register are in this list too, so unregistering an unknown
        // scene has to be harmless.
        for (const char* name :
             {"Home", "Introduction", "Event", "MainMenu", "WorldMapNew", "Puzzle", "Gacha",
              "Mission", StandaloneSceneStartupManager::kSceneName})
            eng::Scenes::Unregister(name);
        Qel::LocalStorage::SetStore(nullptr);
    }

    // Each step records itself; each wait reads a flag the test sets.
    void InstallFakes() {
        auto& hooks = StandaloneStartupHooks::Get();
        // Hooks left empty here stay empty, so a step without a fake cannot run code installed
        // elsewhere.
        hooks = {};
        // Builds a hook that only records its name. The closure keeps the bare pointer, which is
        // fine for string literals because they live as long as the program.
        auto note = [this](const char* step) { return [this, step] { steps.push_back(step); }; };
        hooks.configureServices = note("configure");
        hooks.initGlobalData = note("globalData");
        hooks.initNotificationServices = note("pushListen");
        hooks.initLocalNotifications = note("localNotifications");
        hooks.initMonsterDef = note("monsterDef");
        hooks.initAppLog = note("appLog");
        hooks.startDownload = [this](eng::Component&) { steps.push_back("download"); };
        hooks.isDownloadEnd = [this] { return downloadEnd; };
        hooks.isReceivedNotificationToken = [this] { return tokenArrived; };
        // The callback is stored and not called, so the login counts as unanswered until the test
        // calls homeDataDone.
        hooks.loginAndLoadHomeData = [this](std::function<void()> done) {
            steps.push_back("login");
            homeDataDone = std::move(done);
        };
        // A coroutine lambda reaches its captures through the closure object, so this hook must
        // stay installed while the routine runs.
        hooks.eventCsvLoad = [this]() -> eng::Routine {
            steps.push_back("eventCsv");
            co_await eng::NextFrame{};
        };
        // The wait follows this flag and not the end of the routine above, which finishes after
        // one frame.
        hooks.isEventCsvLoadEnd = [this] { return eventCsvEnd; };
        hooks.removeTimeOutEvents = note("prune");
        hooks.prepareBattle = [this](const StandaloneBattleStart& start) {
            steps.push_back("battle");
            battles.push_back(start);
        };
        hooks.prepareEvent = note("event");
    }

    bool Active(const std::string& scene) const { return eng::Scenes::ActiveName() == scene; }

    qeltest::EngineHarness h;
    qeltest::TempContent content;
    // The names of the steps in the order they ran; tests clear it to look at one stretch of the
    // chain alone.
    std::vector<std::string> steps;
    std::vector<StandaloneBattleStart> battles;
    bool downloadEnd = false, tokenArrived = false, eventCsvEnd = false;
    std::function<void()> homeDataDone;
};

TEST_F(StandaloneStartupTest, SceneWithoutGlobalInstanceDetoursWaitsInOrderAndReturns) {
    ASSERT_TRUE(eng::Scenes::Load("Home"));
    // Home's root asks for the detour while it is being created, and the startup scene becomes
    // active a few steps later.
    QEL_STEP_UNTIL(h, Active(StandaloneSceneStartupManager::kSceneName), 5);
    h.Step(2);
    EXPECT_EQ(StandaloneSceneStartupManager::GetSceneName(), "Home");
    EXPECT_TRUE(StandaloneSceneStartupManager::IsLoading());
    ASSERT_NE(eng::GameObject::FindByName("GlobalInstance"), nullptr);
    // These seven steps run before the first wait. Download comes last because the chain then
    // waits for its end.
    EXPECT_EQ(steps,
              (std::vector<std::string>{"configure", "globalData", "pushListen",
                                        "localNotifications", "monsterDef", "appLog", "download"}));
    steps.clear();

    // Each wait holds until its condition, in order: download, token, home data, events.
    tokenArrived = true;
    h.Step(10);
    EXPECT_TRUE(steps.empty()) << "logged in before the download ended";
    downloadEnd = true;
    h.Step(3);
    ASSERT_EQ(steps, std::vector<std::string>{"login"});
    h.Step(10);
    EXPECT_EQ(steps.size(), 1u) << "went on before the home data";
    ASSERT_TRUE(homeDataDone);
    // Answers the login. The event data load starts within the next steps and the chain then stops
    // at its last wait, still reported as loading.
    homeDataDone();
    h.Step(3);
    EXPECT_EQ(steps, (std::vector<std::string>{"login", "eventCsv"}));
    EXPECT_TRUE(StandaloneSceneStartupManager::IsLoading());
    eventCsvEnd = true;
    QEL_STEP_UNTIL(h, Active("Home"), 5);
    EXPECT_EQ(steps, (std::vector<std::string>{"login", "eventCsv", "prune"}));
    EXPECT_FALSE(StandaloneSceneStartupManager::IsLoading());
    // The remembered scene name is cleared once the return has happened, so it cannot send a later
    // start back to Home.
    EXPECT_EQ(StandaloneSceneStartupManager::GetSceneName(), "");

    // Now the global instance exists: the scene stays, and nothing runs a second time.
    steps.clear();
    h.Step(5);
    EXPECT_TRUE(Active("Home"));
    // False means that no detour was started, because the global instance is there already.
    EXPECT_FALSE(StandaloneSceneStartupManager::StartStandalone());
    EXPECT_TRUE(steps.empty());
}

TEST_F(StandaloneStartupTest, PushTokenWaitIsBoundedThenLogsInWithoutOne) {
    downloadEnd = true;
    ASSERT_TRUE(h.LoadScene(StandaloneSceneStartupManager::kSceneName));
    // The token does not arrive in this test. Stopping 5 frames short of the limit shows that the
    // wait really lasts; the 20 steps after it leave room for the steps around the wait.
    h.Step(StandaloneSceneStartupManager::kPushTokenWaitFrames - 5);
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "login"), 0)
        << "gave up on the token too early";
    QEL_STEP_UNTIL(h, std::count(steps.begin(), steps.end(), "login") == 1, 20);
    EXPECT_TRUE(h.Log().Contains("no push token"));
}

TEST_F(StandaloneStartupTest, UnansweredRequestHoldsTheChainUntilItsRetryAnswers) {
    // All other waits are open, so the missing home data is the only thing that can hold the
    // chain.
    downloadEnd = tokenArrived = eventCsvEnd = true;
    ASSERT_TRUE(eng::Scenes::Load("Home"));
    QEL_STEP_UNTIL(h, homeDataDone != nullptr, 10);
    // The request failed: its dialog is up and no answer has come. Nothing moves on.
    h.Step(300);
    EXPECT_TRUE(Active(StandaloneSceneStartupManager::kSceneName));
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "eventCsv"), 0);
    // Retry resent it and the answer arrives: the chain continues from there.
    homeDataDone();
    QEL_STEP_UNTIL(h, Active("Home"), 10);
}

TEST_F(StandaloneStartupTest, DirectStartListsItsRegisteredScenesOnePerFrameAndEachLeavesItsWay) {
    // Every scene of the list but the three viewers, which this build does not have.
    for (const char* name : {"MainMenu", "WorldMapNew", "Puzzle", "Gacha", "Mission"})
        eng::Scenes::Register(name, {.layout = {}, .build = [] {}});
    downloadEnd = tokenArrived = eventCsvEnd = true;
    ASSERT_TRUE(h.LoadScene(StandaloneSceneStartupManager::kSceneName));
    // The canvas stays hidden while the buttons are being made and appears when the list is
    // complete.
    EXPECT_FALSE(h.IsActive("UI Root/Canvas"));
    QEL_STEP_UNTIL(h, homeDataDone != nullptr, 10);
    homeDataDone();
    QEL_STEP_UNTIL(h, h.Find("UI Root/Canvas/MainMenu") != nullptr, 10);
    // The second name is still missing in the step where the first appears, which shows that the
    // buttons come one per frame.
    EXPECT_EQ(h.Find("UI Root/Canvas/WorldMapNew"), nullptr) << "more than one button in a frame";
    QEL_STEP_UNTIL(h, h.IsActive("UI Root/Canvas"), 15);

    const std::vector<std::string> names{
        "MainMenu",        "WorldMapNew", "Introduction", "Puzzle",  "MaouViewer",
        "HeroTelopViewer", "CharaViewer", "Gacha",        "Mission", "Event"};
    auto* manager = eng::Scenes::ActiveRoot<StandaloneSceneStartupManager>();
    ASSERT_NE(manager, nullptr);
    // The manager's list keeps all ten names; the three that cannot be opened are only left out
    // when the buttons are made.
    EXPECT_EQ(std::vector<std::string>(manager->SceneNames().begin(), manager->SceneNames().end()),
              names);
    const std::vector<std::string> viewers{"MaouViewer", "HeroTelopViewer", "CharaViewer"};
    for (const std::string& name : names) {
        const bool viewer = std::find(viewers.begin(), viewers.end(), name) != viewers.end();
        EXPECT_EQ(h.Find("UI Root/Canvas/" + name) != nullptr, !viewer) << name;
        if (viewer) continue;
        EXPECT_EQ(h.Text("UI Root/Canvas/" + name + "/Text"), name);
        EXPECT_TRUE(h.IsActive("UI Root/Canvas/" + name));
    }
    // The pattern button itself stays hidden; the visible ones carry the names of their scenes.
    EXPECT_FALSE(h.IsActive("UI Root/Canvas/SceneButton"));
    EXPECT_TRUE(h.Log().Contains("0 : MainMenu"));
    // Gacha is eighth in the list, but with the three viewers skipped it becomes the fifth button,
    // number 4. Event likewise moves from number 9 to 6.
    EXPECT_TRUE(h.Log().Contains("4 : Gacha")) << "the buttons close up over the missing";
    EXPECT_TRUE(h.Log().Contains("6 : Event"));

    auto click = [&](const std::string& name) {
        // Calls the handler directly, so neither pointer input nor the position of the button
        // plays a part.
        h.Find("UI Root/Canvas/" + name)->GetComponent<eng::ui::Button>()->onClick();
    };
    click("Puzzle");
    click("Introduction");
    click("Event");
    // Thirteen steps have run by now: seven before the first wait, three up to the list and one
    // for each of the three clicks. The last six therefore start at the login.
    const std::vector<std::string> tail(steps.end() - 6, steps.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"login", "eventCsv", "prune", "battle", "battle",
                                              "event"}));
    // Puzzle and Introduction both prepare a battle, while Event has a hook of its own. Stage 1-1
    // is the default that applies when the asset is not in use.
    ASSERT_EQ(battles.size(), 2u);
    EXPECT_EQ(battles[0].stageName, "1-1");
    click("MainMenu");
    // The click on MainMenu also records that scene as the one to go back to.
    EXPECT_EQ(Qel::SceneManager::BackSceneName(), "MainMenu");
}

TEST_F(StandaloneStartupTest, OnlyScenesThisBuildCanOpenAreShownAndEventWhenItIsRouted) {
    // Event now has no registered scene and is shown only through its hook; removing the hook
    // below takes it off the list. Introduction remains because its scene is registered.
    eng::Scenes::Unregister("Event");
    const auto& names = StandaloneSceneStartupManager::DefaultSceneNames();
    EXPECT_EQ(StandaloneSceneStartupManager::ShownSceneNames(names),
              (std::vector<std::string>{"Introduction", "Event"}));
    StandaloneStartupHooks::Get().prepareEvent = {};
    EXPECT_EQ(StandaloneSceneStartupManager::ShownSceneNames(names),
              (std::vector<std::string>{"Introduction"}));
}

TEST_F(StandaloneStartupTest, TheStoredVolumesReachTheSoundManagerWithoutASave) {
    platform::AuloEngine::SetDeviceFactory(
        [](int channels, int) { return platform::OpenSilentAudioDevice(channels); });
    // Kept as a string so that the comparison at the end is exact: even a save with equal values
    // but other formatting would show.
    const std::string stored = R"({"bgmVolume":40,"seVolume":30})";
    Qel::LocalStorage::SetPlayerPrefs("SystemData", stored);
    auto* services = eng::GameObject::Create("Services");
    // The services are created before the scene is loaded, so without this the load would destroy
    // them.
    eng::DontDestroyOnLoad(services);
    services->AddComponent<Qel::GlobalVariable>();
    services->AddComponent<Qel::SoundManager>();

    ASSERT_TRUE(h.LoadScene(StandaloneSceneStartupManager::kSceneName));
    h.Step(1);
    const platform::AuloEngine* engine = platform::AuloEngine::Current();
    ASSERT_NE(engine, nullptr);
    // The stored 40 becomes 0.4 and is scaled by 0.67 to 0.268. The stored 30 becomes 0.3 and is
    // scaled by 0.1 to 0.03 for effects, monster effects and voices.
    EXPECT_NEAR(engine->CategoryVolume(2), 0.67f * 0.4f, 1e-5);  // music
    for (uint32_t category : {0u, 1u, 3u})
        EXPECT_NEAR(engine->CategoryVolume(category), 0.03f, 1e-5);
    EXPECT_EQ(Qel::LocalStorage::GetPlayerPrefs("SystemData"), stored);
}

TEST(StandaloneBattleStartTest, StartDataFromTheAsset) {
    struct Case {
        const char* what;
        // An empty optional stands for a missing asset and reaches From as a null pointer.
        std::optional<StandaloneSceneStartupPuzzleData> data;
        int land, dungeon, stage, event, party, difficulty;
        const char* dungeonName;
        const char* stageName;
    };
    StandaloneSceneStartupPuzzleData unused;
    // LandId differs from its default while IsUse stays false, so the second case shows that the
    // value is ignored and land 1 is used.
    unused.LandId = 4;
    StandaloneSceneStartupPuzzleData used = unused;
    used.IsUse = true;
    used.DungeonId = 3;
    used.StageId = 7;
    used.EventId = 12;
    used.PartyId = 2;
    StandaloneSceneStartupPuzzleData dark = used;
    // The flag changes two results: the difficulty becomes 1 and the dungeon name gains its
    // suffix. The stage name stays 3-7, made from dungeon 3 and stage 7.
    dark.isDarkStage = true;
    const Case cases[] = {
        {"missing asset", std::nullopt, 1, 1, 1, 0, 1, 0, "WORLD : 1", "1-1"},
        {"asset not in use", unused, 1, 1, 1, 0, 1, 0, "WORLD : 1", "1-1"},
        {"asset in use", used, 4, 3, 7, 12, 2, 0, "WORLD : 4", "3-7"},
        {"dark stage", dark, 4, 3, 7, 12, 2, 1, "WORLD : 4 - DarkStage", "3-7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto s = StandaloneBattleStart::From(c.data ? &*c.data : nullptr);
        EXPECT_EQ(s.landId, c.land);
        EXPECT_EQ(s.dungeonId, c.dungeon);
        EXPECT_EQ(s.stageId, c.stage);
        EXPECT_EQ(s.eventId, c.event);
        EXPECT_EQ(s.partyId, c.party);
        EXPECT_EQ(s.Difficulty(), c.difficulty);
        EXPECT_EQ(s.dungeonName, c.dungeonName);
        EXPECT_EQ(s.stageName, c.stageName);
    }
}

TEST(StandaloneBattleStartTest, AssetIsReadOnceAndAMissingOneIsRetried) {
    qeltest::TempContent content;
    eng::LogCapture log;
    StandaloneSceneStartupPuzzleData::ResetEntity();
    // The failed read is not remembered, so the call after the file has been written finds it
    // without a reset in between.
    EXPECT_EQ(StandaloneSceneStartupPuzzleData::Entity(), nullptr);
    EXPECT_TRUE(log.Contains("config/StandaloneSceneStartupPuzzleData.json not found."));
    content.Write(StandaloneSceneStartupPuzzleData::kResourcePath,
                  R"({"IsUse": true, "LandId": 2})");
    const auto* data = StandaloneSceneStartupPuzzleData::Entity();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->IsUse);
    EXPECT_EQ(data->LandId, 2);
    // StageId is absent from the file and keeps its default of 1.
    EXPECT_EQ(data->StageId, 1);
    // The entity is static, so the values of this test would otherwise reach the next one that
    // asks for it.
    StandaloneSceneStartupPuzzleData::ResetEntity();
}

}  // namespace

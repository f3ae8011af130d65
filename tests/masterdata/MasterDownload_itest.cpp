// The start-up download and the per-event files against a content server on 127.0.0.1:
// request order, progress, the end condition, the error-code table taking the downloaded
// file, and a broken master file ending in the retry dialog instead of an endless wait.
#include <gtest/gtest.h>
#include <unistd.h>

#include <any>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "core/BundleTestServer.h"
#include "core/ScenesFixture.h"
#include "core/assets/AssetBundleManager.h"
#include "core/savedata/ServerClass.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "masterdata/AssetBundleLoad.h"
#include "masterdata/EventCsvLoad.h"
#include "masterdata/MasterCsvErrorCode.h"
#include "masterdata/MasterCsvEvent.h"
#include "masterdata/MasterCsvHero.h"
#include "masterdata/MasterCsvLoadHooks.h"
#include "masterdata/MasterCsvManager.h"
#include "platform/BundleArchive.h"
#include "platform/BundleManifest.h"
#include "platform/Digest.h"
#include "platform/ServerList.h"
#include "support/TempDir.h"

using Qel::AssetBundleManager;
using Qel::Data::Master::Csv::MasterCsvLoadHooks;
using Qel::Data::Master::Csv::MasterCsvManager;
using Qel::Domain::Core::AssetBundleLoad;
using Qel::Domain::Core::EventCsvLoad;

namespace {

// Path on the content server under which Put publishes the bundles and, as "Android", the manifest
// that lists them.
constexpr const char* kPrefix = "AssetBundles/Android/";

// An empty component that gives the loads an object to run their coroutines on.
struct Host : eng::Component {};

// The rows of the download as they must be queued: bundle, item.
const std::vector<std::pair<std::string, std::string>> kExpectedOrder = {
    {"monster_image.bundle", ""},
    {"hero_image.bundle", ""},
    {"bait_image.bundle", ""},
    {"csv", "monster.csv"},
    {"csv", "hero.csv"},
    {"csv", "hero_text.csv"},
    {"csv", "monsterType.csv"},
    {"csv", "heroType.csv"},
    {"csv", "monster_skill.csv"},
    {"csv", "dig_skill.csv"},
    {"csv", "bait.csv"},
    {"csv", "recipe.csv"},
    {"csv", "monsterImage.csv"},
    {"csv", "heroImage.csv"},
    {"csv", "m_recipe_hint.csv"},
    {"csv", "mission.csv"},
    {"csv", "m_mission_text.csv"},
    {"csv", "land.csv"},
    {"csv", "dungeon.csv"},
    {"csv", "stage.csv"},
    {"csv", "item.csv"},
    {"csv", "puzzle_stage.csv"},
    {"csv", "puzzle_daily_stage.csv"},
    {"csv", "m_dig_expectation.csv"},
    {"csv", "m_dig_expectation_text.csv"},
    {"csv", "m_recipe_expectation_text.csv"},
    {"csv", "dig_grade.csv"},
    {"csv", "dig_shortening_stone.csv"},
    {"csv", "deco.csv"},
    {"csv", "decoImage.csv"},
    {"csv", "monster_evolution.csv"},
    {"csv", "monster_level.csv"},
    {"csv", "player_level.csv"},
    {"csv", "event.csv"},
    {"csv", "snack_bar.csv"},
    {"csv", "error_code.csv"},
};

// Published in the same csv bundle but not part of the start-up queue. The order has no effect
// here, as the names only become map keys; the event tests state the request order themselves.
const std::vector<std::string> kEventFiles = {"event_guerrilla.csv",
                                              "event_guerrilla_text.csv",
                                              "bingo.csv",
                                              "bingo_reward.csv",
                                              "bingo_square.csv",
                                              "bingo_open_kind.csv",
                                              "event_hierarchy_text.csv",
                                              "event_hierarchy_special.csv",
                                              "puzzle_guerrilla_stage.csv",
                                              "puzzle_hierarchy_stage.csv"};

// Only in the downloaded error-code file, never in the built-in one.
constexpr const char* kDownloadedCode = "7777";

// A missing sample is recorded as a failure under its file name, and the empty text lets the rest
// of the set-up go on.
std::string Sample(const std::string& file) {
    auto text = eng::Resources::ReadText("masterdata/" + file);
    EXPECT_TRUE(text) << file;
    return text.value_or("");
}

// Runs the real bundle manager against a local server. Tests edit csvFiles and call PutCsv, which
// rebuilds the csv bundle, its manifest entry and the published manifest. A manager that has
// already read a manifest keeps working from the old one until AdoptManifest hands it the new one.
class MasterDownloadTest : public coretest::ScenesFixture {
protected:
    void SetUp() override {
        ScenesFixture::SetUp();
        // The JSON is put together at run time because the asset address comes from the running
        // test server.
        const std::string json = R"({"selected": "Local",
          "cipher": { "key": "Wq7pLr3nVx9tKd2hJm5sBc8fGy4zNa6e", "iv": "5281736490816253" },
          "servers": [{ "name": "Local", "type": 4, "label": "", "api": "http://127.0.0.1:9/api/",
                        "asset": ")" +
                                 server.AssetBase() + R"(" }]})";
        auto list = platform::ServerList::Parse(json);
        ASSERT_TRUE(list.ok()) << list.error();
        Qel::Plugins::ServerClass::SetServerList(std::move(list).value());

        cacheDir = temp / "bundles";
        // Cleared before the manager gets the folder, so that bundles from an earlier run cannot
        // stand in for a download.
        std::filesystem::remove_all(cacheDir);
        auto* global = eng::GameObject::Create("Global");
        // Keeps the object that carries the bundle manager alive across scene changes.
        eng::DontDestroyOnLoad(global);
        manager = global->AddComponent<AssetBundleManager>();
        manager->SetCacheFolder(cacheDir);
        host = eng::GameObject::Create("Title")->AddComponent<Host>();

        for (const char* image : {"monster_image.bundle", "hero_image.bundle", "bait_image.bundle"})
            Put(image, {{"0000001.png", "picture"}});
        // Starts at 3 because the first three rows are image bundles without an item name. The
        // other 33 rows are files inside the csv bundle.
        for (size_t i = 3; i < kExpectedOrder.size(); ++i)
            csvFiles[kExpectedOrder[i].second] = Sample(kExpectedOrder[i].second);
        for (const std::string& f : kEventFiles) csvFiles[f] = Sample(f);
        // The extra row tells the downloaded table from the built-in one. It depends on the sample
        // ending in a line feed; otherwise it would run into the last row.
        csvFiles["error_code.csv"] += std::string(kDownloadedCode) + ",downloaded,|0|1|1|\n";
        PutCsv();

        // Records the address of each hero table reported, so a test can check both how often the
        // hook ran and for which table. The lambda captures the fixture, so TearDown has to remove
        // it.
        MasterCsvLoadHooks::SetHeroTableLoaded(
            [this](const Qel::Data::Master::Csv::MasterCsvHero& t) { heroTables.push_back(&t); });
    }
    void TearDown() override {
        MasterCsvLoadHooks::SetHeroTableLoaded({});
        EventCsvLoad::Reset();
        // The event loads fill the shared instance, whose tables would otherwise still be in force
        // in the next test.
        MasterCsvManager::DestroyInstance();
        Qel::Plugins::ServerClass::ResetServerList();
        std::filesystem::remove_all(cacheDir);
        ScenesFixture::TearDown();
    }

    // Publishes a bundle and then the manifest with its new digest and size, so that the two match
    // on the server after each call. Using a name again replaces the earlier bundle.
    void Put(const std::string& name, std::vector<std::pair<std::string, std::string>> entries) {
        platform::BundleWriter w;
        for (auto& [entry, text] : entries) w.AddText(entry, text);
        platform::Bytes bytes = w.ToBytes().value();
        // Digest and size must be taken before the bytes are moved to the server below.
        manifest.bundles[name] = {
            platform::Sha256::HexOf(bytes), static_cast<int64_t>(bytes.size()), {}};
        server.Put(kPrefix + name, std::move(bytes));
        const std::string json = manifest.ToJson();
        server.Put(std::string(kPrefix) + "Android", platform::Bytes(json.begin(), json.end()));
    }
    void PutCsv() {
        std::vector<std::pair<std::string, std::string>> entries(csvFiles.begin(), csvFiles.end());
        Put("csv", std::move(entries));
    }

    ::testing::AssertionResult Until(const std::function<bool()>& pred, int maxFrames = 6000) {
        // The condition is checked before each step, so one that already holds costs no frame.
        for (int i = 0; i < maxFrames; ++i) {
            if (pred()) return ::testing::AssertionSuccess();
            h.Step(1);
            // The transfers run in real time. Without the pause the frames could be used up before
            // the server answers; 6000 pauses of 200 microseconds allow at least 1.2 seconds.
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return ::testing::AssertionFailure() << "not reached in " << maxFrames << " frames; log:\n"
                                             << h.Log().Joined();
    }

    coretest::BundleTestServer server;
    platform::BundleManifest manifest;
    std::map<std::string, std::string> csvFiles;
    qeltest::TempDir temp;
    std::filesystem::path cacheDir;
    // The manager and the host belong to their game objects; the fixture just points at them.
    AssetBundleManager* manager = nullptr;
    Host* host = nullptr;
    // Passed to AssetBundleLoad by the start-up tests. The event loads do not use it and write to
    // MasterCsvManager::Instance().
    MasterCsvManager tables;
    std::vector<const Qel::Data::Master::Csv::MasterCsvHero*> heroTables;
};

TEST_F(MasterDownloadTest, QueuesTheThirtySixRequestsInOrderAndEndsOnlyAfterTheLast) {
    AssetBundleLoad load(&tables);
    ASSERT_TRUE(load.LoadErrorCode());
    ASSERT_TRUE(tables.MasterCsvErrorCode());
    EXPECT_FALSE(tables.MasterCsvErrorCode()->Find("0001") == nullptr);
    // The built-in table must lack this code, or finding it after the download would prove
    // nothing.
    EXPECT_EQ(tables.MasterCsvErrorCode()->Find(kDownloadedCode), nullptr);
    // With nothing requested yet, zero of zero must not count as finished.
    EXPECT_FALSE(load.IsLoadEnd());

    struct Progress {
        int count, num;
        bool ended;
    };
    std::vector<Progress> progress;
    // The callback takes a snapshot each time it runs, because the counters read after the
    // download would show only the final state.
    load.LoadStart(*host, [&] {
        progress.push_back({load.LoadCount(), load.LoadNum(), load.IsLoadEnd()});
    });
    EXPECT_FALSE(load.IsLoadEnd());  // the manifest is still on its way

    // The total becomes 36 once the manifest has arrived and the requests are queued: 3 image
    // bundles and 33 csv files.
    ASSERT_TRUE(Until([&] { return load.LoadNum() == 36; }));
    std::vector<std::pair<std::string, std::string>> queued;
    for (const auto& r : manager->Queue()) {
        if (r->itemName == "AssetBundleManifest") continue;  // done, not yet dropped
        queued.emplace_back(r->assetFileName, r->itemName);
        // The requests ask for their bundles to be kept, which is why GetAssetBundle still finds
        // them at the end of the test.
        EXPECT_TRUE(r->isKeep);
        EXPECT_FALSE(r->isUnload);
    }
    EXPECT_EQ(queued, kExpectedOrder);

    ASSERT_TRUE(Until([&] { return progress.size() == 36; })) << progress.size();
    for (int i = 0; i < 36; ++i) {
        EXPECT_EQ(progress[i].count, i + 1);
        EXPECT_EQ(progress[i].num, 36);
        // The end must already be visible inside the last callback, at index 35, and in none
        // before it.
        EXPECT_EQ(progress[i].ended, i == 35) << i;
    }
    EXPECT_TRUE(load.IsLoadEnd());
    EXPECT_TRUE(dialogs.empty());
    // Goes by position in the catalog, so the tables of the start-up download have to be its first
    // kMasterFileCount entries.
    for (int i = 0; i < AssetBundleLoad::kMasterFileCount; ++i)
        EXPECT_TRUE(tables.IsLoaded(Qel::Data::Master::Csv::kMasterCsvTables[i].id)) << i;
    // The downloaded error codes replace the built-in ones.
    EXPECT_NE(tables.MasterCsvErrorCode()->Find(kDownloadedCode), nullptr);
    // The roster's recount ran once, on the table now in force.
    ASSERT_EQ(heroTables.size(), 1u);
    // Compares addresses: the hook must have seen the table that the manager now hands out, not a
    // temporary copy.
    EXPECT_EQ(heroTables[0], tables.MasterCsvHero().get());
    EXPECT_TRUE(manager->GetAssetBundle("csv"));
    EXPECT_TRUE(manager->GetAssetBundle("hero_image.bundle"));
}

TEST_F(MasterDownloadTest, ABrokenMasterFileEndsInTheRetryDialogNotAnEndlessWait) {
    csvFiles["land.csv"] = "landId,name\n1\n";  // a row too short for the land table
    csvFiles.erase("item.csv");                 // and a file the bundle lacks
    PutCsv();
    AssetBundleLoad load(&tables);
    int calls = 0;
    load.LoadStart(*host, [&] { ++calls; });
    // Two of the 36 files fail, which leaves 34 callbacks. The empty load stack shows that the
    // other two are not merely late.
    ASSERT_TRUE(Until([&] { return calls == 34 && manager->GetLoadStackNum() == 0; }));
    // Gives a stray callback or a second dialog time to appear before the counts are checked.
    h.Step(30);
    EXPECT_EQ(calls, 34);
    EXPECT_FALSE(load.IsLoadEnd());
    EXPECT_FALSE(tables.MasterCsvLand());  // nothing half-loaded in force
    EXPECT_EQ(load.FailedFiles(), (std::set<std::string>{"item.csv", "land.csv"}));
    ASSERT_EQ(dialogs.size(), 1u);  // one dialog whose Retry covers both
    EXPECT_EQ(dialogs[0].code, "0002");
    EXPECT_TRUE(dialogs[0].retry);
    EXPECT_FALSE(dialogs[0].title);  // the dialog's own Title: cache cleared, back to the title
    EXPECT_TRUE(h.Log().Contains("land.csv"));

    // The server now has sound files; Retry asks again and the download ends.
    csvFiles["land.csv"] = Sample("land.csv");
    csvFiles["item.csv"] = Sample("item.csv");
    PutCsv();
    // The rebuilt csv bundle has a new digest, so the manager needs the new manifest before the
    // retry. It gets a copy, as the fixture goes on changing its own.
    auto fixed = std::make_shared<platform::BundleManifest>(manifest);
    manager->AdoptManifest(fixed);
    dialogs[0].retry();
    ASSERT_TRUE(Until([&] { return load.IsLoadEnd(); }));
    // Retry asks again for the two failed files alone: 34 + 2 = 36. Starting over would have given
    // 70.
    EXPECT_EQ(calls, 36);
    EXPECT_TRUE(tables.MasterCsvLand() && tables.MasterCsvItem());
    EXPECT_TRUE(load.FailedFiles().empty());
    EXPECT_EQ(dialogs.size(), 1u);
}

// The event table holds one event of each kind that matters, by id.
class EventCsvLoadTest : public MasterDownloadTest {
protected:
    void SetUp() override {
        MasterDownloadTest::SetUp();
        LoadManifest();
    }
    void LoadManifest() {
        bool done = false;
        manager->LoadAssetBundleManifest(
            [&](const std::string&, const std::any&, Qel::BundleAssetPtr) { done = true; });
        // Waits for the queue to drain as well as for the callback, because a finished request can
        // stay queued for a while and would then show up in Requested().
        ASSERT_TRUE(Until([&] { return done && manager->GetLoadStackNum() == 0; }));
    }
    // The server's bundles changed after the manifest was read: take the new one.
    void Republish() {
        // PutCsv has to come first, since it updates the manifest that is copied in the next step.
        PutCsv();
        manager->AdoptManifest(std::make_shared<platform::BundleManifest>(manifest));
    }
    // Lists whatever is queued at this moment, in order, so it has to be read right after a load
    // starts and before any frame runs.
    std::vector<std::string> Requested() const {
        std::vector<std::string> files;
        for (const auto& r : manager->Queue()) files.push_back(r->itemName);
        return files;
    }
    // The list is captured by value because the provider is called after this function has
    // returned.
    void Current(std::vector<int> kinds) {
        EventCsvLoad::SetCurrentEventKinds([kinds] { return kinds; });
    }
};

TEST_F(EventCsvLoadTest, RequestsTheFilesOfEachCurrentEventByKind) {
    struct Case {
        std::vector<int> kinds;
        std::vector<std::string> files;
    };
    const std::vector<Case> cases = {
        {{}, {}},
        {{2, 6, 1}, {}},  // daily, ranking and collabo events bring no files
        {{7, 5},
         {"event_guerrilla.csv", "event_guerrilla_text.csv", "bingo.csv", "bingo_reward.csv",
          "bingo_square.csv", "bingo_open_kind.csv"}},
        {{8, 8},
         {"event_hierarchy_text.csv", "event_hierarchy_special.csv", "event_hierarchy_text.csv",
          "event_hierarchy_special.csv"}},
    };
    for (const Case& c : cases) {
        Current(c.kinds);
        bool ended = false;
        // The flag is passed as a parameter and not captured: the lambda object is gone after this
        // statement, while a coroutine's parameters live on in its frame.
        host->StartRoutine([](bool* flag) -> eng::Routine {
            co_await EventCsvLoad::LoadCsv();
            *flag = true;
        }(&ended));
        // No frame has run yet, so the load must queue its requests as soon as it starts. For {8,
        // 8} both files are expected twice, as events of the same kind are not merged.
        EXPECT_EQ(Requested(), c.files) << c.kinds.size();
        EXPECT_EQ(EventCsvLoad::LoadCsvNum(), static_cast<int>(c.files.size()));
        EXPECT_EQ(EventCsvLoad::IsLoadEnd(), c.files.empty());
        // The queue must be empty before the next case, or its list would include leftovers from
        // this one.
        ASSERT_TRUE(Until([&] { return ended && manager->GetLoadStackNum() == 0; }));
        EXPECT_EQ(EventCsvLoad::LoadCsvCount(), static_cast<int>(c.files.size()));
        EXPECT_TRUE(EventCsvLoad::IsLoadEnd());
    }
    auto& m = MasterCsvManager::Instance();
    EXPECT_TRUE(m.MasterCsvEventGuerrilla() && m.MasterCsvBingoOpenKind() &&
                m.MasterCsvEventHierarchySpecial());
}

TEST_F(EventCsvLoadTest, StageTablesOfGuerrillaAndHierarchyOnly) {
    Current({2, 7, 8});
    bool ended = false;
    host->StartRoutine([](bool* flag) -> eng::Routine {
        co_await EventCsvLoad::LoadCsvDetails();
        *flag = true;
    }(&ended));
    // Of the three current events, kind 2 adds no stage file here, although it is in the list.
    EXPECT_EQ(Requested(), (std::vector<std::string>{"puzzle_guerrilla_stage.csv",
                                                     "puzzle_hierarchy_stage.csv"}));
    ASSERT_TRUE(Until([&] { return ended; }));
    EXPECT_TRUE(MasterCsvManager::Instance().MasterCsvPuzzleHierarchyStage());

    // Kind 5 has no stage table, so the load ends at once with a total of 0.
    EventCsvLoad::LoadCsvDetails(5, true);
    EXPECT_EQ(EventCsvLoad::LoadCsvNum(), 0);
    EXPECT_TRUE(EventCsvLoad::IsLoadEnd());
    EventCsvLoad::LoadCsvDetails(7, false);
    EXPECT_EQ(EventCsvLoad::LoadCsvNum(), 1);
    EXPECT_FALSE(EventCsvLoad::IsLoadEnd());
    // Lets the request finish so that none is still running when TearDown resets the loader and
    // destroys the tables.
    ASSERT_TRUE(Until([] { return EventCsvLoad::IsLoadEnd(); }));
}

TEST_F(EventCsvLoadTest, OverlappingLoadsKeepTheirOwnCounts) {
    // The home screen's load is running when a dungeon view asks for its stage table: the
    // first load still waits for all six of its files, the second for its one.
    Current({7, 5});
    bool homeEnded = false;
    host->StartRoutine([](bool* flag) -> eng::Routine {
        co_await EventCsvLoad::LoadCsv();
        *flag = true;
    }(&homeEnded));
    EventCsvLoad::LoadCsvDetails(7, true);
    // The counters describe the load started last: 1, not 6 + 1 = 7.
    EXPECT_EQ(EventCsvLoad::LoadCsvNum(), 1);
    auto& m = MasterCsvManager::Instance();
    ASSERT_TRUE(Until([&] { return m.MasterCsvEventGuerrilla() != nullptr; }));
    // One of the six files has arrived, and that must not release the waiting coroutine.
    EXPECT_FALSE(homeEnded);
    EXPECT_FALSE(EventCsvLoad::IsLoadEnd());
    ASSERT_TRUE(Until([&] { return homeEnded; }));
    EXPECT_TRUE(m.MasterCsvBingoOpenKind());  // the home load's last file
    ASSERT_TRUE(Until([] { return EventCsvLoad::IsLoadEnd(); }));
    EXPECT_TRUE(m.MasterCsvPuzzleGuerrillaStage());
    // The six files finished by the other load must not be added to this count.
    EXPECT_EQ(EventCsvLoad::LoadCsvCount(), 1);
}

TEST_F(EventCsvLoadTest, ABrokenEventFileWaitsForTheRetryDialog) {
    // The single data row has one field, too few for this table, so the bundle arrives intact and
    // the parse is what fails.
    csvFiles["bingo_square.csv"] = "broken\n1\n";
    Republish();
    Current({5});
    bool ended = false;
    host->StartRoutine([](bool* flag) -> eng::Routine {
        co_await EventCsvLoad::LoadCsv();
        *flag = true;
    }(&ended));
    ASSERT_TRUE(Until([&] { return !dialogs.empty(); }));
    // Extra frames in which a coroutine that wrongly gave up waiting would set the flag.
    h.Step(30);
    EXPECT_FALSE(ended);
    // Kind 5 asks for four files, and the broken one is not counted.
    EXPECT_EQ(EventCsvLoad::LoadCsvCount(), 3);
    csvFiles["bingo_square.csv"] = Sample("bingo_square.csv");
    Republish();
    dialogs[0].retry();
    // The retry completes the load that was already waiting: the same coroutine goes on and the
    // count rises from 3 to 4.
    ASSERT_TRUE(Until([&] { return ended; }));
    EXPECT_EQ(EventCsvLoad::LoadCsvCount(), 4);
}

}  // namespace

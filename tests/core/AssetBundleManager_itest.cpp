/*
 * Runs AssetBundleManager against a real HTTP server on the loopback address and steps the engine
 * frame by frame until the answers arrive. The fixture points the server list at that server,
 * serves three bundles with a manifest listing them, and attaches the manager to an object that
 * outlives scene changes. Tests load the manifest first, because a bundle request made before it
 * is not queued; then they queue loads whose callbacks append to a vector and step until it has
 * grown. Dialogs are answered by calling their stored retry, close or title functions, and the
 * server's hit counts tell a download from a cache read.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <any>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "BundleTestServer.h"
#include "ScenesFixture.h"
#include "core/assets/AssetBundleManager.h"
#include "core/savedata/AppConfig.h"
#include "core/savedata/ServerClass.h"
#include "core/sound/SoundManager.h"
#include "engine/ui/Texture.h"
#include "platform/AudioTestSounds.h"
#include "platform/AuloEngine.h"
#include "platform/BundleArchive.h"
#include "platform/BundleCache.h"
#include "platform/BundleManifest.h"
#include "platform/Digest.h"
#include "platform/ServerList.h"
#include "support/TempDir.h"

using Qel::AssetBundleManager;
using LoadType = Qel::AssetBundleManager::LoadType;

namespace {

// Folder below the server's /asset/ that holds the bundles. The manifest lies in it under the name
// "Android", so its full path is "AssetBundles/Android/Android".
constexpr const char* kPrefix = "AssetBundles/Android/";

// Packs the entries in memory. The same bytes are hashed for the manifest and sent by the server,
// so a bundle served this way passes the manager's hash check.
platform::Bytes Zip(std::vector<std::pair<std::string, std::string>> entries) {
    platform::BundleWriter w;
    for (auto& [name, text] : entries) w.AddText(name, text);
    return w.ToBytes().value();
}

// The arguments of one callback, copied so that a test can look at them after the callback has
// returned.
struct Call {
    std::string item;
    std::any object;
    Qel::BundleAssetPtr asset;
};

class BundleTest : public coretest::ScenesFixture {
protected:
    void SetUp() override {
        ScenesFixture::SetUp();
        // The asset address is put together at run time because the server binds to whichever port
        // is free.
        const std::string json = R"({"selected": "Local",
          "cipher": { "key": "Wq7pLr3nVx9tKd2hJm5sBc8fGy4zNa6e", "iv": "5281736490816253" },
          "servers": [{ "name": "Local", "type": 4, "label": "", "api": "http://127.0.0.1:9/api/",
                        "asset": ")" +
                                 server.AssetBase() + R"(" }]})";
        auto list = platform::ServerList::Parse(json);
        ASSERT_TRUE(list.ok()) << list.error();
        Qel::Plugins::ServerClass::SetServerList(std::move(list).value());
        // A title scene with one root object, enough for the tests that leave for the title or
        // change scene during a load.
        eng::SceneDefinition title;
        title.build = [] { eng::GameObject::Create("TitleRoot"); };
        eng::Scenes::Register("Title", title);

        cacheDir = temp / "bundles";
        // Start without cached bundles: one left by an earlier run would be read from disk, and
        // the hit counts would come out too low.
        std::filesystem::remove_all(cacheDir);
        auto* global = eng::GameObject::Create("Global");
        // Several tests change the scene and go on using the manager pointer, so its object must
        // not be destroyed with the scene.
        eng::DontDestroyOnLoad(global);
        manager = global->AddComponent<AssetBundleManager>();
        manager->SetCacheFolder(cacheDir);

        // Set before the bundles are added, since AddBundle serialises the whole manifest. A later
        // change to this field reaches the server only when the manifest is serialised and put
        // again.
        manifest.version = 17;
        AddBundle("csv", {{"hero.csv", "id,name\n1,Brave\n"}, {"stage.csv", "id\n1\n"}});
        AddBundle("monster_image", {{"m001.png", "not really a png"}});
        AddBundle("hero", {{"h001", "hero picture"}});
    }
    // Undoes what SetUp and the tests changed outside the fixture: the registered scene, the
    // overriding asset address, the server list and the audio device factory. Left in place, these
    // would carry over into the next test in the process.
    void TearDown() override {
        eng::Scenes::Unregister("Title");
        Qel::OverwriteSeverInfo::Reset();
        Qel::Plugins::ServerClass::ResetServerList();
        platform::AuloEngine::SetDeviceFactory({});
        std::filesystem::remove_all(cacheDir);
        ScenesFixture::TearDown();
    }

    // Serves a bundle (under folder) and the manifest that lists it, and remembers both so a
    // second server can serve the same.
    void AddBundle(const std::string& name,
                   std::vector<std::pair<std::string, std::string>> entries,
                   const std::string& folder = kPrefix) {
        platform::Bytes bytes = Zip(std::move(entries));
        // Hash and size are read here, before Serve takes the bytes by move.
        manifest.bundles[name] = {
            platform::Sha256::HexOf(bytes), static_cast<int64_t>(bytes.size()), {}};
        Serve(folder + name, std::move(bytes));
        const std::string json = manifest.ToJson();
        // The manifest is served again after each addition and stays under kPrefix even when the
        // bundle goes to another folder, so the manager finds every added bundle listed in one
        // place.
        Serve(std::string(kPrefix) + "Android", platform::Bytes(json.begin(), json.end()));
    }
    void Serve(const std::string& path, platform::Bytes bytes) {
        served[path] = bytes;
        server.Put(path, std::move(bytes));
    }

    // Steps frames with a little real time for the server, until pred holds.
    ::testing::AssertionResult Until(const std::function<bool()>& pred, int maxFrames = 3000) {
        // The condition is tested before each step, so one that already holds costs no frame. Real
        // time must pass between frames because the server answers on another thread: without the
        // sleep, the frames could run past the manager's time-out before a download had ended.
        for (int i = 0; i < maxFrames; ++i) {
            if (pred()) return ::testing::AssertionSuccess();
            h.Step(1);
            std::this_thread::sleep_for(
                std::chrono::milliseconds(1));  // 900 frames last a second or more
        }
        return ::testing::AssertionFailure() << "not reached in " << maxFrames << " frames; log:\n"
                                             << h.Log().Joined();
    }
    // The vector is captured by reference, so it must outlive every request that can still answer
    // into it.
    AssetBundleManager::onLoadComplete Record(std::vector<Call>& calls) {
        return [&calls](const std::string& item, const std::any& obj, Qel::BundleAssetPtr asset) {
            calls.push_back({item, obj, asset});
        };
    }
    void LoadManifest() {
        std::vector<Call> calls;
        manager->LoadAssetBundleManifest(Record(calls));
        ASSERT_TRUE(Until([&] { return !calls.empty(); }));
        ASSERT_TRUE(manager->IsLoadedAssetBundleManifest());
        ASSERT_TRUE(calls[0].asset && calls[0].asset->manifest);
        // Waits for the queue to drain as well as for the callback, so that later checks of
        // GetLoadStackNum count only the test's own requests.
        ASSERT_TRUE(Until([&] { return manager->GetLoadStackNum() == 0; }));
    }
    // The string "ctx" travels with the request and comes back as the callback's object, which
    // lets a test check that the caller's value is handed through.
    void Load(const std::string& bundle, const std::string& item, std::vector<Call>& calls,
              bool unload = false, bool keep = false) {
        manager->LoadNewCreateData(LoadType::Online, item, bundle, std::string("ctx"), unload, keep,
                                   Record(calls));
    }

    coretest::BundleTestServer server;
    std::map<std::string, platform::Bytes> served;
    platform::BundleManifest manifest;
    qeltest::TempDir temp;
    std::filesystem::path cacheDir;
    // Belongs to the "Global" game object; the fixture never deletes it.
    AssetBundleManager* manager = nullptr;
};

}  // namespace

TEST_F(BundleTest, TheManifestComesFirstAndOtherRequestsWaitInArrivalOrder) {
    std::vector<Call> early;
    Load("csv", "hero", early);
    // Without a manifest the request is turned away with a log line and does not enter the queue.
    EXPECT_EQ(manager->GetLoadStackNum(), 0);
    EXPECT_TRUE(h.Log().Contains("Please Load AssetBundleManifest!!"));

    LoadManifest();
    EXPECT_EQ(server.Hits(std::string(kPrefix) + "Android"), 1);
    // Versions holds the "v" query value of each request in arrival order. The manifest was
    // fetched last, so this is the value its own request carried.
    EXPECT_EQ(server.Versions().back(), "17");

    std::vector<std::string> order;
    bool secondStartedEarly = false;
    // "CSV" finds the bundle listed as "csv", because bundle names are lowered for this load type,
    // and the item "hero" finds the entry "hero.csv" without its extension.
    manager->LoadNewCreateData(
        LoadType::Online, "hero", "CSV", {}, false, true,
        [&](const std::string& item, const std::any&, Qel::BundleAssetPtr asset) {
            order.push_back(item + "=" + (asset ? asset->Text() : "none"));
            // Looked at from inside the first callback: if the second entry were already loading
            // here, the two requests would have overlapped.
            secondStartedEarly = manager->Queue().size() > 1 && manager->Queue()[1]->isLoading;
        });
    manager->LoadNewCreateData(
        LoadType::Online, "m001", "monster_image", {}, false, true,
        [&](const std::string& item, const std::any&, Qel::BundleAssetPtr asset) {
            order.push_back(item + "=" + (asset ? asset->Text() : "none"));
        });
    ASSERT_TRUE(Until([&] { return order.size() == 2; }));
    EXPECT_EQ(order,
              (std::vector<std::string>{"hero=id,name\n1,Brave\n", "m001=not really a png"}));
    EXPECT_FALSE(secondStartedEarly);
    EXPECT_EQ(server.MaxConcurrent(), 1);
    ASSERT_TRUE(Until([&] { return manager->GetLoadStackNum() == 0; }));
    EXPECT_EQ(manager->LoadedBundles().size(), 3u);  // manifest, csv, monster_image
}

TEST_F(BundleTest, LoadedBundlesAreReusedKeptOrUnloaded) {
    LoadManifest();
    std::vector<Call> calls;
    // The last two arguments are unload and keep. Only csv is kept, which decides what survives
    // UnloadAllAsset further down.
    Load("csv", "hero", calls, false, true);
    Load("hero", "h001", calls, false, false);
    Load("monster_image", "", calls, false, false);  // the bundle only
    ASSERT_TRUE(Until([&] { return calls.size() == 3 && manager->GetLoadStackNum() == 0; }));
    EXPECT_EQ(std::any_cast<std::string>(calls[0].object), "ctx");
    // An empty item name loads the bundle and calls back without an asset.
    EXPECT_EQ(calls[2].asset, nullptr);
    EXPECT_TRUE(manager->GetAssetBundle("monster_image"));

    // Already loaded: the item comes out of it, with no download and no second entry,
    // even when the request asks for unloading.
    Load("csv", "stage", calls, true, false);
    ASSERT_TRUE(Until([&] { return calls.size() == 4; }));
    EXPECT_EQ(calls[3].asset->Text(), "id\n1\n");
    EXPECT_EQ(server.Hits(std::string(kPrefix) + "csv"), 1);
    // Manifest, csv, hero and monster_image. The repeated csv request added nothing.
    EXPECT_EQ(manager->LoadedBundles().size(), 4u);
    EXPECT_TRUE(manager->GetAssetBundle("csv"));
    // The two-argument form answers at once from a bundle that is already loaded. It takes the
    // name with its extension too, and gives null for an item the bundle lacks.
    EXPECT_EQ(manager->LoadNewCreateData("hero.csv", "csv")->Text(), "id,name\n1,Brave\n");
    EXPECT_EQ(manager->LoadNewCreateData("nothing", "csv"), nullptr);

    // A missing item of a loaded bundle is reported at once, not as a lost connection.
    Load("csv", "absent", calls);
    ASSERT_TRUE(Until([&] { return calls.size() == 5; }));
    EXPECT_EQ(calls[4].asset, nullptr);
    EXPECT_TRUE(dialogs.empty());
    // Two items out of the loaded csv bundle: its reuse is logged once.
    EXPECT_EQ(h.Log().Count("LoadStreamingAssets 既に読み込んでいる"), 1) << h.Log().Joined();

    // Drops the bundles that were not marked keep. csv was loaded with keep set and the manifest
    // is kept as well, so both stay, while hero and monster_image go.
    manager->UnloadAllAsset();
    EXPECT_TRUE(manager->GetAssetBundle("csv"));
    EXPECT_TRUE(manager->FindItem("Android"));
    EXPECT_FALSE(manager->GetAssetBundle("hero"));
    EXPECT_FALSE(manager->GetAssetBundle("monster_image"));
    EXPECT_TRUE(h.Log().Contains("Unload AssetBundle : hero"));

    // Unloaded right after its callback, and served from the cache the second time.
    Load("hero", "h001", calls, true, false);
    ASSERT_TRUE(Until([&] { return calls.size() == 6 && manager->GetLoadStackNum() == 0; }));
    EXPECT_FALSE(manager->GetAssetBundle("hero"));
    EXPECT_EQ(server.Hits(std::string(kPrefix) + "hero"), 1);
}

TEST_F(BundleTest, FailedDownloadsRetryThenAskOnceAndKeepTheQueueWaiting) {
    LoadManifest();
    std::vector<Call> calls;
    // Three failures are absorbed silently: the first attempt and two retries fail, the third
    // retry succeeds, which makes the four hits expected below.
    server.FailTimes(std::string(kPrefix) + "csv", 3);
    Load("csv", "hero", calls);
    ASSERT_TRUE(Until([&] { return !calls.empty(); }));
    EXPECT_EQ(server.Hits(std::string(kPrefix) + "csv"), 4);
    EXPECT_TRUE(dialogs.empty());
    EXPECT_TRUE(calls[0].asset);

    // More failures than the test can use up, so each round of four attempts ends in a dialog.
    server.FailTimes(std::string(kPrefix) + "hero", 100);
    Load("hero", "h001", calls);
    Load("monster_image", "m001", calls);
    ASSERT_TRUE(Until([&] { return !dialogs.empty(); }));
    // Extra frames in which a second dialog or a fifth attempt would show up.
    h.Step(20);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].code, "0002");
    // This dialog offers retry and title but no close. The time-out dialog, code "0001", is the
    // other way round: it has close and no title.
    EXPECT_FALSE(dialogs[0].close);
    EXPECT_EQ(server.Hits(std::string(kPrefix) + "hero"), 4);  // no fifth attempt before Retry
    // The failed request is still the one loading: nothing behind it has started.
    EXPECT_EQ(server.Hits(std::string(kPrefix) + "monster_image"), 0);
    EXPECT_EQ(manager->GetLoadStackNum(), 2);
    EXPECT_FALSE(manager->Queue().front()->isLoaded);
    // Loaders waiting behind it read this to hold their own clocks.
    EXPECT_TRUE(manager->IsErrorDialogShown());

    // Takes effect inside the call, before another frame runs, and starts a new round of four
    // attempts: 4 + 4 gives the 8 hits checked below.
    dialogs[0].retry();
    EXPECT_FALSE(manager->IsErrorDialogShown()) << "answered, it is gone";
    ASSERT_TRUE(Until([&] { return dialogs.size() == 2; }));
    EXPECT_TRUE(manager->IsErrorDialogShown());
    EXPECT_EQ(server.Hits(std::string(kPrefix) + "hero"), 8);
    // Zero ends the failures, so the next attempt gets the real bundle.
    server.FailTimes(std::string(kPrefix) + "hero", 0);
    dialogs[1].retry();
    ASSERT_TRUE(Until([&] { return calls.size() == 3; }));
    // calls[0] is the csv load from the start of the test. The two waiting requests follow in the
    // order they were queued.
    EXPECT_EQ(calls[1].item, "h001");
    EXPECT_EQ(calls[2].item, "m001");
    EXPECT_EQ(server.MaxConcurrent(), 1);
}

TEST_F(BundleTest, TitleInTheCannotConnectDialogClearsTheCacheAndGoesToTheTitle) {
    LoadManifest();
    std::vector<Call> calls;
    server.FailTimes(std::string(kPrefix) + "hero", 100);
    Load("hero", "h001", calls);
    Load("csv", "hero", calls);
    ASSERT_TRUE(Until([&] { return !dialogs.empty(); }));
    // Sets a baseline on purpose. With "17" in place, "18" would count as a change, so the false
    // result after the title button shows that the baseline was cleared along with the cache.
    manager->SetAssetBundleManifestVersion("17");
    dialogs[0].title();
    ASSERT_TRUE(h.StepUntilSceneLoaded("Title"));
    EXPECT_TRUE(h.Log().Contains("##### シーン遷移： -> Title"));
    EXPECT_EQ(manager->GetLoadStackNum(), 0);
    EXPECT_FALSE(manager->IsChangeAssetBundleManifestVersion("18"));
    // Both requests were cancelled, so some further frames must bring no callback.
    h.Step(5);
    EXPECT_TRUE(calls.empty());
}

// The first answer is checked against the bundles in use, not taken as the baseline; and a
// bundle the manifest does not list is neither fetched nor used.
TEST_F(BundleTest, TheManifestInUseIsTheBaselineAndItsListTheOnlyBundles) {
    // Only the manifest is served anew, now with version 23, while requests still carry 17 in
    // their query. This lets the checks tell the manifest's own version from the version text in
    // the address.
    manifest.version = 23;
    const std::string json = manifest.ToJson();
    server.Put(std::string(kPrefix) + "Android", platform::Bytes(json.begin(), json.end()));
    LoadManifest();
    EXPECT_FALSE(manager->IsChangeAssetBundleManifestVersion("23"));
    EXPECT_TRUE(manager->IsChangeAssetBundleManifestVersion("17"));

    // Put directly instead of through AddBundle: the server has the file but the manifest has no
    // entry for it. Zero hits then prove that the refusal came before any request, not from a
    // failed download.
    server.Put(std::string(kPrefix) + "unlisted", Zip({{"item", "unchecked"}}));
    std::vector<Call> calls;
    Load("unlisted", "item", calls);
    ASSERT_TRUE(Until([&] { return !calls.empty(); }));
    EXPECT_EQ(calls[0].asset, nullptr);
    EXPECT_EQ(server.Hits(std::string(kPrefix) + "unlisted"), 0);
    EXPECT_TRUE(h.Log().Contains("not in the bundle manifest")) << h.Log().Joined();
    EXPECT_TRUE(dialogs.empty()) << "a refused bundle is no connection fault";
}

TEST_F(BundleTest, ABundleWhoseHashDiffersIsFetchedAgainAndNeverUsed) {
    LoadManifest();
    std::vector<Call> calls;
    // Only the first answer carries other bytes. Its hash does not match the manifest, so the
    // manager asks again and the second answer is the real bundle: two hits.
    server.Substitute(std::string(kPrefix) + "csv", Zip({{"hero.csv", "tampered"}}), 1);
    Load("csv", "hero", calls);
    ASSERT_TRUE(Until([&] { return !calls.empty(); }));
    EXPECT_EQ(server.Hits(std::string(kPrefix) + "csv"), 2);
    EXPECT_EQ(calls[0].asset->Text(), "id,name\n1,Brave\n");
    EXPECT_TRUE(h.Log().Contains("hash differs"));
}

TEST_F(BundleTest, ASlowDownloadOpensTheTimeOutDialogAtTheNineHundredAndFirstWatchedFrame) {
    LoadManifest();
    std::vector<Call> calls;
    server.Hold(std::string(kPrefix) + "csv");
    Load("csv", "hero", calls);
    h.Step(1);  // the request starts: the watch begins
    ASSERT_TRUE(manager->IsCheckTimeOut());
    int frames = 0;
    // No sleep is needed here, since the held answer cannot arrive and only frames are counted.
    // The limit of 1000 ends the loop if no dialog ever opens.
    while (dialogs.empty() && frames < 1000) {
        h.Step(1);
        ++frames;
    }
    // The frame that started the request is not counted. 900 watched frames pass quietly and the
    // next one opens the dialog.
    EXPECT_EQ(frames, 901);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].code, "0001");
    EXPECT_FALSE(dialogs[0].title);
    EXPECT_TRUE(manager->IsErrorDialogShown());
    // While the dialog is open, more frames must not open a second one.
    h.Step(30);
    EXPECT_EQ(dialogs.size(), 1u);
    dialogs[0].retry();  // watched again; the download goes on
    EXPECT_FALSE(manager->IsErrorDialogShown());
    // Retry counts one more time-out and sets the frame count back to 0, but does not send the
    // request again; the single hit at the end confirms it.
    EXPECT_EQ(manager->RetryTimeOutCount(), 1);
    EXPECT_EQ(manager->TimeOutCount(), 0);
    server.Release();
    ASSERT_TRUE(Until([&] { return !calls.empty(); }));
    EXPECT_FALSE(manager->IsCheckTimeOut());
    EXPECT_EQ(server.Hits(std::string(kPrefix) + "csv"), 1);
}

TEST_F(BundleTest, ACancelledLoadNeverCallsBack) {
    LoadManifest();
    // Not marked to survive a scene change, so loading the title destroys it and the reference
    // turns false.
    auto* owner = eng::GameObject::Create("Screen");
    eng::Ref<eng::GameObject> ref(owner);
    int called = 0;
    server.Hold(std::string(kPrefix) + "csv");
    manager->LoadNewCreateData(LoadType::Online, "hero", "csv", {}, false, false,
                               [&, ref](const std::string&, const std::any&, Qel::BundleAssetPtr) {
                                   ++called;
                                   EXPECT_TRUE(ref);  // would be a destroyed screen
                               });
    // A few frames so that the request is already on its way when the scene changes.
    h.Step(3);
    Qel::SceneManager::LoadScene("Title");
    ASSERT_TRUE(h.StepUntilSceneLoaded("Title"));
    EXPECT_FALSE(ref);
    // The answer now arrives after the screen has gone, and the following frames give a wrong
    // callback time to happen.
    server.Release();
    h.Step(30);
    EXPECT_EQ(called, 0);

    // The queue goes on with new requests.
    std::vector<Call> calls;
    Load("hero", "h001", calls);
    ASSERT_TRUE(Until([&] { return !calls.empty(); }));
}

TEST_F(BundleTest, TextAndPictureFilesAreHandedOverWithoutABundle) {
    LoadManifest();
    const std::string text = "お知らせ";
    server.Put(std::string(kPrefix) + "news.txt", platform::Bytes(text.begin(), text.end()));
    // Written beside the cache folder, not into it, so the cache holds only what the manager
    // stores.
    auto png = cacheDir.parent_path() / (cacheDir.filename().string() + ".png");
    ASSERT_TRUE(eng::Texture::Solid(8, 4, eng::Color::White())->SavePng(png));
    std::ifstream in(png, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    platform::Bytes pngBytes((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
    std::filesystem::remove(png);
    server.Put(std::string(kPrefix) + "Banner_01.png", pngBytes);

    std::vector<Call> calls;
    // "NEWS.txt" is requested as "news.txt", while the picture below keeps the case of its name.
    manager->LoadNewCreateData(LoadType::OnlineNoCacheNoAssetsBundle, "news", "NEWS.txt",
                               std::string("ctx"), false, false, Record(calls));
    manager->LoadNewCreateData(LoadType::OnlineTexture, "banner", "Banner_01.png", {}, false, false,
                               Record(calls));
    ASSERT_TRUE(Until([&] { return calls.size() == 2; }));
    // For a text file the downloaded text takes the place of the "ctx" object, and there is no
    // asset. A picture comes as an asset holding a texture, with the object left as it was passed.
    EXPECT_EQ(std::any_cast<std::string>(calls[0].object), text);
    EXPECT_EQ(calls[0].asset, nullptr);
    ASSERT_TRUE(calls[1].asset && calls[1].asset->texture);
    EXPECT_EQ(calls[1].asset->texture->Width(), 8);
    EXPECT_FALSE(calls[1].object.has_value());
    EXPECT_TRUE(manager->LoadedBundles().size() == 1u);  // only the manifest
}

TEST_F(BundleTest, CloseInTheTimeOutDialogEmptiesTheQueueAndReloadsTheScene) {
    eng::SceneDefinition map;
    map.build = [] { eng::GameObject::Create("MapRoot"); };
    eng::Scenes::Register("Map", map);
    Qel::SceneManager::LoadScene("Map");
    ASSERT_TRUE(h.StepUntilSceneLoaded("Map"));
    LoadManifest();
    std::vector<Call> calls;
    server.Hold(std::string(kPrefix) + "csv");
    Load("csv", "hero", calls);
    Load("hero", "h001", calls);
    // The limit must lie above the 901 frames the time-out needs.
    ASSERT_TRUE(Until([&] { return !dialogs.empty(); }, 1200));
    // Going to "Map" wrote its own scene change line. It is cleared so that the check below sees
    // only what the reload writes.
    h.Log().Clear();
    dialogs[0].close();
    EXPECT_EQ(manager->GetLoadStackNum(), 0);
    h.Step(2);
    EXPECT_TRUE(eng::GameObject::FindByName("MapRoot"));
    EXPECT_FALSE(h.Log().Contains("シーン遷移"));  // a reload writes no change line
    // The held csv answer arrives after the queue was emptied. Neither it nor the hero request
    // behind it may call back.
    server.Release();
    h.Step(20);
    EXPECT_TRUE(calls.empty());
    eng::Scenes::Unregister("Map");
}

TEST_F(BundleTest, TheAssetAddressTheVersionCheckNamedServesTheManifestAndTheBundles) {
    coretest::BundleTestServer named;
    // Gives the second server the same files, so that only the hit counts show which of the two
    // was asked.
    for (const auto& [path, bytes] : served) named.Put(path, bytes);
    // Must come before the manifest load, because the manifest itself is expected from the
    // overriding address. TearDown resets it.
    ASSERT_TRUE(Qel::OverwriteSeverInfo::SetAssetServerUrl(named.AssetBase()));

    LoadManifest();
    std::vector<Call> calls;
    Load("csv", "hero", calls);
    ASSERT_TRUE(Until([&] { return calls.size() == 1; }));
    EXPECT_EQ(calls[0].asset->Text(), "id,name\n1,Brave\n");
    EXPECT_EQ(named.Hits("AssetBundles/Android/Android"), 1);
    EXPECT_EQ(named.Hits("AssetBundles/Android/csv"), 1);
    EXPECT_EQ(server.Hits("AssetBundles/Android/Android"), 0);
    EXPECT_EQ(server.Hits("AssetBundles/Android/csv"), 0);
}

TEST_F(BundleTest, MusicFromABundleIsAskedForBesideTheNewAssetFolder) {
    // A silent device lets the sound code run on a machine without audio output. TearDown clears
    // the factory.
    platform::AuloEngine::SetDeviceFactory(
        [](int channels, int) { return platform::OpenSilentAudioDevice(channels); });
    const platform::Bytes bank = platform::AuloBank::Make(audiotest::Wav(2000, 1000), true);
    // The bundle's name is lower case while the entry inside keeps its capitals, and PlayBGM below
    // is given the mixed-case name.
    AddBundle("26_maouroom", {{"26_MaouRoom.bytes", std::string(bank.begin(), bank.end())}},
              "Android/");
    auto* soundObject = eng::GameObject::Create("SoundManager");
    soundObject->SetTag("SoundManager");
    auto* sound = soundObject->AddComponent<Qel::SoundManager>();
    sound->Initialize();
    sound->SetBundleLoader(AssetBundleManager::MakeSoundBundleLoader());
    LoadManifest();

    // The first call names the music and has it loaded from the bundle. Only after standby is
    // reached does the second call, without a name, have something to play.
    sound->PlayBGM(Qel::BGM_LIST::WORLDMAP, "26_MaouRoom", true, true, 0.0f);
    ASSERT_TRUE(Until([&] { return sound->IsBgmStandby(); }));
    EXPECT_EQ(server.Hits("Android/26_maouroom"), 1);
    EXPECT_EQ(server.Hits("AssetBundles/Android/26_maouroom"), 0);
    ASSERT_GE(sound->RegistBGMID(), 0);
    sound->PlayBGM(Qel::BGM_LIST::WORLDMAP, 0.0f);
    EXPECT_TRUE(sound->HasBgmInstance());
}

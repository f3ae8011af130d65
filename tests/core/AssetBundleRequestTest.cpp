/*
 * Checks how requests are named, addressed, refused, versioned and cancelled, mostly without
 * letting the manager work on them. The fixture keeps the manager's object inactive, so queued
 * entries stay put and the tests read their fields from the queue. Bundle requests need a
 * manifest, so tests adopt an empty one in place of a download before queueing. One test activates
 * the object to see a refused request answered.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "ScenesFixture.h"
#include "core/assets/AssetBundleManager.h"
#include "core/savedata/AppConfig.h"
#include "core/savedata/ServerClass.h"
#include "platform/BundleManifest.h"
#include "platform/ServerList.h"
#include "support/TempDir.h"

using Qel::AssetBundleManager;
using LoadType = Qel::AssetBundleManager::LoadType;

namespace {

// The queue without working it: the manager's object is inactive, so its update never runs.
class BundleRequestTest : public coretest::ScenesFixture {
protected:
    void SetUp() override {
        ScenesFixture::SetUp();
        // Names ending in .invalid never resolve, so a request that did get out would fail without
        // reaching a server.
        auto list = platform::ServerList::Parse(R"({"selected": "S",
          "cipher": { "key": "Wq7pLr3nVx9tKd2hJm5sBc8fGy4zNa6e", "iv": "5281736490816253" },
          "servers": [{ "name": "S", "type": 12, "label": "", "api": "https://api.test.invalid/api/",
                        "asset": "https://cdn.test.invalid/asset/" }]})");
        ASSERT_TRUE(list.ok()) << list.error();
        Qel::Plugins::ServerClass::SetServerList(std::move(list).value());
        auto* obj = eng::GameObject::Create("Bundles");
        manager = obj->AddComponent<AssetBundleManager>();
        // ClearCaching empties the cache folder: never the shared default one.
        manager->SetCacheFolder(temp / "bundles");
        obj->SetActive(false);
    }
    void TearDown() override {
        // The config outlives the test, so the clock-based version is switched off again for the
        // next one. The entity can be null if no config exists.
        if (Qel::AppConfig* config = Qel::AppConfig::Entity())
            config->SetUseTimeForAssetVersion(false);
        Qel::Plugins::ServerClass::ResetServerList();
        ScenesFixture::TearDown();
    }
    // Queues a request and returns the address of the newest entry. A manifest must have been
    // adopted first, or nothing is queued and back() refers to an older entry or to none.
    std::string QueueUrl(LoadType type, const std::string& bundle, bool newFolder = true) {
        manager->LoadData(type, "item", bundle, {}, false, false, nullptr, newFolder);
        return manager->Queue().back()->url;
    }

    qeltest::TempDir temp;
    AssetBundleManager* manager = nullptr;
};

}  // namespace

TEST_F(BundleRequestTest, UrlsByLoadType) {
    // The manifest load is the one request that is queued without a manifest.
    manager->LoadAssetBundleManifest(nullptr);
    EXPECT_EQ(manager->Queue().back()->url,
              "https://cdn.test.invalid/asset/AssetBundles/Android/Android?v=17");
    EXPECT_EQ(manager->Queue().back()->itemName, "AssetBundleManifest");
    EXPECT_TRUE(manager->Queue().back()->isKeep);
    // An empty manifest is enough here: the address is built when a request is queued, even for a
    // bundle the manifest does not list.
    manager->AdoptManifest(std::make_shared<platform::BundleManifest>());

    // The bundle name is lowered for every type in the table but OnlineTexture, which keeps
    // "Banner_01.png". newFolder = false leaves out "AssetBundles/", and StreamingAssets gives a
    // local path without a version query.
    struct Case {
        LoadType type;
        const char* bundle;
        bool newFolder;
        const char* url;
    } cases[] = {
        {LoadType::Online, "Monster_Image", true,
         "https://cdn.test.invalid/asset/AssetBundles/Android/monster_image?v=17"},
        {LoadType::OnlineNoCache, "CSV", true,
         "https://cdn.test.invalid/asset/AssetBundles/Android/csv?v=17"},
        {LoadType::OnlineNoCacheNoAssetsBundle, "News.TXT", true,
         "https://cdn.test.invalid/asset/AssetBundles/Android/news.txt?v=17"},
        {LoadType::OnlineTexture, "Banner_01.png", true,
         "https://cdn.test.invalid/asset/AssetBundles/Android/Banner_01.png?v=17"},
        {LoadType::Online, "Banner_02", false,
         "https://cdn.test.invalid/asset/Android/banner_02?v=17"},
        {LoadType::StreamingAssets, "Hero", true, "StreamingAssets/Android/hero"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QueueUrl(c.type, c.bundle, c.newFolder), c.url) << c.bundle;

    // The server's version text goes into the query encoded.
    manager->SetAssetBundleManifestVersion("18&x=1");
    // Left as it is, the & would begin a second parameter x. Encoded as %26 and %3D, the whole
    // text stays the value of v.
    EXPECT_EQ(QueueUrl(LoadType::Online, "csv"),
              "https://cdn.test.invalid/asset/AssetBundles/Android/csv?v=18%26x%3D1");
}

TEST_F(BundleRequestTest, NamesThatCouldLeaveTheFolderOrChangeTheUrlAreRefused) {
    manager->AdoptManifest(std::make_shared<platform::BundleManifest>());
    // Covers parent folders, a slash, a query, a fragment, the empty name and a space.
    for (const char* name : {"../secret", "a/b", "x?y=1", "frag#1", "..", "", "sp ace"}) {
        manager->LoadData(LoadType::Online, "item", name, {}, false, false, nullptr, true);
        // A refused request still enters the queue, with an empty address, so that its caller gets
        // an answer in turn.
        EXPECT_TRUE(manager->Queue().back()->refused) << name;
        EXPECT_TRUE(manager->Queue().back()->url.empty()) << name;
    }
    // Letters, digits, underscore, hyphen and a single dot are accepted.
    manager->LoadData(LoadType::Online, "item", "ok_name-1.v2", {}, false, false, nullptr, true);
    EXPECT_FALSE(manager->Queue().back()->refused);

    // A refused request answers with nothing when its turn comes.
    manager->CancelRequestAll();
    std::vector<std::string> answers;
    manager->LoadData(
        LoadType::Online, "item", "../x", {}, false, false,
        [&](const std::string& item, const std::any&, Qel::BundleAssetPtr asset) {
            answers.push_back(item + (asset ? "+asset" : ""));
        },
        true);
    // From here on the manager updates each frame. Ten frames are enough because a refused request
    // needs no network.
    manager->gameObject()->SetActive(true);
    ASSERT_TRUE(h.StepUntil([&] { return !answers.empty(); }, 10));
    EXPECT_EQ(answers, (std::vector<std::string>{"item"}));
}

TEST_F(BundleRequestTest, VersionTextAndItsChangeTest) {
    EXPECT_EQ(manager->GetAssetVersion(), "17");
    // Without a baseline no version counts as a change. Only after "17" is set does "18" differ
    // from it.
    EXPECT_FALSE(manager->IsChangeAssetBundleManifestVersion("18"));
    manager->SetAssetBundleManifestVersion("17");
    EXPECT_TRUE(manager->IsChangeAssetBundleManifestVersion("18"));
    EXPECT_FALSE(manager->IsChangeAssetBundleManifestVersion("17"));
    // Forgets the baseline, so "18" is no change again.
    manager->ClearCaching();
    EXPECT_FALSE(manager->IsChangeAssetBundleManifestVersion("18"));
    EXPECT_EQ(manager->GetAssetVersion(), "17");  // the text stays

    Qel::AppConfig* config = Qel::AppConfig::Entity();
    ASSERT_TRUE(config);
    config->SetUseTimeForAssetVersion(true);
    h.Device().utcMillis = 1'700'000'000'000;  // 2023-11-15 07:13:20 in the device's +9:00
    EXPECT_EQ(manager->GetAssetVersion(), "20231115071320");
    // One second later the version ends in 21 instead of 20: the clock is read when the request is
    // queued, not when the setting is switched on.
    h.Device().Advance(1000);
    manager->AdoptManifest(std::make_shared<platform::BundleManifest>());
    EXPECT_EQ(QueueUrl(LoadType::Online, "csv"),
              "https://cdn.test.invalid/asset/AssetBundles/Android/csv?v=20231115071321");
    // With the time version the manifest load starts from an empty cache and queue.
    manager->LoadAssetBundleManifest(nullptr);
    // The csv request queued just above is gone, and the manifest request stands alone.
    EXPECT_EQ(manager->GetLoadStackNum(), 1);
    EXPECT_EQ(manager->Queue().front()->loadType, LoadType::OnlineManifest);
}

TEST_F(BundleRequestTest, CancelEmptiesTheQueue) {
    EXPECT_EQ(manager->GetLoadStackNum(), 0);
    // Cancelling an empty queue must do no harm.
    manager->CancelRequestAll();
    manager->LoadAssetBundleManifest(nullptr);
    manager->LoadAssetBundleManifest(nullptr);
    // Held across the cancel, so that the entry can still be read once the queue has let go of it.
    auto first = manager->Queue().front();
    manager->CancelRequestAll();
    EXPECT_EQ(manager->GetLoadStackNum(), 0);
    // Cancelled entries are marked as well as removed.
    EXPECT_TRUE(first->cancelled);
}

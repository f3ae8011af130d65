// The whole road of an entity picture: the local server serves the bundles tools/contentgen
// drew, the asset-bundle manager fetches the manifest, the master tables come out of the
// "csv" bundle, and the loaders put a monster portrait, a hero portrait and a monster sheet
// on screen. The frame is written to <build>/entity_images.png for a person to look at.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>

#include "core/assets/AssetBundleManager.h"
#include "core/savedata/ServerClass.h"
#include "domain/EntityImageNames.h"
#include "domain/HeroImageUtility.h"
#include "domain/MonsterImageUtility.h"
#include "domain/images/BundleTextures.h"
#include "domain/images/EventLoadTexture.h"
#include "domain/images/HeroLoadTexture.h"
#include "domain/images/MonsterLoadTexture.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Renderer.h"
#include "engine/ui/SceneDrawer.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture.h"
#include "engine/ui/UICamera.h"
#include "masterdata/MasterCsvEvent.h"
#include "masterdata/MasterCsvHero.h"
#include "masterdata/MasterCsvManager.h"
#include "masterdata/MasterCsvMonster.h"
#include "platform/BundleArchive.h"
#include "platform/BundleManifest.h"
#include "platform/Digest.h"
#include "platform/ServerList.h"
#include "support/EngineHarness.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using Qel::AssetBundleManager;
using Qel::Domain::Core::TexturePtr;
using Qel::Domain::Hero::HeroLoadTexture;
using Qel::Domain::Monster::MonsterLoadTexture;

// tools/localserver/run --http over one bundle folder; the first stdout line names the bases.
class ServedBundles {
public:
    // Starts the server as a child process and blocks until it has printed its first line, so the
    // bases are known when the constructor returns. If the pipe, the fork or the exec fails, info_
    // stays empty and Asset() returns an empty string, which SetUp checks.
    explicit ServedBundles(const fs::path& bundles) {
        int out[2];
        if (pipe(out) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(out[1], STDOUT_FILENO);
            close(out[0]);
            close(out[1]);
            const std::string run = std::string(QEL_SOURCE_DIR) + "/tools/localserver/run";
            execl("/usr/bin/python3", "python3", run.c_str(), "--http", "--bundles",
                  bundles.c_str(), static_cast<char*>(nullptr));
            // Reached when execl fails. The child must end here, or it would go on running the
            // tests as a second process; _exit also skips the exit handlers and stdio buffers
            // copied from the parent.
            _exit(127);
        }
        // The parent has to drop its own write end: while it is open, fgets would see no end of
        // file if the child died before printing, and would wait forever.
        close(out[1]);
        FILE* f = fdopen(out[0], "r");
        char line[2048] = {};
        if (f && fgets(line, sizeof line, f)) {
            // Splits the line at white space, then each word at its first '='. A word
            // "asset=X?v=1" gives the key "asset" and the value "X?v=1"; a word without '=' is
            // skipped.
            std::istringstream in(line);
            std::string pair;
            while (in >> pair)
                if (auto eq = pair.find('='); eq != std::string::npos)
                    info_[pair.substr(0, eq)] = pair.substr(eq + 1);
        }
        if (f) fclose(f);
    }
    // The guard matters because kill with -1 signals every process the user may signal. The wait
    // reaps the child, so no zombie is left and the server has ended before the next test starts.
    ~ServedBundles() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            int status = 0;
            waitpid(pid_, &status, 0);
        }
    }
    std::string Asset() const { return info_.count("asset") ? info_.at("asset") : ""; }

private:
    pid_t pid_ = -1;
    std::map<std::string, std::string> info_;
};

class EntityImagesRoad : public ::testing::Test {
protected:
    // The server comes first, because the list needs the asset base it reports. The singletons are
    // then dropped so that tables and textures from an earlier test in this process cannot satisfy
    // this one. A failed assertion here skips the test body, but TearDown still runs.
    void SetUp() override {
        bundles = fs::path(QEL_GENERATED_CONTENT_DIR) / "bundles";
        ASSERT_TRUE(fs::exists(bundles / "Android")) << "run the qel_content target first";
        server = std::make_unique<ServedBundles>(bundles);
        ASSERT_FALSE(server->Asset().empty()) << "the local server did not start";
        // The asset value is spliced between two raw literals: the first ends with its opening
        // quote and the second begins with its closing one.
        auto list = platform::ServerList::Parse(
            R"({"selected": "Local",
                "cipher": { "key": "Wq7pLr3nVx9tKd2hJm5sBc8fGy4zNa6e", "iv": "5281736490816253" },
                "servers": [{ "name": "Local", "type": 4, "label": "",
                              "api": "http://127.0.0.1:9/api/", "asset": ")" +
            server->Asset() + R"(" }]})");
        ASSERT_TRUE(list.ok()) << list.error();
        Qel::Plugins::ServerClass::SetServerList(std::move(list).value());
        Qel::Data::Master::Csv::MasterCsvManager::DestroyInstance();
        MonsterLoadTexture::DestroyInstance();
        HeroLoadTexture::DestroyInstance();
        Qel::Domain::Core::BundleTextures::DestroyInstance();
        // An empty cache, separate from the served folder, means the bundles have to come over the
        // local server.
        cache = temp / "bundles";
        fs::remove_all(cache);
    }
    // The drawer goes before the texture singletons, while the harness is still alive. The server
    // process runs on until the fixture itself is destroyed.
    void TearDown() override {
        drawer.reset();
        MonsterLoadTexture::DestroyInstance();
        HeroLoadTexture::DestroyInstance();
        Qel::Domain::Core::BundleTextures::DestroyInstance();
        Qel::Data::Master::Csv::MasterCsvManager::DestroyInstance();
        Qel::Plugins::ServerClass::ResetServerList();
        fs::remove_all(cache);
    }

    // Positions are relative to the parent, with the origin at the screen centre and y pointing
    // up. No size is set here, which the width and height checks in the test rely on.
    eng::ui::TextureWidget* Picture(eng::GameObject* root, const char* name, float x, float y) {
        eng::GameObject* go = eng::GameObject::Create(name, root);
        go->SetLocalPosition({x, y, 0.f});
        return go->AddComponent<eng::ui::TextureWidget>();
    }

    // Made before SetUp: its process reset would drop the server list SetUp installs.
    qeltest::EngineHarness harness_;
    qeltest::TempDir temp;
    fs::path bundles, cache;
    std::unique_ptr<ServedBundles> server;
    std::unique_ptr<eng::SceneDrawer> drawer;
};

TEST_F(EntityImagesRoad, PortraitsAndASheetFromTheServedBundlesReachTheScreen) {
    qeltest::EngineHarness& harness = harness_;
    drawer = std::make_unique<eng::SceneDrawer>(eng::Renderer::CreateHeadless(720, 1240));
    AssetBundleManager* manager = nullptr;
    eng::ui::TextureWidget *monster = nullptr, *hero = nullptr, *sheet = nullptr;
    // The builder fills the pointers declared above by reference, so they are usable once this
    // assertion has passed. The cache folder is set here, ahead of the first load.
    ASSERT_TRUE(harness.BuildScene([&] {
        manager = eng::GameObject::Create("Global")->AddComponent<AssetBundleManager>();
        manager->SetCacheFolder(cache);
        eng::GameObject* root = eng::GameObject::Create("UI Root");
        eng::GameObject* cam = eng::GameObject::Create("Camera", root);
        cam->AddComponent<eng::Camera>();
        cam->AddComponent<eng::ui::UICamera>();
        monster = Picture(root, "Monster", -200.f, 400.f);
        hero = Picture(root, "Hero", 200.f, 400.f);
        sheet = Picture(root, "Sheet", 0.f, -100.f);
    }));

    manager->LoadAssetBundleManifest(nullptr);
    ASSERT_TRUE(harness.StepUntilPaused([&] { return manager->IsLoadedAssetBundleManifest(); },
                                        3000, "manifest"));
    EXPECT_TRUE(manager->Manifest()->Find("monster_image.bundle"));

    // The master tables the loaders read, out of the "csv" bundle.
    auto& master = Qel::Data::Master::Csv::MasterCsvManager::Instance();
    // Counts tables that arrived and parsed. A missing asset or a rejected table leaves the count
    // short, so it shows up as a failed wait for "master tables".
    int tables = 0;
    auto table = [&](const char* file,
                     bool (Qel::Data::Master::Csv::MasterCsvManager::*load)(std::string_view)) {
        // The callback can run after this helper has returned, so it copies load, a parameter that
        // would be gone by then. The master tables and the counter belong to the test body and may
        // be held by reference.
        manager->LoadNewCreateData(
            AssetBundleManager::LoadType::Online, file, "csv", {}, false, true,
            [&, load](const std::string&, const std::any&, Qel::BundleAssetPtr asset) {
                if (asset && (master.*load)(asset->Text())) ++tables;
            });
    };
    table("monster.csv", &Qel::Data::Master::Csv::MasterCsvManager::LoadMasterCsvMonster);
    table("hero.csv", &Qel::Data::Master::Csv::MasterCsvManager::LoadMasterCsvHero);
    table("monsterImage.csv", &Qel::Data::Master::Csv::MasterCsvManager::LoadMasterCsvMonsterImage);
    ASSERT_TRUE(harness.StepUntilPaused([&] { return tables == 3; }, 6000, "master tables"));

    // Monster 41 is drawn as texture 42, hero 1 as texture 1.
    EXPECT_EQ(MonsterLoadTexture::Instance().GetTextureId(41), 42);
    // Unlike the table counter, this one also counts a null texture. A failed load therefore ends
    // the wait and is caught by the null check after it.
    int arrived = 0;
    TexturePtr m, h, s;
    MonsterLoadTexture::Instance().LoadTextureAsync(41, monster, true, [&](TexturePtr t) {
        m = t;
        ++arrived;
    });
    HeroLoadTexture::Instance().LoadTextureAsync(1, hero, true, [&](TexturePtr t) {
        h = t;
        ++arrived;
    });
    MonsterLoadTexture::Instance().LoadAnimationTextureAsync(
        41, Qel::Data::Master::Csv::MonsterAnimationDead, sheet, true, [&](TexturePtr t) {
            s = t;
            ++arrived;
        });
    ASSERT_TRUE(harness.StepUntilPaused([&] { return arrived == 3; }, 6000, "pictures"));
    ASSERT_TRUE(m && h && s);
    // The widget must have taken on the width of its texture; the sheet's height is checked the
    // same way below.
    EXPECT_EQ(monster->width, static_cast<float>(m->Width()));
    EXPECT_EQ(m->Width(), 80);  // a block of the board carries it at this size
    EXPECT_EQ(h->Width(), 128);
    EXPECT_EQ(s->Width(), 384);  // the sheet spans the layout's territories
    EXPECT_EQ(s->Height(), 576);
    EXPECT_EQ(sheet->height, 576.f);

    // Synchronous takes work from now on: the portrait bundles stay loaded.
    EXPECT_TRUE(MonsterLoadTexture::Instance().LoadTexture(0));
    EXPECT_TRUE(HeroLoadTexture::Instance().LoadTexture(2));

    // Draws the frame that both the screenshot and the pixel checks read.
    eng::Engine::Get().Draw();
    // Kept in the build folder because TearDown deletes the cache.
    const fs::path shot = fs::path(QEL_TEST_BINARY_DIR) / "entity_images.png";
    ASSERT_TRUE(drawer->Screenshot(shot));
    auto frame = drawer->GetRenderer().ReadPixels();
    ASSERT_TRUE(frame);
    // The monster portrait is drawn at its place (centred on pixel 160, 620-400 = 220); the
    // background outside the pictures stays black.
    const eng::Color inside = frame->PixelAt(360 - 200, 220);
    EXPECT_GT(inside.r + inside.g + inside.b, 0.1f);
    // With its centre at pixel (360, 720), the 384 by 576 sheet covers x 168 to 552 and y 432 to
    // 1008, so this corner lies well outside it.
    const eng::Color outside = frame->PixelAt(10, 1230);
    EXPECT_LT(outside.r + outside.g + outside.b, 0.05f);
}

// Every bundle the manifest lists is there with its hash and size, and every picture the
// sample data names lies in the bundle the loaders will ask for.
TEST(GeneratedContentPack, ManifestAndPicturesCoverTheSampleData) {
    const fs::path dir = fs::path(QEL_GENERATED_CONTENT_DIR) / "bundles";
    std::ifstream in(dir / "Android");
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    auto manifest = platform::BundleManifest::Parse(text);
    ASSERT_TRUE(manifest.ok()) << manifest.error();
    for (const auto& [name, info] : manifest.value().bundles) {
        // A listed bundle that is missing from disk reads as zero bytes, so it fails the size and
        // hash checks without a separate test for existence.
        std::ifstream f(dir / name, std::ios::binary);
        const platform::Bytes bytes((std::istreambuf_iterator<char>(f)), {});
        EXPECT_EQ(static_cast<int64_t>(bytes.size()), info.size) << name;
        EXPECT_EQ(platform::Sha256::HexOf(bytes), info.sha256) << name;
    }
    // Turns a bundle name into its stored name and opens the archive. A file that lies in the
    // folder but is absent from the manifest counts as missing, as does one that does not open as
    // an archive.
    auto open = [&](const std::string& bundleName) -> std::optional<platform::BundleArchive> {
        const std::string stored = Qel::Domain::Core::EntityImageNames::StorageName(bundleName);
        if (stored.empty() || !manifest.value().Find(stored)) return std::nullopt;
        auto zip = platform::BundleArchive::OpenFile(dir / stored);
        if (!zip.ok()) return std::nullopt;
        return std::move(zip).value();
    };

    auto csv = platform::BundleArchive::OpenFile(dir / "csv");
    ASSERT_TRUE(csv.ok()) << csv.error();
    Qel::Data::Master::Csv::MasterCsvManager::DestroyInstance();
    auto& master = Qel::Data::Master::Csv::MasterCsvManager::Instance();
    // A file that cannot be read becomes empty text, leaving the assertion on the table load to
    // judge it.
    auto text_of = [&](const char* file) {
        auto bytes = csv.value().Read(file);
        return bytes.ok() ? platform::ToText(bytes.value()) : std::string();
    };
    ASSERT_TRUE(master.LoadMasterCsvMonster(text_of("monster.csv")));
    ASSERT_TRUE(master.LoadMasterCsvMonsterImage(text_of("monsterImage.csv")));
    ASSERT_TRUE(master.LoadMasterCsvHero(text_of("hero.csv")));
    ASSERT_TRUE(master.LoadMasterCsvHeroImage(text_of("heroImage.csv")));
    ASSERT_TRUE(master.LoadMasterCsvEvent(text_of("event.csv")));

    using Qel::Domain::Core::EntityImageNames;
    // The loaders serve here for their id mapping and bundle names, so the tables above must be
    // loaded first.
    auto& monsters = MonsterLoadTexture::Instance();
    auto portraits = open(monsters.PortraitBundleName());
    ASSERT_TRUE(portraits);
    for (const auto& m : master.MasterCsvMonster()->GetRecords()) {
        const int tid = monsters.GetTextureId(m.monsterID);
        EXPECT_TRUE(portraits->Contains(EntityImageNames::MonsterFileName(tid))) << tid;
        EXPECT_TRUE(open(monsters.SkillBundleName(tid))) << tid;
        const int sheets = Qel::Domain::Monster::MonsterImageUtility::GetAnimInfoMaxNum(tid);
        // Without this check a count of zero would skip the loop below and pass unnoticed. Sheets
        // are numbered from 1: a count of 3 checks sheets 1, 2 and 3.
        EXPECT_GE(sheets, 1) << tid;
        for (int no = 1; no <= sheets; ++no) {
            auto sheet = open(monsters.SheetBundleName(tid, no));
            // Fatal, unlike the checks around it, because the next line dereferences the optional.
            ASSERT_TRUE(sheet) << monsters.SheetBundleName(tid, no);
            EXPECT_TRUE(sheet->Contains(EntityImageNames::MonsterSheetName(tid, no) + ".png"));
        }
    }
    auto& heroes = HeroLoadTexture::Instance();
    auto heroPortraits = open(heroes.PortraitBundleName());
    ASSERT_TRUE(heroPortraits);
    for (const auto& h : master.MasterCsvHero()->GetRecords()) {
        const int tid = heroes.GetTextureId(h.heroID);
        EXPECT_TRUE(heroPortraits->Contains(EntityImageNames::HeroFileName(tid))) << tid;
        // Heroes have no minimum: a count of zero is accepted. For a sheet that exists, the check
        // is that its bundle opens, not which picture it holds.
        for (int no = 1; no <= Qel::Domain::Hero::HeroImageUtility::GetAnimInfoMaxNum(tid); ++no)
            EXPECT_TRUE(open(heroes.SheetBundleName(tid, no))) << heroes.SheetBundleName(tid, no);
    }
    auto& events = Qel::Domain::Event::EventLoadTexture::Instance();
    for (const auto& e : master.MasterCsvEvent()->GetRecords()) {
        // Pairs each folder path with the file name the event gives for it. An empty name means
        // the event has no such picture, so an event with just a banner leads to one lookup.
        for (const auto& [path, name] : {std::pair{events.BannerPath(), e.bannerFileName},
                                         std::pair{events.ThumbnailPath(), e.thumbnailFileName},
                                         std::pair{events.RewardIconPath(), e.iconFileName}}) {
            if (name.empty()) continue;
            EXPECT_TRUE(open(EntityImageNames::BundleName(path, name))) << path << name;
        }
    }
    // The singletons outlive the test, so they are dropped to keep these tables out of later tests
    // in the same process.
    MonsterLoadTexture::DestroyInstance();
    HeroLoadTexture::DestroyInstance();
    Qel::Domain::Event::EventLoadTexture::DestroyInstance();
    Qel::Data::Master::Csv::MasterCsvManager::DestroyInstance();
}

}  // namespace

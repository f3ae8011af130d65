// Entity pictures: the name tables, the first-in-first-out caches, the loaders over an
// asset-bundle manager whose image bundles are already loaded (so no download runs), the
// screen cache's counters and the sprite-sheet layouts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/assets/AssetBundleManager.h"
#include "domain/EntityImageNames.h"
#include "domain/HeroImageUtility.h"
#include "domain/MonsterAnimTexture.h"
#include "domain/MonsterImageUtility.h"
#include "domain/images/BundleTextures.h"
#include "domain/images/CacheTexture.h"
#include "domain/images/EventLoadTexture.h"
#include "domain/images/HeroLoadTexture.h"
#include "domain/images/LoadTextureTask.h"
#include "domain/images/LoadTextureUtility.h"
#include "domain/images/LocalLoadTexture.h"
#include "domain/images/MonsterLoadTexture.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture.h"
#include "masterdata/MasterCsvManager.h"
#include "platform/BundleArchive.h"
#include "platform/BundleManifest.h"
#include "support/EngineHarness.h"
#include "support/MasterFixture.h"
#include "support/TempContent.h"

namespace {

using Qel::AssetBundleManager;
using Qel::ItemKindID;
using Qel::Domain::Core::BundleTextures;
using Qel::Domain::Core::CacheTexture;
using Qel::Domain::Core::EntityImageNames;
using Qel::Domain::Core::LoadTextureUtility;
using Qel::Domain::Core::LocalLoadTexture;
using Qel::Domain::Core::TexturePtr;
using Qel::Domain::Event::EventLoadTexture;
using Qel::Domain::Hero::HeroImageUtility;
using Qel::Domain::Hero::HeroLoadTexture;
using Qel::Domain::Monster::MonsterImageUtility;
using Qel::Domain::Monster::MonsterLoadTexture;
namespace MasterCsv = Qel::Data::Master::Csv;

// Follows an entity's picture from its id to a file and bundle name, through a loader and the
// asset-bundle manager, into a cache, onto a widget and to a callback. The layout tests need only
// master tables, while the loader tests write bundles to temporary content and step the engine
// until the manager's load stack is empty. Caches do not keep pictures alive, so a test holds its
// own TexturePtr where a picture has to survive. The loaders are shared instances and are
// destroyed around each loader test to keep cached pictures from leaking into the next.
TexturePtr Solid(int w, int h) {
    return TexturePtr(eng::Texture::Solid(w, h, eng::Color::White()));
}

TEST(EntityImageNamesTest, FileAndBundleNames) {
    // Ids are padded with zeros to a width set by the kind: seven digits for monsters, six for
    // heroes and decos, five for baits. Sheet numbers get two. In a storage name the folder's
    // slash becomes a dot, so bundles lie side by side in one folder.
    struct Case {
        std::string got, want;
    } cases[] = {
        {EntityImageNames::MonsterFileName(42), "0000042.png"},
        {EntityImageNames::HeroFileName(56), "000056.png"},
        {EntityImageNames::BaitFileName(7), "00007.png"},
        {EntityImageNames::DecoFileName(3), "000003.png"},
        {EntityImageNames::MonsterFileName(12345678), "12345678.png"},  // more digits stay
        {MonsterLoadTexture::Instance().SheetBundleName(42, 3), "monster_anim/0000042_03.bundle"},
        {MonsterLoadTexture::Instance().SkillBundleName(42), "skill_monster/0000042.bundle"},
        {HeroLoadTexture::Instance().SheetBundleName(56, 12), "hero_anim/000056_12.bundle"},
        {MonsterLoadTexture::Instance().PortraitBundleName(), "monster_image.bundle"},
        {HeroLoadTexture::Instance().PortraitBundleName(), "hero_image.bundle"},
        {EntityImageNames::StorageName("monster_anim/0000042_03.bundle"),
         "monster_anim.0000042_03.bundle"},
        {EntityImageNames::StorageName("bait_image.bundle"), "bait_image.bundle"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(EntityImageNamesTest, RefusesNamesThatCouldLeaveTheirFolder) {
    // At most one folder is accepted, and the name needs the .bundle ending with no further dot
    // before it. A refusal is an empty string, which callers must check before they build a path.
    for (const char* bad : {"../x.bundle", "event_banner/../x.bundle", "a/b/c.bundle",
                            "event_banner/a.b.bundle", "event_banner/.bundle", "/x.bundle",
                            "event_banner/x y.bundle", "monster_image", "x?v=1.bundle"})
        EXPECT_EQ(EntityImageNames::StorageName(bad), "") << bad;
    // This check takes the bare name without folder or ending, so even a single dot is refused.
    // The percent sign is refused as well, which keeps out encoded dots.
    EXPECT_TRUE(EntityImageNames::IsSafeName("banner_event-101"));
    for (const char* bad : {"", "a/b", "..", "a.b", "a\\b", "%2e%2e"})
        EXPECT_FALSE(EntityImageNames::IsSafeName(bad)) << bad;
}

TEST(CacheTextureTest, EvictsInInsertionOrderEvenAfterAHit) {
    CacheTexture cache(20);
    // Holds the pictures for the whole test. Without it they would be destroyed at once, and a
    // miss would not prove that the entry was pushed out.
    std::vector<TexturePtr> kept;
    for (int i = 0; i < 20; ++i) {
        kept.push_back(Solid(1, 1));
        cache.Add(std::to_string(i), kept.back());
    }
    EXPECT_EQ(cache.GetCache("0"), kept[0]);  // a hit does not refresh the entry
    cache.Add("0", Solid(1, 1));              // present: ignored
    EXPECT_EQ(cache.GetCache("0"), kept[0]);
    kept.push_back(Solid(1, 1));
    // This is the 21st key for 20 places. "0" leaves because it was entered first, although it was
    // just read and added again.
    cache.Add("20", kept.back());
    EXPECT_EQ(cache.GetCache("0"), nullptr);
    EXPECT_EQ(cache.GetCache("1"), kept[1]);
    EXPECT_EQ(cache.Entries().size(), 20u);
}

TEST(CacheTextureTest, ADestroyedPictureIsAMissAndCanBeEnteredAgain) {
    CacheTexture cache(2);
    TexturePtr first = Solid(1, 1);
    cache.Add("a", first);
    first.reset();  // its owner let it go
    EXPECT_EQ(cache.GetCache("a"), nullptr);
    EXPECT_FALSE(cache.Contains("a"));
    TexturePtr again = Solid(2, 2);
    // The dead entry must not block its key: the new picture is accepted, and the count of 1 shows
    // that it took the old place instead of standing beside it.
    cache.Add("a", again);
    EXPECT_EQ(cache.GetCache("a"), again);
    EXPECT_EQ(cache.Entries().size(), 1u);
    cache.Add("b", nullptr);  // nothing is not an entry
    EXPECT_EQ(cache.Entries().size(), 1u);
}

// --- Layout fixtures ------------------------------------------------------------------

// One monsterImage.csv row: groups in file order (attackVertical, attackHorizontal, dead,
// walkUp, walkDown, walkHorizontal), eight ints each.
std::string MonsterImageCsv(int textureId, const std::vector<std::array<int, 8>>& groups) {
    std::string head = "textureId";
    // Six groups of eight make 48 columns after the id. Callers must pass exactly six groups, or
    // the row and the heading no longer have the same length.
    for (int i = 0; i < 48; ++i) head += ",c" + std::to_string(i);
    std::string row = std::to_string(textureId);
    for (const auto& g : groups)
        for (int v : g) row += "," + std::to_string(v);
    return head + "\n" + row + "\n";
}

// Monster 7 (texture 42): sheet 1 holds attack-up at (0,0) 384x96 in 4x1; dead lies on sheet 2.
std::string SampleMonsterImage() {
    // The eight numbers are sheet, x, y, width, height, frame count, columns and rows. The third
    // group, dead, thus lies on sheet 2 at (10, 20), with 6 frames in 3 columns and 2 rows.
    return MonsterImageCsv(42, {{1, 0, 0, 384, 96, 4, 4, 1},
                                {1, 0, 96, 384, 96, 4, 4, 1},
                                {2, 10, 20, 300, 100, 6, 3, 2},
                                {1, 0, 192, 384, 96, 4, 4, 1},
                                {1, 0, 288, 384, 96, 4, 0, 1},  // walk down: no columns
                                {1, 0, 384, 384, 96, 4, 4, 1}});
}

// One heroImage.csv row: 13 info+value groups, the stop info, two effect values, 6 ints.
std::string HeroImageCsv(int textureId, const std::string& eff) {
    std::string head = "textureId,effFileName";
    // 136 is 13 groups of 5 + 4 = 117, plus 5 for stop, 8 for the two effects and 6 single
    // numbers.
    for (int i = 0; i < 136; ++i) head += ",c" + std::to_string(i);
    std::string row = std::to_string(textureId) + "," + eff;
    for (int a = 0; a < 13; ++a) {
        // The first eight groups lie on sheet 1 and the rest on sheet 2, so the highest sheet
        // number has to come out as 2.
        const int no = a < 8 ? 1 : 2;
        for (int v : {no, a * 10, a * 20, 512, 128}) row += "," + std::to_string(v);
        // The fourth value is the group's position counted from one, so a read from the wrong
        // group gives a recognisable number.
        for (int v : {4, 4, 1, a + 1}) row += "," + std::to_string(v);
    }
    for (int v : {2, 512, 256, 128, 128}) row += "," + std::to_string(v);   // stop
    for (int v : {4, 4, 1, 2, 5, 5, 1, 3}) row += "," + std::to_string(v);  // effect values
    for (int v : {10, 20, 24, 0, 2, 3}) row += "," + std::to_string(v);
    return head + "\n" + row + "\n";
}

// Only monster texture 42 and hero texture 5 get a layout here. Other ids, such as 99 and 6, stand
// for a record that does not exist.
class SheetLayoutTest : public domaintest::MasterFixture {
protected:
    void SetUp() override {
        MasterFixture::SetUp();
        ASSERT_TRUE(Master().LoadMasterCsvMonsterImage(SampleMonsterImage()));
        ASSERT_TRUE(Master().LoadMasterCsvHeroImage(HeroImageCsv(5, "eff_slash")));
    }
};

TEST_F(SheetLayoutTest, MonsterLayoutByAnimation) {
    EXPECT_EQ(MonsterImageUtility::GetAnimInfoNum(42, MasterCsv::MonsterAnimationDead), 2);
    EXPECT_EQ(MonsterImageUtility::GetAnimInfoStartPosY(42, MasterCsv::MonsterAnimationAttackLR),
              96);
    EXPECT_EQ(MonsterImageUtility::GetAnimInfoWidth(42, MasterCsv::MonsterAnimationDead), 300);
    EXPECT_EQ(MonsterImageUtility::GetAnimNumV(42, MasterCsv::MonsterAnimationDead), 2);
    // This is the highest sheet number among the groups, not the number of groups.
    EXPECT_EQ(MonsterImageUtility::GetAnimInfoMaxNum(42), 2);
    for (int bad : {-1, 6, 7}) EXPECT_EQ(MonsterImageUtility::GetAnimInfo(42, bad, 0), 0) << bad;
    // The info part has five numbers, offsets 0 to 4, so offset 5 is already outside. It reads 0
    // and does not run on into the frame values.
    EXPECT_EQ(MonsterImageUtility::GetAnimInfo(42, 0, 5), 0);
    EXPECT_EQ(MonsterImageUtility::GetAnimInfoNum(99, 0), 0);  // no record
    EXPECT_EQ(MonsterImageUtility::GetAnimInfoMaxNum(99), 0);
}

TEST_F(SheetLayoutTest, HeroLayoutStopHasNoValuesAndEffectOffsets) {
    EXPECT_EQ(HeroImageUtility::GetAnimInfo(5, MasterCsv::HeroAnimationStop, 3), 128);
    // Stop has a position and size but no frame values. Its offsets must read 0 rather than the
    // effect values that follow it in the row.
    for (int o = 0; o < 4; ++o)
        EXPECT_EQ(HeroImageUtility::GetAnimNum(5, MasterCsv::HeroAnimationStop, o), 0);
    // Wake is the 13th group, built with a = 12, so its last value is 13.
    EXPECT_EQ(HeroImageUtility::GetAnimNumFrame(5, MasterCsv::HeroAnimationWake), 13);
    // The 13 groups and stop take the indexes 0 to 13, which makes 14 the first one outside.
    EXPECT_EQ(HeroImageUtility::GetAnimInfo(5, 14, 0), 0);
    EXPECT_EQ(HeroImageUtility::GetAnimInfo(5, -1, 0), 0);
    EXPECT_EQ(HeroImageUtility::GetAnimInfoMaxNum(5), 2);
    EXPECT_TRUE(HeroImageUtility::HasAttackEffect(5));
    // An absent record gives an empty optional, so callers can tell it from a record with a name.
    EXPECT_FALSE(HeroImageUtility::GetEffectFileName(6).has_value());
    // The vertical effect's values {4, 4, 1, 2} come first in the row, then the horizontal ones
    // {5, 5, 1, 3}.
    EXPECT_EQ(HeroImageUtility::GetEffectAnimNum(5, HeroImageUtility::AttackEffectV, 3), 2);
    EXPECT_EQ(HeroImageUtility::GetEffectAnimNum(5, HeroImageUtility::AttackEffectH, 0), 5);
    const eng::Vec2 down = HeroImageUtility::GetEffectAnimOffestDown(5);
    EXPECT_EQ(down.x, 10.f);
    EXPECT_EQ(down.y, 21.f);
    EXPECT_EQ(HeroImageUtility::GetEffectAnimTiming(5, 1), 2);
    EXPECT_EQ(HeroImageUtility::GetEffectAnimTiming(5, 0), 3);
}

TEST_F(SheetLayoutTest, AnimTextureCellsAndSheetSwitching) {
    TexturePtr sheet1 = Solid(384, 576), sheet2 = Solid(384, 200);
    Qel::MonsterAnimTexture anim(1, {sheet1, sheet2}, 42, MasterCsv::MonsterAnimationAll, 0, 0, 0,
                                 5);
    // "All" takes the attack-up layout and shows the first sheet.
    EXPECT_EQ(anim.AnimeTexture(), sheet1);
    EXPECT_EQ(anim.GetTexCount(), 4);
    // The cell width is the layout's width divided by its columns: 384 / 4 = 96.
    EXPECT_EQ(anim.GetTexSize().x, 96.f);
    EXPECT_EQ(anim.GetAnimSpeed(), 5);
    anim.ChangeData(6);  // not an animation: nothing changes
    EXPECT_EQ(anim.GetTexCount(), 4);
    anim.ChangeData(MasterCsv::MonsterAnimationDead);
    // Sheet numbers count from one while the list counts from zero, so sheet 2 is the second
    // picture.
    EXPECT_EQ(anim.AnimeTexture(), sheet2);
    EXPECT_EQ(anim.GetStartPos().x, 10.f);
    // 300 wide over 3 columns gives 100, and 100 high over 2 rows gives the 50 checked next.
    EXPECT_EQ(anim.GetTexSize().x, 100.f);
    EXPECT_EQ(anim.GetTexSize().y, 50.f);
    EXPECT_EQ(anim.GetHVNum().y, 2.f);
    anim.ChangeData(MasterCsv::MonsterAnimationWalkDown);  // no columns: no cell size, no crash
    EXPECT_EQ(anim.GetTexSize().x, 0.f);
    EXPECT_EQ(anim.AnimeTexture(), sheet1);

    // The list is shorter than the layout expects. The sheet number has to be checked against it
    // before the switch, or the lookup would run past the end.
    Qel::MonsterAnimTexture short_list(1, {sheet1}, 42, 0, 0, 0, 0, 1);
    short_list.ChangeData(MasterCsv::MonsterAnimationDead);  // sheet 2 is missing: keep sheet 1
    EXPECT_EQ(short_list.AnimeTexture(), sheet1);
}

TEST(MonsterTextureTest, PlainGridCellsUseIntegerDivisionAndSurviveZero) {
    const eng::Vec2 cell = Qel::MonsterTexture::GridCell(250, 100, 4, 3);
    // 250 / 4 is 62.5 and 100 / 3 is 33.3, and both are cut to whole pixels.
    EXPECT_EQ(cell.x, 62.f);
    EXPECT_EQ(cell.y, 33.f);
    // Zero columns or rows must be caught before dividing, as an integer division by zero is
    // undefined. The cell then has no size.
    const eng::Vec2 none = Qel::MonsterTexture::GridCell(250, 100, 0, 0);
    EXPECT_EQ(none.x, 0.f);
    EXPECT_EQ(none.y, 0.f);
}

// --- Loaders over loaded bundles --------------------------------------------------------

std::string PngBytes(int w, int h, const std::filesystem::path& scratch) {
    // The picture goes through a file because SavePng writes to a path. Calls may share the
    // scratch path, since the bytes are read back before the next call overwrites it.
    auto t = eng::Texture::Solid(w, h, eng::Color::White());
    t->SavePng(scratch);
    std::ifstream in(scratch, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Sets up the whole chain for the loaders: monster records, picture bundles on disk, a scene with
// a manager and a widget, and the bundles preloaded.
class EntityLoaderTest : public domaintest::MasterFixture {
protected:
    void SetUp() override {
        MasterFixture::SetUp();
        // Instances left over from another test could still hold cache entries, so they go before
        // anything is loaded.
        MonsterLoadTexture::DestroyInstance();
        HeroLoadTexture::DestroyInstance();
        EventLoadTexture::DestroyInstance();
        BundleTextures::DestroyInstance();
        domaintest::MonsterRow m;
        m.id = 7;
        m.textureId = "42";
        domaintest::MonsterRow m2;
        m2.id = 8;
        m2.textureId = "43";
        domaintest::MonsterRow unpictured;  // its picture is in no bundle
        unpictured.id = 9;
        unpictured.textureId = "44";
        LoadMonsters({m, m2, unpictured});
        ASSERT_TRUE(Master().LoadMasterCsvMonsterImage(SampleMonsterImage()));

        const auto scratch = content.Root() / "scratch.png";
        // The pictures differ in size, so a test can tell by the width alone which one it
        // received.
        AddBundle("monster_image.bundle", {{"0000042.png", PngBytes(12, 8, scratch)},
                                           {"0000043.png", PngBytes(6, 6, scratch)}});
        AddBundle("monster_anim.0000042_02.bundle",
                  {{"0000042_02.png", PngBytes(30, 20, scratch)}});
        AddBundle("event_banner.ev1.bundle", {{"ev1.png", PngBytes(60, 15, scratch)}});
        AddBundle("event_thumbnail.ev1.bundle", {{"ev1.png", PngBytes(24, 12, scratch)}});

        ASSERT_TRUE(harness.BuildScene([this] {
            manager = eng::GameObject::Create("Global")->AddComponent<AssetBundleManager>();
            widget = eng::GameObject::Create("Picture")->AddComponent<eng::ui::TextureWidget>();
        }));
        // An empty manifest is enough because the bundles are already loaded. It cannot be left
        // out, though: without a manifest a request ends at once with nothing.
        manager->AdoptManifest(std::make_shared<platform::BundleManifest>());
        // Preload as the start-up download does, from the built-in storage.
        for (const std::string& name : bundles)
            manager->LoadData(AssetBundleManager::LoadType::StreamingAssets, "", name, {}, false,
                              true, nullptr, false);
        // Loading takes several engine steps. The tests rely on the bundles being there, so the
        // setup waits for the stack to empty.
        ASSERT_TRUE(harness.StepUntil([&] { return manager->GetLoadStackNum() == 0; }, 60));
    }
    void TearDown() override {
        MonsterLoadTexture::DestroyInstance();
        HeroLoadTexture::DestroyInstance();
        EventLoadTexture::DestroyInstance();
        BundleTextures::DestroyInstance();
        MasterFixture::TearDown();
    }
    // Writes the bundle into the built-in storage and notes its name for the preload loop. A call
    // after that loop would put the file on disk without loading it.
    void AddBundle(const std::string& name,
                   std::vector<std::pair<std::string, std::string>> files) {
        platform::BundleWriter w;
        for (auto& [file, bytes] : files) w.AddText(file, bytes);
        auto zip = w.ToBytes().value();
        content.Write("StreamingAssets/Android/" + name, std::string(zip.begin(), zip.end()));
        bundles.push_back(name);
    }
    // Steps the engine until the queued loads have been answered. A failed ASSERT here leaves only
    // this helper, not the test that called it.
    void Settle() {
        ASSERT_TRUE(harness.StepUntil([&] { return manager->GetLoadStackNum() == 0; }, 60));
    }

    qeltest::TempContent content;
    qeltest::EngineHarness harness;
    // The manager and the widget are components of objects in the scene; the fixture only points
    // to them.
    AssetBundleManager* manager = nullptr;
    eng::ui::TextureWidget* widget = nullptr;
    std::vector<std::string> bundles;
};

TEST_F(EntityLoaderTest, SynchronousPortraitComesFromTheLoadedBundleOnly) {
    MonsterLoadTexture& loader = MonsterLoadTexture::Instance();
    EXPECT_EQ(loader.GetTextureId(7), 42);
    // An id without a master record gives -1, which is no texture id and must not be turned into a
    // file name.
    EXPECT_EQ(loader.GetTextureId(99), -1);
    TexturePtr t = loader.LoadTexture(7);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->Width(), 12);
    EXPECT_EQ(loader.PortraitCache().Entries().size(), 0u);  // not entered
    EXPECT_EQ(loader.LoadTexture(99), nullptr);
    // The synchronous call reads only from a loaded bundle, so once the bundle is gone it returns
    // null and starts no load.
    manager->UnloadAsset("monster_image.bundle", true);
    EXPECT_EQ(loader.LoadTexture(7), nullptr);
}

TEST_F(EntityLoaderTest, AsyncPortraitFitsTheWidgetCachesAndThenHitsAtOnce) {
    MonsterLoadTexture& loader = MonsterLoadTexture::Instance();
    // Fitting a picture rounds the position and sets the scale to 1. The values 3.4 and 2 would
    // both be changed by that, which makes it visible whether they were put back.
    widget->gameObject()->SetLocalPosition({3.4f, 5.f, 0.f});
    widget->gameObject()->SetLocalScale({2.f, 2.f, 1.f});
    int calls = 0;
    TexturePtr got;
    loader.LoadTextureAsync(7, widget, false, [&](TexturePtr t) {
        ++calls;
        got = t;
    });
    EXPECT_EQ(calls, 0);  // queued
    Settle();
    ASSERT_EQ(calls, 1);
    ASSERT_TRUE(got);
    // The widget must show the very object that the callback received, not a second copy.
    EXPECT_EQ(widget->GetTexture(), got.get());
    EXPECT_EQ(widget->width, 12.f);
    EXPECT_EQ(widget->gameObject()->LocalScale().x, 2.f);  // put back
    EXPECT_EQ(widget->gameObject()->LocalPosition().x, 3.4f);
    EXPECT_EQ(loader.GetCacheTexture("0000042.png"), got);

    // A hit answers before the call returns; with the reset flag the fitted scale stays.
    loader.LoadTextureAsync(7, widget, true, [&](TexturePtr t) {
        ++calls;
        EXPECT_EQ(t, got);
    });
    // The count is checked without another engine step, which proves that the callback ran inside
    // the call.
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(widget->gameObject()->LocalScale().x, 1.f);
    // With the flag set nothing is put back, so the rounded position stays: 3.4 has become 3.
    EXPECT_EQ(widget->gameObject()->LocalPosition().x, 3.f);
}

TEST_F(EntityLoaderTest, TwoRequestsBeforeTheFirstArrivesBothAnswerAndCacheOnce) {
    MonsterLoadTexture& loader = MonsterLoadTexture::Instance();
    std::vector<TexturePtr> got;
    loader.LoadTextureAsync(8, false, [&](TexturePtr t) { got.push_back(t); });
    loader.LoadTextureAsync(8, false, [&](TexturePtr t) { got.push_back(t); });
    // Requests for the same picture are not merged: both are queued and both callbacks will run.
    EXPECT_EQ(manager->GetLoadStackNum(), 2);
    Settle();
    ASSERT_EQ(got.size(), 2u);
    ASSERT_TRUE(got[0] && got[1]);
    EXPECT_EQ(loader.PortraitCache().Entries().size(), 1u);
    // The second arrival finds its key taken and is ignored, so the cache keeps the first picture.
    EXPECT_EQ(loader.GetCacheTexture("0000043.png"), got[0]);
}

TEST_F(EntityLoaderTest, OnlyALoadThatGaveNothingIsLogged) {
    MonsterLoadTexture& loader = MonsterLoadTexture::Instance();
    eng::LogCapture log;
    TexturePtr good, missing;
    bool missingAnswered = false;
    loader.LoadTextureAsync(7, false, [&](TexturePtr t) { good = t; });
    loader.LoadTextureAsync(8, false, [](TexturePtr) {});
    // Monster 9 has a record and therefore a file name, so its load is queued like the others and
    // fails only when the bundle turns out not to hold the file.
    loader.LoadTextureAsync(9, false, [&](TexturePtr t) {
        missingAnswered = true;
        missing = t;
    });
    Settle();
    ASSERT_TRUE(good);
    ASSERT_TRUE(missingAnswered);
    EXPECT_EQ(missing, nullptr);
    // Three loads ran, but the count of 1 covers only the one for monster 9. A message for a
    // successful load would raise it.
    EXPECT_EQ(log.Count("LoadTextureTask"), 1) << log.Joined();
    EXPECT_TRUE(log.Contains("0000044.png")) << log.Joined();
}

TEST_F(EntityLoaderTest, SheetsByAnimationAndLoadsThatCannotSucceedAnswerAtOnce) {
    MonsterLoadTexture& loader = MonsterLoadTexture::Instance();
    TexturePtr sheet;
    // For monster 7 the layout puts dead on sheet 2, which leads to the bundle
    // monster_anim/0000042_02.bundle and the picture 0000042_02.png.
    loader.LoadAnimationTextureAsync(7, MasterCsv::MonsterAnimationDead, nullptr, false,
                                     [&](TexturePtr t) { sheet = t; });
    Settle();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->Width(), 30);
    EXPECT_EQ(loader.GetCacheAnimationTexture("0000042_02.png"), sheet);

    // No master record; an animation without a sheet ("all" has no layout); a kind with
    // no picture: each calls back at once with nothing, nothing is queued.
    struct Case {
        const char* what;
        std::function<void(Qel::Domain::Core::TextureCallback)> start;
    } cases[] = {
        {"no record", [&](auto cb) { loader.LoadTextureAsync(99, false, cb); }},
        {"no sheet",
         [&](auto cb) {
             loader.LoadAnimationTextureAsync(7, MasterCsv::MonsterAnimationAll, nullptr, false,
                                              cb);
         }},
        {"kind 5",
         [&](auto cb) {
             LoadTextureUtility::LoadTextureAsync(ItemKindID::Pick, 1, nullptr, false, cb);
         }},
        {"empty event name",
         [&](auto cb) {
             EventLoadTexture::Instance().LoadBannerTextureAsync("", nullptr, false, cb);
         }},
        {"unsafe event name",
         [&](auto cb) {
             EventLoadTexture::Instance().LoadBannerTextureAsync("../csv", nullptr, false, cb);
         }},
    };
    for (const Case& c : cases) {
        int calls = 0;
        c.start([&](TexturePtr t) {
            ++calls;
            EXPECT_EQ(t, nullptr) << c.what;
        });
        // Exactly one answer is due before the call returns. With none a waiting screen would
        // hang, and with two it would count wrongly.
        EXPECT_EQ(calls, 1) << c.what;
        EXPECT_EQ(manager->GetLoadStackNum(), 0) << c.what;
    }
    EXPECT_EQ(LoadTextureUtility::LoadTexture(ItemKindID::Pick, 1), nullptr);
}

TEST_F(EntityLoaderTest, WithoutAManifestALoadAnswersAtOnceWithNothing) {
    // Takes the manifest away after the bundles were loaded. The request fails even so, and the
    // widget is left without a picture.
    manager->AdoptManifest(nullptr);
    int calls = 0;
    MonsterLoadTexture::Instance().LoadTextureAsync(7, widget, false, [&](TexturePtr t) {
        ++calls;
        EXPECT_EQ(t, nullptr);
    });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(widget->GetTexture(), nullptr);
}

TEST_F(EntityLoaderTest, AnUnloadedBundleTurnsItsCachedPicturesIntoMisses) {
    MonsterLoadTexture& loader = MonsterLoadTexture::Instance();
    TexturePtr got;
    loader.LoadTextureAsync(7, false, [&](TexturePtr t) { got = t; });
    Settle();
    ASSERT_TRUE(loader.GetCacheTexture("0000042.png"));
    // Drops the test's own hold. While it lasted, the picture would stay alive and the lookup
    // after the unload could still find it.
    got.reset();
    manager->UnloadAsset("monster_image.bundle", true);
    EXPECT_EQ(loader.GetCacheTexture("0000042.png"), nullptr);
}

TEST_F(EntityLoaderTest, EventCacheKeepsBannerAndThumbnailApartAndHitsDoNotResize) {
    EventLoadTexture& loader = EventLoadTexture::Instance();
    TexturePtr thumb, banner;
    // Banner and thumbnail have the same event name and the same file name inside their bundles.
    // With the thumbnail cached first, a key made of the name alone would return it for the
    // banner.
    loader.LoadThumbnailTextureAsync("ev1", nullptr, false, [&](TexturePtr t) { thumb = t; });
    Settle();
    loader.LoadBannerTextureAsync("ev1", widget, true, [&](TexturePtr t) { banner = t; });
    Settle();
    ASSERT_TRUE(thumb && banner);
    EXPECT_NE(thumb, banner);
    EXPECT_EQ(banner->Width(), 60);
    EXPECT_EQ(widget->width, 60.f);  // loaded from the bundle: fitted
    // A size that no picture here has, so that any later fitting would show.
    widget->SetSize(5.f, 5.f);
    TexturePtr hit;
    // The flag is set as before, yet the width stays 5. Screens that need the fitted size must not
    // rely on a cache hit to set it.
    loader.LoadBannerTextureAsync("ev1", widget, true, [&](TexturePtr t) { hit = t; });
    EXPECT_EQ(hit, banner);
    EXPECT_EQ(widget->width, 5.f);  // a cache hit is put on as it is
}

TEST_F(EntityLoaderTest, ScreenCacheCountsEveryStartAndEnd) {
    LocalLoadTexture local;
    // The key joins the kind's number, 2 for a monster, and the id. Without the kind, a hero and a
    // monster with the same id would share an entry.
    EXPECT_EQ(LocalLoadTexture::GenerateCacheKey(ItemKindID::Monster, 7), "2_7");
    std::vector<TexturePtr> got;
    local.LoadMonsterTextureAsync(8, nullptr, false, [&](TexturePtr t) { got.push_back(t); });
    local.LoadMonsterTextureAsync(8, nullptr, false, [&](TexturePtr t) { got.push_back(t); });
    // Loading is finished only when the ends have caught up with the starts, so two open requests
    // keep this false.
    EXPECT_FALSE(local.IsAllLoaded());
    EXPECT_EQ(local.StartCount(), 2);
    Settle();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_TRUE(local.IsAllLoaded());
    // This differs from the monster loader's own cache, where the first arrival stays.
    EXPECT_EQ(local.LoadMonsterTexture(8), got[1]);  // the later arrival is stored

    // A loader that answers at once leaves the counts level (its cache hit, or no picture).
    local.Reset();
    // The callback may be null: the end still has to be counted, or the screen would wait for
    // good.
    local.LoadMonsterTextureAsync(8, nullptr, false, nullptr);
    local.LoadTextureAsync(ItemKindID::Pick, 1, nullptr, false, nullptr);
    EXPECT_TRUE(local.IsAllLoaded());
    EXPECT_EQ(local.StartCount(), 2);
}

TEST_F(EntityLoaderTest, ALoadOutlivingItsScreenCacheAndWidgetIsHarmless) {
    // Declared outside the inner block because the callback still writes to it after that block
    // has ended.
    int calls = 0;
    {
        // The screen cache is destroyed at the end of this block while its load is still queued,
        // so the arrival must not touch the cache object.
        LocalLoadTexture local;
        local.LoadMonsterTextureAsync(7, widget, false, [&](TexturePtr) { ++calls; });
    }
    // The widget goes too before the picture arrives. The load must notice this and skip the
    // widget, yet still run the callback once.
    eng::Destroy(widget->gameObject());
    Settle();
    EXPECT_EQ(calls, 1);
}

}  // namespace

// A hero's sheets and their loading: which sheet and cells each animation shows, the bone,
// plain effect sheets, and the loader's frames: sheets one at a time, the bone, effects and
// voices after, blank stand-ins for missing pictures, refused names, and the wait for an
// answer that never comes.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/heroes/DungeonHero.h"
#include "battle/heroes/DungeonHeroList.h"
#include "battle/heroes/EndlessDungeon.h"
#include "battle/heroes/HeroAnimTexture.h"
#include "core/sound/SoundManager.h"
#include "domain/GlobalData.h"
#include "domain/HeroEntity.h"
#include "domain/HeroList.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Texture.h"
#include "masterdata/MasterCsvHeroAnimation.h"
#include "masterdata/MasterCsvManager.h"
#include "support/battle/BattleHarness.h"
#include "support/battle/HeroFakes.h"

namespace {

using namespace Qel::Battle;
using namespace Qel::Data::Master::Csv;
using TexturePtr = HeroAnimTexture::TexturePtr;

// Each call makes a separate texture, so tests can tell sheets apart by pointer even when size and
// colour are equal.
TexturePtr SheetTexture(int w, int h) {
    return TexturePtr(eng::Texture::Solid(w, h, eng::Color::White()));
}

// One row of the hero image table: animation a lies on sheet sheetOf(a), its area at
// (10a, 20a) of 512 x 128 in 4 x 1 cells of a + 1 frames; the still cell is 128 x 96.
std::string HeroImageRow(int textureId, const std::string& effect,
                         const std::function<int(int)>& sheetOf) {
    std::string row = std::to_string(textureId) + "," + effect;
    // Every animation writes 9 values: sheet, left, top, width and height, then frame count,
    // columns, rows and speed. Position and speed depend on a, so a test can tell from them which
    // animation is selected: start (30, 60) with speed 4 is animation 3.
    for (int a = 0; a < HeroAnimationStop; ++a) {
        for (int v : {sheetOf(a), a * 10, a * 20, 512, 128}) row += "," + std::to_string(v);
        for (int v : {4, 4, 1, a + 1}) row += "," + std::to_string(v);
    }
    // The still cell has an area but no frame count or speed of its own, so it takes 5 values and
    // not 9.
    for (int v : {sheetOf(HeroAnimationStop), 0, 0, 128, 96}) row += "," + std::to_string(v);
    for (int v : {4, 4, 1, 2, 5, 5, 1, 3}) row += "," + std::to_string(v);  // effect cells
    for (int v : {0, 0, 0, 0, 2, 2}) row += "," + std::to_string(v);
    return row + "\n";
}

// Texture ids of the table below.
enum : int { kOneSheet = 10, kTwoSheets = 11, kSecondFirst = 12, kGap = 13, kBadEffect = 14 };

void LoadHeroImages() {
    std::string csv = "textureId,effFileName";
    // The header must match the row. The still cell, effect cells and last six values take 5 + 8 +
    // 6 = 19 columns, and 13 animations of 9 fill the other 117 of the 136.
    for (int i = 0; i < 136; ++i) csv += ",c" + std::to_string(i);
    csv += "\n";
    csv += HeroImageRow(kOneSheet, "none", [](int) { return 1; });
    // The rows differ in which sheet each animation names: one sheet throughout, a split at
    // animation 8, sheet 2 used before sheet 1, and numbers 1 and 3 with no 2. The last row has an
    // effect name that must be refused.
    csv += HeroImageRow(kTwoSheets, "eff_slash", [](int a) { return a < 8 ? 1 : 2; });
    csv += HeroImageRow(kSecondFirst, "eff_slash", [](int a) { return a == 0 ? 2 : 1; });
    csv += HeroImageRow(kGap, "eff_slash", [](int a) { return a < 8 ? 1 : 3; });
    csv += HeroImageRow(kBadEffect, "../x", [](int) { return 1; });
    ASSERT_TRUE(MasterCsvManager::Instance().LoadMasterCsvHeroImage(csv));
}

// Loads the small image table before each test, so the sheets under test depend on the rows above
// and not on the battle's own master data.
class HeroSheetsTest : public ::testing::Test {
protected:
    void SetUp() override { LoadHeroImages(); }
    qeltest::BattleHarness h;
};

TEST_F(HeroSheetsTest, EachAnimationFindsItsSheetByNumber) {
    struct Case {
        int textureId;
        int textures;
        int animation;
        int shownEntry;  // list entry the animation shows
        int bone;
    };
    // Sheet numbers are turned into list entries by order of first use, not taken as indices. For
    // kSecondFirst the wait animation names sheet 2, which becomes entry 0, and sheet 1 becomes
    // entry 1. A texture beyond the sheets in use is the bone, and without one Bone() is -1.
    const Case cases[] = {
        {kTwoSheets, 3, HeroAnimationWait, 0, 2},
        {kTwoSheets, 3, HeroAnimationDead, 1, 2},
        {kTwoSheets, 2, HeroAnimationDead, 1, -1},
        // Sheet 2 used first: it is entry 0, as the loader hands them in.
        {kSecondFirst, 2, HeroAnimationWait, 0, -1},
        {kSecondFirst, 3, HeroAnimationWalkDown, 1, 2},
        // Numbers 1 and 3: sheet 3 is the second entry, not past the list.
        {kGap, 3, HeroAnimationDead, 1, 2},
        {kGap, 3, HeroAnimationWait, 0, 2},
    };
    for (const Case& c : cases) {
        HeroAnimTexture::TextureList list;
        // The widths differ as well, but the check below compares pointers, so it holds only for
        // the very entry that was handed in.
        for (int i = 0; i < c.textures; ++i) list.push_back(SheetTexture(600 + i, 600));
        HeroAnimTexture holder(1, list, c.textureId, HeroAnimationMax, 0, 0, 0, 0);
        holder.ChangeData(c.animation, HeroStateMax);
        EXPECT_EQ(holder.AnimeTex(), list[static_cast<size_t>(c.shownEntry)])
            << c.textureId << " " << c.animation;
        EXPECT_EQ(holder.Bone(), c.bone) << c.textureId << " " << c.textures;
    }
}

TEST_F(HeroSheetsTest, StillCellAndRequestsThatChangeNothing) {
    const HeroAnimTexture::TextureList list{SheetTexture(1024, 512), SheetTexture(1024, 512),
                                            SheetTexture(40, 30)};
    HeroAnimTexture holder(1, list, kTwoSheets, HeroAnimationMax, 0, 0, 0, 0);
    EXPECT_EQ(holder.GetTexCount(), 4);  // the wait animation selected
    EXPECT_EQ(holder.GetAnimSpeed(), 1);

    // The still cell counts as one frame in one column and row at speed 1, whatever animation was
    // selected before it.
    holder.ChangeData(HeroAnimationStop, HeroStateMax);
    EXPECT_EQ(holder.GetTexCount(), 1);
    EXPECT_EQ(holder.GetAnimSpeed(), 1);
    EXPECT_EQ(holder.GetHVNum(), (eng::Vec2{1.f, 1.f}));
    EXPECT_EQ(holder.GetTexSize(), (eng::Vec2{128.f, 96.f}));

    // The still size stays available while an animation is selected. The animation's own cell is
    // 512 / 4 = 128 wide and 128 high.
    holder.ChangeData(HeroAnimationDead, HeroStateMax);
    EXPECT_EQ(holder.GetStopTexSize(), (eng::Vec2{128.f, 96.f}));
    EXPECT_EQ(holder.GetTexSize(), (eng::Vec2{128.f, 128.f}));
    // HeroAnimationMax selects no animation and keeps the current one: (80, 160) is still
    // animation 8, on the second sheet.
    holder.ChangeData(HeroAnimationMax, HeroStateMax);
    EXPECT_EQ(holder.GetStartPos(), (eng::Vec2{80.f, 160.f}));
    EXPECT_EQ(holder.AnimeTex(), list[1]);

    // The bone state takes precedence over the animation passed with it, and the whole 40 x 30
    // picture is used as one cell.
    holder.ChangeData(HeroAnimationDead, HeroStateBone);
    EXPECT_EQ(holder.AnimeTex(), list[2]);
    EXPECT_EQ(holder.GetTexSize(), (eng::Vec2{40.f, 30.f}));

    // Without a bone picture (the introduction's sets) a bone request keeps the selection.
    HeroAnimTexture noBone(1, {list[0], list[1]}, kTwoSheets, HeroAnimationWalkHorz, 0, 0, 0, 0);
    // The set was built on the walk animation, number 3, and must still show its start point and
    // speed.
    noBone.ChangeData(HeroAnimationMax, HeroStateBone);
    EXPECT_EQ(noBone.GetStartPos(), (eng::Vec2{30.f, 60.f}));
    EXPECT_EQ(noBone.GetAnimSpeed(), 4);
}

TEST_F(HeroSheetsTest, PlainSheetCellsDivideTheWholePicture) {
    struct Case {
        int width, columns;
        float cell;
    };
    // Cell width is the picture's width over the columns, rounded down: 250 / 4 = 62.5 gives 62. A
    // column count of 0 is taken as one column and yields the full 250.
    for (const Case& c : {Case{256, 4, 64.f}, Case{250, 4, 62.f}, Case{250, 0, 250.f}}) {
        HeroAnimTexture plain(0, {SheetTexture(c.width, 64)}, 0, HeroAnimationMax, 4, c.columns, 1,
                              3);
        EXPECT_EQ(plain.GetTexSize(), (eng::Vec2{c.cell, 64.f})) << c.width << "/" << c.columns;
        EXPECT_EQ(plain.GetAnimSpeed(), 3);
        EXPECT_EQ(plain.GetTexCount(), 4);
    }
    // A missing picture measures as its blank stand-in, never as nothing.
    HeroAnimTexture blank(0, {HeroAnimTexture::Placeholder()}, 0, HeroAnimationMax, 4, 4, 1, 3);
    EXPECT_EQ(blank.GetTerritorySize(), (eng::Vec2{1.f, 1.f}));
}

// The loader on a hero field whose three heroes exist without the scene's hero panel.
struct LoaderField : EndlessDungeon {
    // The null registry stands for the absent panel. The heroes are filled in by hand, because the
    // loader stores its finished textures in them.
    explicit LoaderField(DungeonParent* main)
        : EndlessDungeon(main, Qel::Domain::Hero::HeroTypeHero, 50, nullptr) {
        for (auto& hero : heroes_)
            hero = std::make_unique<DungeonHero>(this, Qel::Domain::Hero::HeroTypeHero);
    }
    void UseLoader(DungeonHeroList* loader) { heroLoader_ = loader; }
};

Qel::Domain::Hero::HeroList* Roster() {
    return Qel::Domain::Core::GlobalData::Instance().HeroEntity()->GetHeroList();
}

// Hero ids start at 100, away from the indices 0 to 2, so passing an index where an id belongs
// would miss the fixture's texture table.
struct Controller : qeltest::FakeDungeonParent {
    int GetHeroID(int index) const override { return 100 + index; }
};

// Puts a real loader in a scene and replaces its sources with recorders, so that each test
// controls when a sheet answers and sees what was asked for and in which order. Hero 0 has two
// sheets and effects, hero 1 one sheet and no effects, and hero 2 a refused effect name.
class HeroLoaderTest : public HeroSheetsTest {
protected:
    void SetUp() override {
        // The image table has to be loaded first, since the loader reads each hero's sheets and
        // effect name from it.
        HeroSheetsTest::SetUp();
        ASSERT_TRUE(h.BuildScene([&] {
            loader = eng::GameObject::Create("HeroList")->AddComponent<DungeonHeroList>();
        }));
        field.UseLoader(loader);
        // Starts from the default sources, so whatever is not replaced below keeps its normal
        // behaviour.
        DungeonHeroList::Sources s = DungeonHeroList::DefaultSources(&field);
        s.textureId = [this](int heroId) { return textureIds.at(heroId); };
        s.sheet = [this](int heroId, int no, DungeonHeroList::SheetCallback done) {
            requests.push_back({heroId, no});
            // Answers inside the request itself or keeps the callback for later. Both are tried
            // because the loader has to cope with an answer that arrives before its own call has
            // returned.
            if (answerAtOnce)
                done(SheetTexture(1024, 512));
            else
                pending.push_back(std::move(done));
        };
        s.picture = [this](const std::string& path) -> TexturePtr {
            pictures.push_back(path);
            return missing.count(path) ? nullptr : SheetTexture(256, 64);
        };
        s.dialogShowing = [this] { return dialog; };
        // The default function is copied into the lambda before the member is overwritten, so it
        // can still be called. The controller's hero index is noted at the moment of the call,
        // which shows whose voices were asked for.
        s.voiceNames = [this, names = s.voiceNames] {
            voiceCalls.push_back(main.heroIndex);
            voiceNames = names();
            return voiceNames;
        };
        loader->SetSources(std::move(s));
    }
    void TearDown() override {
        // The sound manager is shared between tests, so hero voices left in it would upset the
        // next test's count.
        if (auto* sound = Qel::SoundManager::Instance()) sound->CleanHeroVoice();
    }
    void AnswerAll() {
        // The list is moved out before any answer is given, so a callback that leads to another
        // request adds to an empty list and not to the one being walked.
        auto answers = std::move(pending);
        pending.clear();
        for (auto& done : answers) done(SheetTexture(1024, 512));
    }
    int Loading() const { return field.HeroLoading(); }

    Controller main;
    LoaderField field{&main};
    DungeonHeroList* loader = nullptr;
    // Looked up with at(), so a hero id outside this table throws instead of quietly getting
    // texture id 0.
    std::map<int, int> textureIds{{100, kTwoSheets}, {101, kOneSheet}, {102, kBadEffect}};
    std::vector<std::pair<int, int>> requests;
    std::vector<DungeonHeroList::SheetCallback> pending;
    std::vector<std::string> pictures;
    std::vector<int> voiceCalls;
    std::vector<std::string> voiceNames;
    // Only the presence of a key counts. The bool stored with it is not read.
    std::map<std::string, bool> missing;
    bool answerAtOnce = false;
    bool dialog = false;
};

TEST_F(HeroLoaderTest, HeroIsReadyOnTheFourthFrameAfterHisLastSheetBeforeEffectsAndVoices) {
    loader->CreateHeroList(&field, 0);
    EXPECT_EQ(Loading(), HeroLoadingRun);
    ASSERT_EQ(requests.size(), 1u);  // one sheet at a time
    // Time passes with the first request unanswered, and still no second one may go out.
    h.Step(2);
    AnswerAll();
    // The first of these two frames takes the answer in, and the second sends the request for
    // sheet 2.
    h.Step(1);
    EXPECT_EQ(requests.size(), 1u);  // a frame between sheets
    h.Step(1);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1], (std::pair<int, int>{100, 2}));
    AnswerAll();
    h.Step(1);  // the frame the last sheet is taken in
    EXPECT_EQ(pictures, (std::vector<std::string>{}));
    // Three frames after the one that took in the last sheet the hero is still loading, and the
    // fourth ends it. Any change in the loader's number of waiting frames shows up here.
    h.Step(3);
    EXPECT_EQ(Loading(), HeroLoadingRun);
    h.Step(1);
    EXPECT_EQ(Loading(), HeroLoadingEnd);
    HeroAnimTexture* sheets = field.HeroAt(0)->GetHeroTexture(0);
    ASSERT_NE(sheets, nullptr);
    EXPECT_EQ(sheets->Bone(), 2);
    EXPECT_TRUE(voiceCalls.empty());  // the voices come after
    // The effects and voices follow the ready state in two more frames. The bone comes first in
    // the list because it was loaded before the hero was ready.
    h.Step(2);
    EXPECT_EQ(pictures, (std::vector<std::string>{"Hero/puz_hero_bone", "Hero/eff_slash_d",
                                                  "Hero/eff_slash_h"}));
    EXPECT_EQ(voiceCalls, (std::vector<int>{0}));
    EXPECT_EQ(Qel::SoundManager::Instance()->HeroVoiceCount(),
              Roster()->GetSoundNameList(0).size());
}

TEST_F(HeroLoaderTest, OneSheetHeroWithoutEffectsGetsHisVoicesRightAfterHisSheets) {
    answerAtOnce = true;
    main.heroIndex = 1;
    loader->CreateHeroList(&field, 1);
    ASSERT_TRUE(h.StepUntil([&] { return Loading() == HeroLoadingEnd; }, 10));
    EXPECT_EQ(requests, (std::vector<std::pair<int, int>>{{101, 1}}));
    EXPECT_EQ(pictures, (std::vector<std::string>{"Hero/puz_hero_bone"}));
    // One frame is enough here, where the hero with effects needed two: an effect name of none
    // asks for no pictures.
    h.Step(1);
    EXPECT_EQ(voiceCalls, (std::vector<int>{1}));
}

TEST_F(HeroLoaderTest, VoicesAreThoseOfTheHeroCurrentWhenTheVoicesStart) {
    answerAtOnce = true;
    loader->CreateHeroList(&field, 1);
    // Changed after loading began for hero 1. The voices must follow the controller's current
    // index and not the index given to CreateHeroList.
    main.heroIndex = 2;  // the battle moved on before the voices began
    ASSERT_TRUE(h.StepUntil([&] { return Loading() == HeroLoadingEnd; }, 10));
    h.Step(2);
    EXPECT_EQ(voiceCalls, (std::vector<int>{2}));
    EXPECT_EQ(voiceNames, Roster()->GetSoundNameList(2));
    // Guards the test itself: were the two heroes' lists equal, the check above could not tell
    // them apart.
    EXPECT_NE(voiceNames, Roster()->GetSoundNameList(1));
    EXPECT_EQ(Qel::SoundManager::Instance()->HeroVoiceCount(), voiceNames.size());
}

TEST_F(HeroLoaderTest, MissingPicturesStandInBlankAndARefusedEffectNameLoadsNothing) {
    answerAtOnce = true;
    missing = {{"Hero/puz_hero_bone", true}, {"Hero/eff_slash_d", true}};
    // Opened before loading starts, so that it catches the messages from both loads below.
    eng::LogCapture log;
    loader->CreateHeroList(&field, 0);
    ASSERT_TRUE(h.StepUntil([&] { return Loading() == HeroLoadingEnd; }, 10));
    h.Step(3);
    // With the bone picture missing the hero still becomes ready, and -1 marks that there is no
    // bone entry.
    EXPECT_EQ(field.HeroAt(0)->GetHeroTexture(0)->Bone(), -1);
    EXPECT_TRUE(log.Contains("no bone image")) << log.Joined();
    EXPECT_TRUE(log.Contains("no picture Hero/eff_slash_d")) << log.Joined();

    pictures.clear();
    main.heroIndex = 2;
    loader->LoadTexture(2);
    ASSERT_TRUE(h.StepUntil([&] { return Loading() == HeroLoadingEnd; }, 10));
    h.Step(3);
    // Only the bone is asked for, so the refused name never reached the picture source. It is
    // reported once, although a usable name leads to two pictures, _d and _h.
    EXPECT_EQ(pictures, (std::vector<std::string>{"Hero/puz_hero_bone"}));
    EXPECT_EQ(log.Count("DungeonHeroList: refused name \"../x\""), 1);
    // Neither a missing picture nor a refused name counts as a failed load.
    EXPECT_FALSE(loader->IsLoadFailed());
}

TEST_F(HeroLoaderTest, ASheetThatNeverAnswersFailsAfterItsWaitWhichADialogHolds) {
    loader->CreateHeroList(&field, 0);
    pending.clear();  // the request was dropped: its answer never comes
    // The wait is 900 frames. 500 pass here, the 200 under the dialog do not count, and 399 more
    // make 899. The single step after that reaches the limit.
    h.Step(500);
    dialog = true;
    h.Step(200);
    dialog = false;
    h.Step(399);
    EXPECT_FALSE(loader->IsLoadFailed());
    EXPECT_FALSE(field.IsLoadFailed());
    h.Step(1);
    EXPECT_TRUE(field.IsLoadFailed());
    // A failure is reported separately and does not end the loading state, so code that waits for
    // HeroLoadingEnd must also look at IsLoadFailed().
    EXPECT_EQ(Loading(), HeroLoadingRun);
}

}  // namespace

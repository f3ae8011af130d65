// The party on the mine, on a small fixture map with the sample tables and sheets handed in
// memory: how many walkers each party makes and what they are called, the effect sheets and
// voices set up once, the three draws of a walk, the facing per direction, the taps on a
// walker (per effect family) and on the demon lord, and the mission scene's still walkers.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/CRandom.h"
#include "core/libdef.h"
#include "core/savedata/GameSaveData.h"
#include "core/scenes/InputManager.h"
#include "core/scenes/TouchIconManager.h"
#include "core/sound/SoundManager.h"
#include "domain/MonsterImageUtility.h"
#include "domain/MonsterUtility.h"
#include "domain/images/MonsterLoadTexture.h"
#include "engine/BoxCollider2D.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture.h"
#include "engine/ui/UICamera.h"
#include "support/ScreenHarness.h"
#include "title_home/home/MineMonsterList.h"
#include "title_home/home/MinePanelManager.h"
#include "ui/anim/AnimationInfo.h"
#include "ui/anim/SpriteAnimationClass.h"

namespace {

using Qel::BlockPos;
using Qel::MineMonster;
using Qel::MineMonsterList;
using Qel::MinePanelManager;
using Qel::Domain::Monster::MonsterUtility;
using enum Qel::Data::Master::Csv::MonsterAnimation;

// 7 by 5. Spawn cells (1, 1) and (3, 3); the demon lord stands at (5, 3), his daughter at
// (6, 3); (6, 1) is free but walled in on every side.
constexpr const char* kMap =
    "7,5\n"
    "1,1,1,1,1,1,1\n"
    "1,6,0,0,0,1,0\n"
    "1,0,1,1,0,1,1\n"
    "1,0,0,6,0,4,5\n"
    "1,1,1,1,1,1,1\n";
// Floor only, no spawn cell and no stands.
constexpr const char* kBareMap =
    "4,3\n"
    "1,1,1,1\n"
    "1,0,0,1\n"
    "1,1,1,1\n";

// Stands in for the home with each login bonus query answered as absent: false, or null for the
// info pointers. Only the advice window keeps state. ShowAdviceWindow counts its calls in advice
// without setting adviceShowing, so a test that wants the window to count as open sets that flag
// itself.
struct FakeHost final : Qel::MineHost {
    bool IsLoginBonusActive() const override { return false; }
    bool IsSpecialLoginBonusActive() const override { return false; }
    bool IsMenuInfoTouch() override { return false; }
    bool UpdateDecoStatus(int) override { return false; }
    void ShowMaouSadTalk() override {}
    const LoginBonusInfo* GetLoginBonusInfo() const override { return nullptr; }
    bool IsExistLoginBonus() const override { return false; }
    void SetLoginBonusImteData(const LoginBonusItem&) override {}
    const std::vector<SpecialLoginBonusResponse>* GetSpecialLoginBonusInfo() const override {
        return nullptr;
    }
    void LoginBonusStartAnimation(int, int, eng::Vec3, eng::Vec3) override {}
    void SpecialLoginBonusStartAnimation(int, int, eng::Vec3, eng::Vec3, int) override {}
    bool IsAdviceWindow() const override { return adviceShowing; }
    void ShowAdviceWindow() override { ++advice; }
    bool adviceShowing = false;
    int advice = 0;
};

// Steps the mine once per frame as the home does.
struct MineDriver final : eng::Component {
    MinePanelManager* mine = nullptr;
    void Update() override {
        // The fixed 1000/30 ms step is what the frame counts in the tests rest on: 60 animation
        // frames of 30 ms are 1800 ms, which makes 54 steps. The check covers the time before
        // Build has assigned the pointer.
        if (mine) mine->Process(1000.f / 30.f);
    }
};

// Shared setup for the tests on a live mine. A test calls SetParty first and Build second, because
// Build makes the walkers from the saved party. Both may be called again within one test, and the
// second Build replaces the mine pointer.
class MineMonsterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Sheets arrive synchronously: the loader notes the request and calls done at once with a
        // plain texture, so no image file is read. The lambda holds this fixture's address and the
        // loader outlives the fixture, which is why TearDown has to clear it.
        MineMonsterList::SheetLoaderForTests() = [this](int id, int no, auto done) {
            requested.push_back({id, no});
            done(std::shared_ptr<eng::Texture>(
                eng::Texture::Solid(1024, 1024, eng::Color::White())));
        };
        // A fixed seed makes whatever draws from the shared generator repeat from run to run.
        Qel::libdef::g_random.SetSeed(1234);
    }
    void TearDown() override { MineMonsterList::SheetLoaderForTests() = {}; }

    // The first sample monster of each effect family, and plain ones.
    static int FirstWhere(const std::function<bool(int)>& pred, std::set<int> skip = {}) {
        // The search covers ids 1 to 999, so id 0 is never found here. It gives -1 when nothing
        // matches, and SetParty would take that as an empty level; the ASSERT_GT checks in the
        // tests stop such a case early.
        for (int id = 1; id < 1000; ++id)
            if (!skip.count(id) && pred(id)) return id;
        return -1;
    }
    // A plain monster has a voice 1 and at least one attack frame, since the tap test needs both,
    // and belongs to none of the effect families. The attack frames are looked up by texture id,
    // not by monster id.
    static bool Plain(int id) {
        const int texture = Qel::Domain::Monster::MonsterLoadTexture::Instance().GetTextureId(id);
        return MonsterUtility::GetSoundName(id, 1) && !MonsterUtility::IsDragon(id) &&
               Qel::Domain::Monster::MonsterImageUtility::GetAnimNum(
                   texture, MonsterAnimationAttackLR, 0) > 0 &&
               !MonsterUtility::IsDragonEffect(id) && !MonsterUtility::IsLongDragonEffect(id) &&
               !MonsterUtility::IsWaterEffect(id) && !MonsterUtility::IsMandraEffect(id);
    }

    // Takes the ids by value so it can pad them to five with -1. All five levels are written each
    // time, which wipes the party an earlier test or loop pass left in the save data singleton:
    // {dragon} becomes dragon, -1, -1, -1, -1.
    void SetParty(std::vector<int> ids) {
        ids.resize(5, -1);
        for (int level = 0; level < 5; ++level)
            Qel::GameSaveData::Instance()->ChangeMonster(level, ids[level], "");
    }

    // Builds the mine on a map and makes the walkers; steps until they walk.
    ::testing::AssertionResult Build(const char* map, bool gachaScene = false) {
        // The object names matter: the walkers and figures end up below Block, and the tests tap
        // them by the path "UI Root/Camera/MinePanel/Block/...".
        auto build = [&] {
            auto* root = eng::GameObject::Create("UI Root");
            auto* camera = eng::GameObject::Create("Camera", root);
            camera->AddComponent<eng::Camera>();
            camera->AddComponent<eng::ui::UICamera>();
            auto* panel = eng::GameObject::Create("MinePanel", camera);
            eng::GameObject::Create("Block", panel);
            eng::GameObject::Create("MineMonsterList", panel)->AddComponent<MineMonsterList>();
            mine = panel->AddComponent<MinePanelManager>();
            panel->AddComponent<MineDriver>()->mine = mine;
        };
        if (auto r = h.BuildScene(build, "Mine"); !r) return r;
        Qel::InputManager::Instance()->Initialize();
        // The order counts from here on. The map text goes in before Initialize, the walkers are
        // asked for only once the mine reports itself loaded, and the scene flag is set before
        // MonsterMake so that it already holds when they are made.
        mine->SetMapTextForTests(std::string(map));
        mine->Initialize(&host);
        if (auto r = h.StepUntil([&] { return mine->IsInitialize(); }, 60, "mine loaded"); !r)
            return r;
        mine->SetGachaScene(gachaScene);
        mine->MonsterMake();
        // Returns in the very frame the list is done. The walkers are then still disabled and
        // transparent, so a test that needs them walking takes at least one more step.
        return h.StepUntil([&] { return mine->IsMonsterLoadEnd(); }, 200, "walkers made");
    }
    MineMonsterList& List() { return *mine->MonsterList(); }
    // The index is checked by at(), so a missing walker throws instead of reading past the list.
    // With only level 4 filled, index 0 is that level's single walker.
    MineMonster& Walker(size_t i) { return *List().Walkers().at(i); }

    qeltest::ScreenHarness h;
    FakeHost host;
    // Not owned: the object belongs to the scene, and each Build points this at the new one.
    MinePanelManager* mine = nullptr;
    // Id and sheet number of each request the test loader received, in order. It is not cleared
    // between two Builds of one test.
    std::vector<std::pair<int, int>> requested;
};

// Level n makes 5 - n walkers, so five different monsters give 5 + 4 + 3 + 2 + 1 = 15.
TEST_F(MineMonsterTest, FiveDistinctMonstersMakeFifteenWalkersAndEachFamilyLoadsOnce) {
    const int dragon = FirstWhere(MonsterUtility::IsDragonEffect);
    const int longDragon = FirstWhere(MonsterUtility::IsLongDragonEffect);
    const int water = FirstWhere(MonsterUtility::IsWaterEffect);
    const int a = FirstWhere(Plain);
    const int b = FirstWhere(Plain, {a});
    ASSERT_GT(dragon, 0);
    ASSERT_GT(longDragon, 0);
    ASSERT_GT(water, 0);
    ASSERT_GT(b, 0);
    SetParty({dragon, a, longDragon, water, b});
    ASSERT_TRUE(Build(kMap));

    ASSERT_EQ(List().Walkers().size(), 15u);
    std::map<int, int> perLevel;
    std::set<std::string> names;
    for (const auto& w : List().Walkers()) {
        ++perLevel[w->GetBlockLevel()];
        names.insert(w->Object()->Name());
        // Before the first walk the depth is the level plus 50, for example 52 on level 2. Once a
        // walker moves, its row decides the depth instead.
        EXPECT_FLOAT_EQ(w->Texture()->Depth(), w->GetBlockLevel() + 50.f) << w->Object()->Name();
        EXPECT_FALSE(w->IsEnable()) << "nothing walks in the frame the list is done";
        EXPECT_EQ(w->Texture()->Alpha(), 0.f);
        const BlockPos at = w->GetBlockPos();
        EXPECT_TRUE((at == BlockPos{1, 1}) || (at == BlockPos{3, 3}));
    }
    EXPECT_EQ(perLevel, (std::map<int, int>{{0, 5}, {1, 4}, {2, 3}, {3, 2}, {4, 1}}));
    EXPECT_TRUE(names.count("MonsterLv0-5") && names.count("MonsterLv0-1") &&
                names.count("MonsterLv4-1"));
    // The list starts with the highest number of level 0, not with 1.
    EXPECT_EQ(List().Walkers().front()->Object()->Name(), "MonsterLv0-5");
    // Animation data per monster; each family's sheets once, shared by its walkers.
    EXPECT_EQ(List().MonsterTextures().size(), 5u);
    // Five walkers of the dragon's level share these seven sheets; loading them per walker would
    // give 35.
    EXPECT_EQ(List().EffTextureFlames().size(), 7u);
    EXPECT_EQ(List().EffTextureLongFlames().size(), 2u);
    EXPECT_EQ(List().EffTextureWaters().size(), 1u);
    EXPECT_TRUE(List().EffTextureMandras().empty());
    // The sheets are shared, but each walker has effect objects of its own, as many as its family
    // has sheets. A plain walker has none, and only the two fire families have a flame component.
    for (const auto& w : List().Walkers()) {
        const size_t effects = w->GetId() == dragon       ? 7u
                               : w->GetId() == longDragon ? 2u
                               : w->GetId() == water      ? 1u
                                                          : 0u;
        EXPECT_EQ(w->EffectObjects().size(), effects) << w->Object()->Name();
        EXPECT_EQ(w->Flame() != nullptr, w->GetId() == dragon);
        EXPECT_EQ(w->LongFlame() != nullptr, w->GetId() == longDragon);
    }
    // A monster need not have all four voices, so a number without a name is skipped. An index of
    // 0 or more means the voice has been registered with the sound manager.
    for (int voice = 0; voice < 4; ++voice)
        if (auto name = MonsterUtility::GetSoundName(a, voice)) {
            EXPECT_GE(Qel::SoundManager::Instance()->MonsterSEIndex(*name), 0) << voice;
        }

    h.Step();
    for (const auto& w : List().Walkers()) EXPECT_TRUE(w->IsEnable());
    // The fade-in: 7 frames to opaque.
    h.Step(6);
    // Seven steps have run since the list was done, counting the one that enabled the walkers, and
    // the alpha is still short of 1. Two more must bring it to exactly 1, as the comparison allows
    // no tolerance.
    EXPECT_LT(Walker(0).Texture()->Alpha(), 1.f);
    h.Step(2);
    EXPECT_EQ(Walker(0).Texture()->Alpha(), 1.f);
}

// A level that repeats an earlier monster makes no walkers of its own and adds no second set of
// animation data. Here 5 + 4 + 2 = 11 walkers remain, from three different monsters.
TEST_F(MineMonsterTest, RepeatedAndMissingLevelsAndAMapWithoutSpawnCells) {
    const int dragon = FirstWhere(MonsterUtility::IsDragonEffect);
    const int a = FirstWhere(Plain);
    const int b = FirstWhere(Plain, {a});
    // Level 2 repeats level 0's monster; level 4 is empty, as a short party reports it.
    SetParty({a, b, a, dragon, -1});
    ASSERT_TRUE(Build(kMap));
    std::map<int, int> perLevel;
    for (const auto& w : List().Walkers()) ++perLevel[w->GetBlockLevel()];
    EXPECT_EQ(perLevel, (std::map<int, int>{{0, 5}, {1, 4}, {3, 2}}));
    EXPECT_EQ(List().MonsterTextures().size(), 3u);
}

TEST_F(MineMonsterTest, AFullPartyLedByMonsterZeroMakesFifteenWalkers) {
    // Only -1 marks an empty level: the sample table's first monster has the id 0.
    const int a = FirstWhere(Plain), b = FirstWhere(Plain, {a}), c = FirstWhere(Plain, {a, b});
    // FirstWhere starts at 1 and Plain rules out the effect families, so the other four ids can
    // equal neither 0 nor each other. A repeat would lower the count of 15.
    SetParty({0, a, b, c, FirstWhere(MonsterUtility::IsDragonEffect)});
    ASSERT_TRUE(Build(kMap));
    std::map<int, int> perLevel;
    for (const auto& w : List().Walkers()) ++perLevel[w->GetBlockLevel()];
    EXPECT_EQ(perLevel, (std::map<int, int>{{0, 5}, {1, 4}, {2, 3}, {3, 2}, {4, 1}}));
    EXPECT_EQ(List().Walkers().size(), 15u);
}

// Level 0 would make five walkers, but there is no cell to put them on. Build still has to
// succeed, which shows that loading reports its end even with an empty walker list.
TEST_F(MineMonsterTest, AMapWithoutSpawnCellsOrStandsMakesNoWalkerButLoadsTheSheets) {
    const int dragon = FirstWhere(MonsterUtility::IsDragonEffect);
    SetParty({dragon});
    ASSERT_TRUE(Build(kBareMap));
    EXPECT_TRUE(List().Walkers().empty());
    EXPECT_FALSE(List().IsMonster());
    EXPECT_EQ(List().EffTextureFlames().size(), 7u);
    EXPECT_FALSE(requested.empty());
    // Neither figure has a stand here.
    ASSERT_NE(List().Maou(), nullptr);
    // Both figures exist without a stand; they are only switched off.
    EXPECT_FALSE(List().Maou()->GetObject()->ActiveSelf());
    EXPECT_FALSE(List().Musume()->GetObject()->ActiveSelf());
}

TEST_F(MineMonsterTest, AWalkTakesItsThreeDraws) {
    // An empty party is enough, because PlanWalk is called directly and needs only the loaded map.
    SetParty({});
    ASSERT_TRUE(Build(kMap));
    // From each cell: the free steps in order right, up, left, down, and the free run of each.
    const struct {
        BlockPos from;
        // Each pair is a unit step and the number of free cells in a row that way. From (3, 3) the
        // run to the right is 1: (4, 3) is free, and the demon lord's stand at (5, 3) ends it.
        std::vector<std::pair<BlockPos, int>> steps;
    } cases[] = {
        {{1, 1}, {{{1, 0}, 3}, {{0, 1}, 2}}},
        {{4, 2}, {{{0, -1}, 1}, {{0, 1}, 1}}},
        {{3, 3}, {{{1, 0}, 1}, {{-1, 0}, 2}}},
        {{6, 1}, {}},
    };
    for (const auto& c : cases) {
        for (int32_t seed : {1, 77, 4242}) {
            // Two generators with the same seed: PlanWalk uses one, and the test repeats the
            // expected draws on the other. An added, dropped or reordered draw in PlanWalk puts
            // the two out of step.
            Qel::CRandom random(seed), replay(seed);
            const MineMonster::WalkPlan plan = MineMonster::PlanWalk(*mine, c.from, random);
            // With nowhere to go the draws for direction and length are left out, so the pause is
            // the first number taken from the generator.
            if (c.steps.empty()) {
                EXPECT_EQ(plan.next, c.from);
                EXPECT_EQ(plan.code, 2) << "an enclosed walker turns to walk up";
                EXPECT_EQ(plan.wait, replay.GetI() % 10);
                continue;
            }
            const int n = static_cast<int>(c.steps.size());
            // The first draw picks the direction, shifted by one: with two free steps a draw of 4
            // gives (4 + 1) % 2 = 1, the second step in the list.
            const auto [step, run] = c.steps[(replay.GetI() + 1) % n];
            // The second draw gives a length from 1 to the full run. For a run of 3, a draw of 5
            // gives 5 % 3 + 1 = 3 cells.
            const int length = replay.GetI() % run + 1;
            EXPECT_EQ(plan.next, (BlockPos{c.from.x + length * step.x, c.from.y + length * step.y}))
                << c.from.x << "," << c.from.y << " seed " << seed;
            EXPECT_EQ(plan.code, MinePanelManager::GetWalkDir(step.x, step.y));
            // The third draw is the pause before the walk, 0 to 9 animation frames.
            EXPECT_EQ(plan.wait, replay.GetI() % 10);
        }
    }
}

TEST(MineMonsterFacing, PerDirectionCodeAndTheMirrorKeptForOneVerticalWalk) {
    using Dir = MineMonster::MonsterDir;
    const struct {
        int code;
        // The state left by the previous walk. A walk to the right leaves MonsterDirLeft, and of
        // the states tried here only that one carries the mirror into a vertical walk. That walk
        // replaces the state, so the next vertical one is not mirrored.
        Dir before;
        Qel::Data::Master::Csv::MonsterAnimation anim;
        bool mirrored;
        Dir after;
    } cases[] = {
        {1, Dir::MonsterDirVert, MonsterAnimationWalkLR, true, Dir::MonsterDirLeft},
        {0, Dir::MonsterDirLeft, MonsterAnimationWalkLR, false, Dir::MonsterDirDown},
        {2, Dir::MonsterDirLeft, MonsterAnimationWalkUp, true, Dir::MonsterDirDown},
        {2, Dir::MonsterDirDown, MonsterAnimationWalkUp, false, Dir::MonsterDirDown},
        {4, Dir::MonsterDirLeft, MonsterAnimationWalkDown, true, Dir::MonsterDirVert},
        {4, Dir::MonsterDirVert, MonsterAnimationWalkDown, false, Dir::MonsterDirVert},
    };
    for (const auto& c : cases) {
        const MineMonster::Facing f = MineMonster::FacingFor(c.code, c.before);
        EXPECT_EQ(f.anim, c.anim) << c.code << " after " << c.before;
        EXPECT_EQ(f.mirrored, c.mirrored) << c.code << " after " << c.before;
        EXPECT_EQ(f.nowDir, c.after) << c.code << " after " << c.before;
    }
    // Right, then up keeps the mirror, then down faces the default way again.
    Dir dir = MineMonster::FacingFor(1, Dir::MonsterDirVert).nowDir;
    // Traced through: right leaves MonsterDirLeft, up is mirrored and leaves MonsterDirDown, and
    // down after MonsterDirDown is not mirrored. The table above does not hold that last pair.
    const auto up = MineMonster::FacingFor(2, dir);
    EXPECT_TRUE(up.mirrored);
    EXPECT_FALSE(MineMonster::FacingFor(4, up.nowDir).mirrored);
}

TEST_F(MineMonsterTest, WalkersWalkSixtyFramesACellWithTheirRowsDepthAndADugCellIsOpen) {
    SetParty({-1, -1, -1, -1, FirstWhere(Plain)});
    ASSERT_TRUE(Build(kMap));
    h.Step();
    MineMonster& w = Walker(0);
    // Walk after walk, each lands on a free cell, at 60 frames per cell.
    for (int walk = 0; walk < 6; ++walk) {
        const BlockPos from = w.GetBlockPos(), to = w.GetNextBlockPos();
        EXPECT_TRUE(mine->GetMineMap().Is(to.x, to.y, Qel::GroundType::None));
        // A walk is straight, so one of the two differences is 0 and the larger one is its length
        // in cells.
        const int cells = std::max(std::abs(to.x - from.x), std::abs(to.y - from.y));
        int frames = 0;
        // A walk is over when either the current or the next cell changes. The limit only keeps a
        // stuck walker from hanging the test: the longest free run on this map is 3 cells, at most
        // 173 frames.
        while (w.GetBlockPos() == from && w.GetNextBlockPos() == to && frames < 1000) {
            h.Step();
            ++frames;
            // Rows go down in negative y, 64 units each. Between two rows the upper one counts: at
            // y = -100 the depth is floor(1.56) = 1.
            EXPECT_FLOAT_EQ(w.Texture()->Depth(), std::floor(std::fabs(w.GetPosition().y) / 64.f));
        }
        // 60 animation frames a cell, an animation frame being 30 ms: 54 frames of 1/30 s;
        // the pause (0 to 9 animation frames and the frame it ends in) comes first.
        EXPECT_GE(frames, 54 * cells) << walk;
        EXPECT_LE(frames, 54 * cells + 11) << walk;
    }
}

TEST_F(MineMonsterTest, ATapAttacksWithVoiceAndIconAndAnAttackingWalkerIgnoresIt) {
    const int plain = FirstWhere(Plain);
    SetParty({-1, -1, -1, -1, plain});
    ASSERT_TRUE(Build(kMap));
    // Twelve steps cover the enabling step and the fade-in, so the tap meets a fully visible
    // walker.
    h.Step(12);
    const std::string path = "UI Root/Camera/MinePanel/Block/MonsterLv4-1";
    MineMonster& w = Walker(0);
    ASSERT_TRUE(h.Tap(path));
    EXPECT_EQ(w.GetAnimType(), MonsterAnimationAttackLR);
    ASSERT_NE(::TouchIconManager::Instance(), nullptr);
    EXPECT_NE(::TouchIconManager::Instance()->GetState(), ::TouchIconManager::State::None);
    const BlockPos at = w.GetBlockPos();
    // Tapped again while attacking: the attack is not restarted.
    const int32_t index = w.Animator()->index;
    ASSERT_TRUE(h.Tap(path));
    EXPECT_EQ(w.GetAnimType(), MonsterAnimationAttackLR);
    // A restarted attack would set the animation index back, so an index no lower than before
    // shows that the first attack ran on.
    EXPECT_GE(w.Animator()->index, index);
    // The walk goes on from where it stopped once the attack animation has played.
    ASSERT_TRUE(h.StepUntil([&] { return w.GetAnimType() != MonsterAnimationAttackLR; }, 300,
                            "back to walking"));
    // The attack holds up the walk: the walker still belongs to the cell it was tapped on.
    EXPECT_EQ(w.GetBlockPos(), at);
}

TEST_F(MineMonsterTest, DragonFireLastsFourteenFramesAndLongDragonFireItsDelayAndSlide) {
    const struct {
        std::function<bool(int)> family;
        const char* name;
        int frames;
    } cases[] = {
        {MonsterUtility::IsDragonEffect, "dragon", 14},
        // 36 animation frames of delay (30 ms each: 33 frames of 1/30 s), then the 5-frame
        // slide, each segment ending in its own frame.
        {MonsterUtility::IsLongDragonEffect, "long dragon", 33 + 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int id = FirstWhere(c.family);
        ASSERT_GT(id, 0);
        SetParty({-1, -1, -1, -1, id});
        ASSERT_TRUE(Build(kMap));
        h.Step(12);
        MineMonster& w = Walker(0);
        ASSERT_TRUE(h.Tap("UI Root/Camera/MinePanel/Block/MonsterLv4-1"));
        // A walker has one of the two fire components, never both in these cases. The lambda falls
        // through to LongFlame without a check, so it must not run before the assertion below has
        // found one of them.
        auto suspended = [&] {
            return w.Flame() ? w.Flame()->IsSuspend() : w.LongFlame()->IsSuspend();
        };
        ASSERT_TRUE(w.Flame() || w.LongFlame());
        int frames = 1;  // the tap's release frame stepped the fire once
        while (!suspended() && frames < 200) {
            h.Step();
            ++frames;
        }
        // The long dragon's delay is 36 * 30 = 1080 ms, which needs 33 steps, and the slide adds 5
        // for 38. If the fire never stops, the loop ends at 200 and the comparison fails here.
        EXPECT_EQ(frames, c.frames);
        ASSERT_TRUE(h.StepUntil([&] { return w.GetAnimType() != MonsterAnimationAttackLR; }, 300,
                                "back to walking"));
    }
}

TEST_F(MineMonsterTest, WaterAndMandragoraShowTheirEffectOnAttack) {
    for (auto family : {MonsterUtility::IsWaterEffect, MonsterUtility::IsMandraEffect}) {
        const int id = FirstWhere(family);
        ASSERT_GT(id, 0);
        SetParty({-1, -1, -1, -1, id});
        ASSERT_TRUE(Build(kMap));
        h.Step(12);
        MineMonster& w = Walker(0);
        ASSERT_EQ(w.EffectObjects().size(), 1u);
        // The effect object is made together with the walker but stays inactive until an attack
        // switches it on.
        EXPECT_FALSE(w.EffectObjects()[0]->ActiveSelf());
        ASSERT_TRUE(h.Tap("UI Root/Camera/MinePanel/Block/MonsterLv4-1"));
        EXPECT_TRUE(w.EffectObjects()[0]->ActiveSelf()) << id;
    }
}

TEST_F(MineMonsterTest, TheDemonLordOpensHisAdviceUnlessItShowsAndTheDaughterTakesNoTap) {
    SetParty({-1, -1, -1, -1, FirstWhere(Plain)});
    ASSERT_TRUE(Build(kMap));
    h.Step();
    ASSERT_TRUE(List().Maou()->GetObject()->ActiveSelf());
    // A stand at (x, y) maps to x * 64 + 32 and -y * 64, the middle of the cell across: (5, 3)
    // gives (352, -192). The daughter is placed 6 units lower, at (416, -198).
    EXPECT_EQ(List().Maou()->GetObject()->LocalPosition(), (eng::Vec3{5 * 64 + 32, -3 * 64, 0}));
    EXPECT_EQ(List().Musume()->GetObject()->LocalPosition(),
              (eng::Vec3{6 * 64 + 32, -3 * 64 - 6, 0}));
    // With the collider disabled no touch can hit her, so there is no tap to try.
    EXPECT_FALSE(List().Musume()->GetObject()->GetComponent<eng::BoxCollider2D>()->Enabled());
    ASSERT_TRUE(h.Tap("UI Root/Camera/MinePanel/Block/Maou"));
    EXPECT_EQ(host.advice, 1);
    host.adviceShowing = true;
    // The tap itself still has to land; only the call to the host is held back, so the count stays
    // at 1.
    ASSERT_TRUE(h.Tap("UI Root/Camera/MinePanel/Block/Maou"));
    EXPECT_EQ(host.advice, 1);
}

TEST_F(MineMonsterTest, InTheMissionSceneTheWalkersAreMadeButStayTransparentAndStill) {
    SetParty({FirstWhere(Plain)});
    ASSERT_TRUE(Build(kMap, true));
    EXPECT_EQ(List().Walkers().size(), 5u);
    // 120 frames are well beyond the longest pause and the fade-in, and longer than a walk of two
    // cells (108), so a walker that was going to appear or move would have done so.
    h.Step(120);
    for (const auto& w : List().Walkers()) {
        EXPECT_EQ(w->Texture()->Alpha(), 0.f);
        EXPECT_EQ(w->GetPosition(), MinePanelManager::GetMinePos(w->GetBlockPos()));
    }
}

}  // namespace

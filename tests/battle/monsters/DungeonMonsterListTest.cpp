// The monster grid without art: births and their stagger, formation places and their
// clamps, hit points by class, the hero's blows, attacks off and on, repeated hits on a
// sleeping hero, reborn slots, the full grid, the fever's total and rows kept by level.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/heroes/DungeonHero.h"
#include "battle/heroes/EndlessDungeon.h"
#include "battle/monsters/DungeonMonsterList.h"
#include "engine/GameObject.h"
#include "support/EngineHarness.h"
#include "support/battle/HeroFakes.h"

namespace {

using namespace Qel::Battle;
using Dir = DungeonMonster::MonsterDir;

enum : int { kPlain = 10, kDemon = 11, kDragon = 12, kSideOnly = 13, kOther = 14 };

// The field as the monsters see it: where the hero stands, whether he sleeps, their hits.
struct HitField : EndlessDungeon {
    explicit HitField(DungeonParent* main)
        : EndlessDungeon(main, Qel::Domain::Hero::HeroTypeHero, 50, nullptr) {
        heroPos_ = {100.f, 500.f};
    }
    void PlaceHero(eng::Vec2 pos) { heroPos_ = pos; }
    void DamageHero(int monsterId, int damage, bool dead, int, bool stat, int) override {
        hits.push_back({monsterId, damage, dead, stat});
    }
    void Sleep() {
        heroes_[0] = std::make_unique<DungeonHero>(this, Qel::Domain::Hero::HeroTypeHero);
        hero_ = heroes_[0].get();
        hero_->SetHeroState(HeroStateSleeping);
        hero_->SetPosX(heroPos_.x);
        hero_->SetPosY(heroPos_.y);
    }
    struct Hit {
        int id, damage;
        bool dead, stat;
    };
    std::vector<Hit> hits;
};

class MonsterListTest : public ::testing::Test {
protected:
    void Build(int slots = 30) {
        ASSERT_TRUE(h.BuildScene([&] {
            list = eng::GameObject::Create("MonsterList")->AddComponent<DungeonMonsterList>();
        }));
        list->Init(&field);
        DungeonMonsterList::Sources s;
        s.monsterId = [this](int level) { return levelIds[static_cast<size_t>(level)]; };
        s.isSideOnly = [](int id) { return id == kSideOnly; };
        s.isDemon = [](int id) { return id == kDemon; };
        s.isDragon = [](int id) { return id == kDragon; };
        s.bonusDamage = [this](int id) {
            bonusAsked.push_back(id);
            return 5;
        };
        s.playVoice = [this](int id, MonsterVoice v) { voices.push_back({id, v}); };
        s.loadVoices = [this](int id) {
            voicesLoaded.push_back(id);
            steps.push_back("voices " + std::to_string(id));
        };
        s.releaseVoices = [this] {
            ++voicesReleased;
            steps.push_back("release voices");
        };
        s.unloadBundle = [this] { steps.push_back("unload bundle"); };
        list->SetSources(std::move(s));
        list->StartCreate(slots);
        ASSERT_TRUE(h.StepUntil([&] { return list->IsLoadEnd(); }, 200, "the grid"));
    }
    // Steps the list as the field does, once a frame.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            h.Step(1);
            list->Process(33.f);
        }
    }
    void Born(int count, int id, int damage = 10) {
        list->BeginBornAndAttack(count, id, damage, {0.f, 0.f}, field.getHeroPos(), &field);
    }
    int Enabled(int level) const {
        int n = 0;
        for (const auto& m : list->Row(level)) n += m->IsEnable();
        return n;
    }
    DungeonMonster* FirstEnabled(int level) const {
        for (const auto& m : list->Row(level))
            if (m->IsEnable()) return m.get();
        return nullptr;
    }

    qeltest::EngineHarness h;
    qeltest::FakeDungeonParent main;
    HitField field{&main};
    DungeonMonsterList* list = nullptr;
    std::array<int, 5> levelIds{kPlain, kDemon, kDragon, kSideOnly, kOther};
    std::vector<int> bonusAsked;
    std::vector<std::pair<int, MonsterVoice>> voices;
    std::vector<int> voicesLoaded;
    int voicesReleased = 0;
    std::vector<std::string> steps;  // bundle and voice calls in order
};

TEST_F(MonsterListTest, ARequestOfTwelveBirthsTenStaggeredTwoFramesApart) {
    Build();
    EXPECT_EQ(list->Row(0).size(), 30u);
    EXPECT_EQ(list->Row(3).size(), 30u);  // side-only: fifteen a side
    Born(12, kPlain);
    EXPECT_EQ(Enabled(0), 1);  // the first at once
    Frames(1);
    EXPECT_EQ(Enabled(0), 10);
    std::map<const DungeonMonster*, int> arrived;
    for (int frame = 1; frame <= 60; ++frame) {
        Frames(1);
        for (const auto& m : list->Row(0))
            if (m->IsEnable() && m->BornEnd() && !arrived.count(m.get())) arrived[m.get()] = frame;
    }
    ASSERT_EQ(arrived.size(), 10u);
    std::vector<int> frames;
    for (const auto& [m, f] : arrived) frames.push_back(f);
    std::sort(frames.begin(), frames.end());
    for (size_t i = 2; i < frames.size(); ++i) EXPECT_EQ(frames[i] - frames[i - 1], 2) << i;
    EXPECT_EQ(frames.back() - frames[1], 16);  // delays 2 to 18 after the first
    ASSERT_EQ(field.hits.size(), 10u);         // each hits on arrival, with (true, true)
    EXPECT_EQ(field.hits[0].damage, 15);       // base 10 and the event bonus 5
    EXPECT_TRUE(field.hits[0].dead && field.hits[0].stat);
}

TEST_F(MonsterListTest, ASideOnlyMonsterOnTheFrontSideGoesLeftFourPlacesOn) {
    Build();
    Born(1, kSideOnly);
    DungeonMonster* m = FirstEnabled(3);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->Dir(), Dir::MonsterDirLeft);
    EXPECT_EQ(m->PosIndex(), 1);  // (0 + 4) / 3
    EXPECT_FALSE(m->IsReverse());
}

TEST_F(MonsterListTest, FormationPlacesAndTheirClamps) {
    Build();
    struct Case {
        int dir, posIndex;
        eng::Vec2 hero, want;
    };
    const Case cases[] = {
        {Dir::MonsterDirVert, 0, {100, 500}, {100, 400}},
        {Dir::MonsterDirLeft, 3, {100, 500}, {-120, 600}},  // 220 away, +100 across
        {Dir::MonsterDirRight, 7, {100, 500}, {340, 440}},  // 240 away, -60 across
        {Dir::MonsterDirVert, 7, {100, 500}, {40, 340}},    // 160 below
        {Dir::MonsterDirVert, 10, {100, 500}, {100, 400}},  // formation index wraps at 10
        {Dir::MonsterDirVert, 0, {0, 100}, {0, 40}},
        {Dir::MonsterDirLeft, 9, {0, 500}, {-210, 400}},
        {Dir::MonsterDirRight, 9, {200, 500}, {390, 400}},
    };
    for (const Case& c : cases) {
        DungeonMonster m(list, 0, c.dir, 0, kPlain, 0, nullptr);
        m.SetPosIndex(c.posIndex);
        EXPECT_EQ(list->GetMovePos(m, c.hero), c.want) << c.dir << " " << c.posIndex;
    }
}

// A standing monster is in the view while its 96 x 96 cell reaches into it sideways and its
// bottom stays on or above the view's bottom edge; one in flight always is, and none is while
// its level has no sheet set.
TEST_F(MonsterListTest, OnlyMonstersWithinTheViewAreOnScreen) {
    Build();
    list->SetViewPos({360, 0});
    struct Case {
        eng::Vec2 at;  // where the monster stands (the hero 100 above it)
        bool cell, inScreen;
    };
    const Case cases[] = {
        {{0, 100}, true, true},    {{408, 100}, true, true},   {{409, 100}, true, false},
        {{-408, 100}, true, true}, {{-409, 100}, true, false}, {{0, 48}, true, true},
        {{0, 47}, true, false},    {{0, 100}, false, false},
    };
    for (const Case& c : cases) {
        list->PartialClear();
        list->StartCreate(30);
        ASSERT_TRUE(h.StepUntil([&] { return list->IsLoadEnd(); }, 200, "the grid"));
        list->SetLevelCellSize(0,
                               c.cell ? std::optional<eng::Vec2>(eng::Vec2{96, 96}) : std::nullopt);
        field.PlaceHero({c.at.x, c.at.y + 100});
        Born(1, kPlain);
        DungeonMonster* m = FirstEnabled(0);
        ASSERT_NE(m, nullptr);
        Frames(1);
        EXPECT_EQ(m->IsInScreen(), c.cell) << "in flight, at " << c.at.x << "," << c.at.y;
        Frames(30);
        ASSERT_TRUE(m->IsAttackAnim());
        ASSERT_EQ(m->Position().x, c.at.x);
        ASSERT_EQ(m->Position().y, c.at.y);
        EXPECT_EQ(m->IsInScreen(), c.inScreen) << "standing at " << c.at.x << "," << c.at.y;
    }
}

TEST_F(MonsterListTest, HitPointsByClassAndTheHerosBlows) {
    Build();
    for (int id : {kPlain, kDemon, kDragon}) Born(1, id);
    Frames(25);
    const int levels[] = {0, 1, 2};
    std::vector<int> hp;
    for (int l : levels) hp.push_back(FirstEnabled(l)->Hp());
    EXPECT_EQ(hp, (std::vector<int>{1, 3, 6}));

    list->BeginDead(false, false);
    EXPECT_EQ(FirstEnabled(0)->AnimType(), MonsterAnimationDead);
    EXPECT_FALSE(FirstEnabled(0)->IsShaking());  // hit to exactly 0: no shake
    EXPECT_TRUE(FirstEnabled(1)->IsShaking());
    list->BeginDead(false, false);
    EXPECT_EQ(FirstEnabled(1)->Hp(), 1);  // a demon stands two normal blows
    EXPECT_NE(FirstEnabled(1)->AnimType(), MonsterAnimationDead);

    Frames(10);
    list->BeginDead(true, false);  // a critical hit kills the 4-point dragon, shaking
    EXPECT_EQ(FirstEnabled(2)->AnimType(), MonsterAnimationDead);
    EXPECT_TRUE(FirstEnabled(2)->IsShaking());
}

TEST_F(MonsterListTest, MonstersOnTheirWayAreSparedUntilTheGameOver) {
    Build();
    Born(3, kPlain);
    Frames(2);  // all three waiting or flying
    list->BeginDead(false, false);
    list->BeginDead(true, false);
    EXPECT_EQ(Enabled(0), 3);
    for (const auto& m : list->Row(0))
        if (m->IsEnable()) {
            EXPECT_NE(m->AnimType(), MonsterAnimationDead);
        }
    list->BeginDead(true, true);
    for (const auto& m : list->Row(0))
        if (m->IsEnable()) {
            EXPECT_EQ(m->AnimType(), MonsterAnimationDead);
        }
    Frames(40);
    EXPECT_EQ(Enabled(0), 0);  // faded out, the slots free
    EXPECT_FALSE(list->IsMonster());
}

TEST_F(MonsterListTest, WithAttacksOffNewbornsGatherAndTurningThemOnStrikesAtOnce) {
    Build();
    list->SetAttck(false);
    Born(3, kPlain);
    Frames(40);
    EXPECT_TRUE(field.hits.empty());
    for (const auto& m : list->Row(0))
        if (m->IsEnable()) {
            EXPECT_TRUE(m->AnimType() == MonsterAnimationWalkUp ||
                        m->AnimType() == MonsterAnimationWalkLR);
        }
    list->SetAttck(true);
    list->BeginAttack(&field, true, true);
    EXPECT_EQ(field.hits.size(), 3u);
}

TEST_F(MonsterListTest, RepeatedHitsOnlyWhileTheHeroSleeps) {
    Build();
    Born(1, kPlain);
    Frames(60);
    EXPECT_EQ(field.hits.size(), 1u);  // awake: the arrival's hit, then back to his place
    EXPECT_EQ(FirstEnabled(0)->AnimType(), MonsterAnimationWalkUp);

    field.hits.clear();
    field.Sleep();
    list->BeginAttack(&field, false, false);
    Frames(3 * DungeonMonster::kSpriteFrames + 3);
    ASSERT_GE(field.hits.size(), 3u);
    EXPECT_FALSE(field.hits[0].dead);  // the order's own flags
    EXPECT_TRUE(field.hits[1].dead && field.hits[1].stat);
}

TEST_F(MonsterListTest, AFreedSlotIsRebornWithItsBonusAndANewDamage) {
    Build();
    Born(1, kPlain, 10);
    Frames(25);
    const DungeonMonster* first = FirstEnabled(0);
    EXPECT_EQ(first->AttackDamage(), 15);
    list->BeginDead(true, true);
    Frames(40);
    ASSERT_EQ(Enabled(0), 0);
    Born(1, kPlain, 20);
    EXPECT_EQ(FirstEnabled(0), first);  // the same slot, not a new one
    EXPECT_EQ(first->BonusDamage(), 5);
    EXPECT_EQ(first->AttackDamage(), 25);
}

TEST_F(MonsterListTest, AFullGridWaitsAFrameAndSkipsWhatHasNoSlot) {
    levelIds = {kPlain, kDemon, kDragon, kOther, 15};
    Build(3);  // one slot a side, fifteen in all
    for (int id : levelIds) {
        Born(3, id);
        Frames(2);
    }
    ASSERT_EQ(list->AliveCount(), 15);
    const eng::RoutineId birth = list->StartRoutine(
        list->BornAndAttack(1, kPlain, 10, {0.f, 0.f}, field.getHeroPos(), &field));
    EXPECT_TRUE(list->IsRoutineRunning(birth));  // waiting a frame for room
    Frames(3);
    EXPECT_FALSE(list->IsRoutineRunning(birth));
    EXPECT_EQ(list->AliveCount(), 15);  // none came free: nothing born
}

TEST_F(MonsterListTest, ABirthWhoseSideIsTakenIsSkipped) {
    Build(3);
    Born(2, kSideOnly);  // front side turned left, then left again: the second has no slot
    Frames(2);
    EXPECT_EQ(list->AliveCount(), 1);
    Born(1, kPlain);  // the next monster of another row is born as usual
    EXPECT_EQ(list->AliveCount(), 2);
}

TEST_F(MonsterListTest, TheFeverTotalCountsOnlyThoseThatWillStrike) {
    Build();
    Born(2, kPlain, 10);
    Frames(25);
    EXPECT_EQ(list->GetFeverTotalDamage(), 30);  // two standing, 15 each
    Born(1, kDemon, 10);
    EXPECT_EQ(list->GetFeverTotalDamage(), 30);  // one on its way deals nothing yet
    list->BeginDead(false, false);
    EXPECT_EQ(list->GetFeverTotalDamage(), 0);  // the dying ones neither
    Frames(25);
    EXPECT_EQ(list->GetFeverTotalDamage(), 15);
}

TEST_F(MonsterListTest, RowsAreKeptByLevelWithEmptyAndRepeatedMonsters) {
    levelIds = {kPlain, -1, kDragon, kDragon, kOther};
    Build();
    EXPECT_TRUE(list->Row(1).empty());
    EXPECT_EQ(std::count(bonusAsked.begin(), bonusAsked.end(), -1), 0);  // nothing for -1
    Born(1, kOther);
    Born(1, -1);
    EXPECT_EQ(Enabled(4), 1);
    EXPECT_EQ(list->AliveCount(), 1);
    Born(1, kDragon);
    EXPECT_EQ(Enabled(2), 1);
    EXPECT_EQ(list->LevelOf(kOther), 4);
    // Voices once per monster, none for the empty level; all dropped with the grid.
    EXPECT_EQ(voicesLoaded, (std::vector<int>{kPlain, kDragon, kOther}));
    const int releasedBefore = voicesReleased;
    list->PartialClear();
    EXPECT_EQ(voicesReleased, releasedBefore + 1);
    EXPECT_EQ(list->LevelOf(kOther), -1);
    EXPECT_FALSE(list->IsMonster());
}

TEST_F(MonsterListTest, EachGridStartsByDroppingTheMonsterBundleAndEveryVoice) {
    levelIds = {kPlain, -1, kDragon, -1, -1};
    Build();
    EXPECT_EQ(steps, (std::vector<std::string>{"unload bundle", "release voices",
                                               "voices " + std::to_string(kPlain),
                                               "voices " + std::to_string(kDragon)}));
    // A grid made again without the battle's clear in between (a retry) starts the same
    // way, so the last party's voices do not outlive it.
    steps.clear();
    levelIds = {kOther, -1, -1, -1, -1};
    list->StartCreate(30);
    ASSERT_TRUE(h.StepUntil([&] { return list->IsLoadEnd(); }, 200, "the second grid"));
    EXPECT_EQ(steps, (std::vector<std::string>{"unload bundle", "release voices",
                                               "voices " + std::to_string(kOther)}));
    EXPECT_EQ(list->LevelOf(kDragon), -1);
    EXPECT_EQ(list->LevelOf(kOther), 0);
}

}  // namespace

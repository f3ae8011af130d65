// The monsters' attack effects over a scene with the monster template and its five level
// holders: the effect sheets loaded once per family, the effect objects and their drawing
// order against their monsters, the dragon's fire in its order and its end releasing the
// dragon, the long dragon's slide, the water splash only on the arrival hit and the mandra's
// branches at the hero.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "battle/heroes/EndlessDungeon.h"
#include "battle/monsters/DungeonMonsterList.h"
#include "domain/MonsterAnimTexture.h"
#include "engine/GameObject.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture.h"
#include "support/EngineHarness.h"
#include "support/battle/HeroFakes.h"
#include "ui/anim/AnimationInfo.h"

namespace {

using namespace Qel::Battle;
using Dir = DungeonMonster::MonsterDir;
using List = DungeonMonsterList;

// Monster ids and their families.
enum : int { kPlainId = 10, kFlame = 20, kFlame2 = 21, kLong = 30, kWater = 40, kMandra = 50 };

int FamilyOf(int id) {
    switch (id) {
        case kFlame:
        case kFlame2:
            return List::kEffectDragon;
        case kLong:
            return List::kEffectLongDragon;
        case kWater:
            return List::kEffectWater;
        case kMandra:
            return List::kEffectMandra;
        default:
            return List::kEffectNone;
    }
}

struct EffectField : EndlessDungeon {
    explicit EffectField(DungeonParent* main)
        : EndlessDungeon(main, Qel::Domain::Hero::HeroTypeHero, 50, nullptr) {
        heroPos_ = {100.f, 500.f};
    }
    void DamageHero(int, int, bool dead, int, bool, int) override { hits.push_back(dead); }
    std::vector<bool> hits;
};

class MonsterEffectsTest : public ::testing::Test {
protected:
    void Build(std::array<int, 5> ids) {
        levelIds = ids;
        ASSERT_TRUE(h.BuildScene([&] {
            eng::GameObject* view = eng::GameObject::Create("MonsterView");
            eng::GameObject* tmpl = eng::GameObject::Create("Monster", view);
            tmpl->SetTag(List::kTemplateTag);
            tmpl->AddComponent<eng::ui::TextureWidget>()->SetSize(96, 96);
            tmpl->AddComponent<Qel::AnimationInfo>();
            for (int level = 0; level < List::kLevels; ++level) {
                eng::GameObject* holder =
                    eng::GameObject::Create("Monster" + std::to_string(level), view);
                holder->SetTag(std::string(List::kTemplateTag) + std::to_string(level));
                for (const char* child : {"Vert", "Left", "Right", "Effect"})
                    eng::GameObject::Create(child, holder);
            }
            list = eng::GameObject::Create("MonsterList")->AddComponent<List>();
        }));
        list->Init(&field);
        List::Sources s;
        s.monsterId = [this](int level) { return levelIds[static_cast<size_t>(level)]; };
        s.isSideOnly = [](int id) { return id == kFlame || id == kFlame2 || id == kLong; };
        s.isDragon = [](int id) { return id == kFlame || id == kFlame2 || id == kLong; };
        s.effectId = FamilyOf;
        s.playVoice = [this](int id, MonsterVoice v) {
            if (v == MonsterVoiceAttack) attackVoices.push_back(id);
        };
        list->SetSources(std::move(s));
        list->StartCreate(30);
        loadFrames = 0;
        while (!list->IsLoadEnd() && loadFrames < 400) {
            h.Step(1);
            ++loadFrames;
        }
        ASSERT_TRUE(list->IsLoadEnd());
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            h.Step(1);
            list->Process(33.f);
        }
    }
    // One monster of the id born and stepped until its arrival hit.
    DungeonMonster* BornAndArrived(int id) {
        list->BeginBornAndAttack(1, id, 10, {0.f, 0.f}, field.getHeroPos(), &field);
        const int level = list->LevelOf(id);
        for (int frame = 0; frame < 40; ++frame) {
            for (const auto& m : list->Row(level))
                if (m->IsEnable() && m->BornEnd()) return m.get();
            Frames(1);
        }
        return nullptr;
    }
    static std::vector<bool> Shown(const DungeonMonster& m) {
        std::vector<bool> shown;
        for (const auto& obj : m.EffectObjects()) shown.push_back(obj->ActiveSelf());
        return shown;
    }

    qeltest::EngineHarness h;
    qeltest::FakeDungeonParent main;
    EffectField field{&main};
    List* list = nullptr;
    std::array<int, 5> levelIds{};
    std::vector<int> attackVoices;
    int loadFrames = 0;
};

TEST_F(MonsterEffectsTest, EffectsLieBelowOrAboveTheirMonstersByTheRunningRevision) {
    Build({kFlame, kPlainId, kWater, kLong, kMandra});
    struct Level {
        int sheets;      // effect objects of each slot = the family's sheets
        int offset;      // the slots' depth offset
        int effectBase;  // the first effect object's depth
    };
    // revision runs 0 -> 7 (dragon) -> 7 -> 8 (water) -> 10 (long) -> 11 (mandra).
    const Level expected[5] = {
        {7, 7, 0}, {0, 7, 0}, {1, 7, 7 + 6 + 3}, {2, 10, 8 + 9}, {1, 11, 10 + 12}};
    for (int level = 0; level < List::kLevels; ++level) {
        const Level& e = expected[level];
        ASSERT_FALSE(list->Row(level).empty());
        for (const auto& m : list->Row(level)) {
            EXPECT_EQ(m->Depth(), static_cast<float>(m->Dir() + 3 * level + e.offset))
                << "level " << level;
            ASSERT_EQ(m->EffectObjects().size(), static_cast<size_t>(e.sheets));
            for (int k = 0; k < e.sheets; ++k) {
                auto* tex = m->EffectObjects()[static_cast<size_t>(k)]
                                ->GetComponent<eng::ui::TextureWidget>();
                EXPECT_EQ(tex->Depth(), static_cast<float>(e.effectBase + k));
                // Below its monster for the dragons and the mandra, above it for the water.
                if (level == 2)
                    EXPECT_GT(tex->Depth(), m->Depth());
                else
                    EXPECT_LT(tex->Depth(), m->Depth());
            }
        }
        // One container per sheet, holding every slot's piece of that sheet.
        eng::GameObject* effects =
            h.Find("MonsterView/Monster" + std::to_string(level) + "/Effect");
        ASSERT_NE(effects, nullptr);
        ASSERT_EQ(effects->Children().size(), static_cast<size_t>(e.sheets));
        for (eng::GameObject* holder : effects->Children())
            EXPECT_EQ(holder->Children().size(), list->Row(level).size());
    }
    EXPECT_NE(list->Row(0).front()->Flame(), nullptr);
    EXPECT_NE(list->Row(3).front()->LongFlame(), nullptr);
    EXPECT_EQ(list->Row(2).front()->Flame(), nullptr);
}

TEST_F(MonsterEffectsTest, APartyWithoutEffectsMakesNoContainersAndKeepsThePlainDepths) {
    Build({kPlainId, 11, 12, 13, 14});
    for (int level = 0; level < List::kLevels; ++level) {
        EXPECT_TRUE(
            h.Find("MonsterView/Monster" + std::to_string(level) + "/Effect")->Children().empty());
        for (const auto& m : list->Row(level)) {
            EXPECT_EQ(m->Depth(), static_cast<float>(m->Dir() + 3 * level));
            EXPECT_TRUE(m->EffectObjects().empty());
        }
    }
}

TEST_F(MonsterEffectsTest, TwoDragonsLoadTheSevenFlameSheetsOnceAndTheSecondTakesOneFrame) {
    Build({kFlame, kPlainId, 12, 13, 14});
    const int withOneDragon = loadFrames;
    EXPECT_EQ(list->EffTextureFlames().size(), 7u);
    Build({kFlame, kFlame2, 12, 13, 14});
    EXPECT_EQ(list->EffTextureFlames().size(), 7u);
    // The second dragon's effect loading costs what a monster of no family costs.
    EXPECT_EQ(loadFrames, withOneDragon);
    EXPECT_EQ(list->Row(1).front()->EffectObjects().size(), 7u);
    EXPECT_EQ(list->EffTextureFlames()[1]->GetHVNum().x, 3.f);
    list->PartialClear();
    EXPECT_TRUE(list->EffTextureFlames().empty());
}

TEST_F(MonsterEffectsTest, TheDragonsFireShowsItsPiecesInOrderAndItsEndReleasesTheDragon) {
    Build({kFlame, kPlainId, 12, 13, 14});
    DungeonMonster* dragon = BornAndArrived(kFlame);
    ASSERT_NE(dragon, nullptr);
    ASSERT_NE(dragon->Flame(), nullptr);
    EXPECT_EQ(dragon->AnimType(), MonsterAnimationAttackLR);
    EXPECT_EQ(attackVoices, std::vector<int>{kFlame});
    // Each frame from the arrival's on (the fire begins and takes its first step in it),
    // the pieces that came into view (a = 0 1 2, b = 3 4, c = 5 6).
    std::vector<std::vector<int>> order;
    int frames = 0;
    std::vector<bool> before(7, false);
    auto observe = [&] {
        ++frames;
        const std::vector<bool> now = Shown(*dragon);
        std::vector<int> appeared;
        for (size_t i = 0; i < now.size(); ++i)
            if (now[i] && !before[i]) appeared.push_back(static_cast<int>(i));
        if (!appeared.empty()) order.push_back(appeared);
        before = now;
    };
    observe();
    while (!dragon->Flame()->IsSuspend() && frames < 30) {
        Frames(1);
        observe();
    }
    EXPECT_EQ(order, (std::vector<std::vector<int>>{{0}, {1}, {3}, {4, 5}, {2}, {6}}));
    EXPECT_EQ(frames, 14);
    // The fire's end stops the looping attack pose: the dragon walks back.
    EXPECT_EQ(dragon->AnimType(), MonsterAnimationAttackLR);
    Frames(1);
    EXPECT_EQ(dragon->AnimType(), MonsterAnimationWalkLR);
}

TEST_F(MonsterEffectsTest, TheFiresPiecesStandBehindTheDragonOnItsSide) {
    Build({kFlame, kPlainId, 12, 13, 14});
    DungeonMonster* dragon = BornAndArrived(kFlame);
    ASSERT_NE(dragon, nullptr);
    const EffectDragonFlame& flame = *dragon->Flame();
    EXPECT_FLOAT_EQ(flame.StartX(), -0.9f * 96.f);  // the template's width
    const float s = flame.SlideValue();
    EXPECT_FLOAT_EQ(s, 0.9f * list->EffTextureFlames().front()->GetTexSize().x);
    const float sign = dragon->Dir() == DungeonMonster::MonsterDirLeft ? -1.f : 1.f;
    EXPECT_EQ(flame.Direct(), sign > 0.f);
    const float x = dragon->Position().x;
    const float expected[7] = {0, 0, 0, -s, -s, -2 * s, -2 * s};
    for (size_t i = 0; i < 7; ++i)
        EXPECT_FLOAT_EQ(dragon->EffectObjects()[i]->LocalPosition().x,
                        x + sign * (flame.StartX() + expected[i]))
            << "piece " << i;
}

TEST_F(MonsterEffectsTest, TheLongFireSlidesToTheHeroOnlyWhenHeStandsAhead) {
    ASSERT_TRUE(h.BuildScene([] {}));
    eng::GameObject* obj = eng::GameObject::Create("Slot");
    obj->AddComponent<eng::ui::TextureWidget>()->SetSize(96, 96);
    struct Case {
        bool direct;
        float srcX, dstX, target;
    };
    const Case cases[] = {
        {true, 100.f, 0.f, 0.f},     // to the left, the hero on the left: slides to him
        {true, 0.f, 100.f, -48.f},   // to the left, the hero on the right: stays at the start
        {false, 0.f, 100.f, 100.f},  // to the right, the hero on the right
        {false, 100.f, 0.f, -48.f},  // to the right, the hero on the left
    };
    for (const Case& c : cases) {
        DungeonMonster slot(nullptr, 0, c.direct ? Dir::MonsterDirRight : Dir::MonsterDirLeft, 0,
                            kLong, 0, obj);
        EffectLongDragonFlame flame({}, &slot, c.direct);
        EXPECT_FLOAT_EQ(flame.StartX(), -48.f);
        flame.Begin({c.srcX, 0.f}, {c.dstX, 0.f});
        EXPECT_FLOAT_EQ(flame.SlideTarget(), c.target) << c.direct << " " << c.srcX;
        int frames = 0;
        while (!flame.IsSuspend() && frames < 60) {
            flame.Update(33.f);
            ++frames;
        }
        EXPECT_TRUE(flame.IsSuspend());
        EXPECT_FLOAT_EQ(flame.SlideValue(), c.target);
        EXPECT_GE(frames,
                  EffectLongDragonFlame::kWaitFrames + EffectLongDragonFlame::kSlideFrames - 1);
    }
}

TEST_F(MonsterEffectsTest, TheSplashShowsOnlyOnTheArrivalHitAndTheBranchesAtTheHero) {
    Build({kWater, kMandra, 12, 13, 14});
    DungeonMonster* water = BornAndArrived(kWater);
    ASSERT_NE(water, nullptr);
    ASSERT_EQ(water->EffectObjects().size(), 1u);
    eng::GameObject* splash = water->EffectObjects()[0].Get();
    EXPECT_TRUE(splash->ActiveSelf());  // the arrival hit carries the dead flag
    EXPECT_FLOAT_EQ(splash->LocalPosition().x, water->Position().x);
    EXPECT_FLOAT_EQ(splash->LocalPosition().y, water->Position().y);
    splash->SetActive(false);
    Frames(70);  // back at its place
    list->BeginAttack(&field, false, false);
    EXPECT_FALSE(splash->ActiveSelf());
    list->BeginAttack(&field, true, false);
    EXPECT_TRUE(splash->ActiveSelf());

    DungeonMonster* mandra = BornAndArrived(kMandra);
    ASSERT_NE(mandra, nullptr);
    ASSERT_EQ(mandra->EffectObjects().size(), 1u);
    eng::GameObject* branch = mandra->EffectObjects()[0].Get();
    EXPECT_TRUE(branch->ActiveSelf());
    EXPECT_FLOAT_EQ(branch->LocalPosition().x, field.getHeroPos().x);
    EXPECT_FLOAT_EQ(branch->LocalPosition().y, field.getHeroPos().y);
    // Attacks held: no hit, no branches.
    branch->SetActive(false);
    list->SetAttck(false);
    list->BeginAttack(&field, true, false);
    EXPECT_FALSE(branch->ActiveSelf());
}

}  // namespace

// Active monster skills in the running battle: a level's skill is set from the sample skill
// table, started as its button would, and its effects run on the second battle frame.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>

#include "battle/controller/AttackDamage.h"
#include "battle/controller/EndlessMain.h"
#include "battle/controller/EndlessSkill.h"
#include "battle/heroes/DungeonMeter.h"
#include "core/libdef.h"
#include "core/scenes/EscapeButtonManager.h"
#include "core/sound/SoundManager.h"
#include "puzzle/effects/BlockEffects.h"
#include "domain/GlobalData.h"
#include "domain/HeroList.h"
#include "domain/MonsterSkillEntity.h"
#include "puzzle/board/PuzzleBase.h"
#include "support/battle/BattleHarness.h"

namespace Qel::Battle {
namespace {

using qeltest::BattleHarness;

class ActiveSkill : public ::testing::Test {
protected:
    void SetUp() override {
        libdef::SeedRandom(5);
        ASSERT_TRUE(h.StartGame());
        main = h.Main();
        field = main->GetDungeon();
        board = main->GetBoard();
        ASSERT_TRUE(field && field->IsSetUp() && board);
    }
    // Level 0's monster carries the active skill id.
    void Equip(int skillId) {
        auto* skills = Domain::Core::GlobalData::Instance().MonsterSkillEntity();
        ASSERT_NE(skills, nullptr);
        std::array<std::string, 5> texts;
        texts[0] = "1," + std::to_string(skillId) + ",0";
        skills->InitializeBlockType(texts);
    }
    // Starts level 0's skill and steps until its effects have run, behind its cut-in.
    void Run(int skillId) {
        Equip(skillId);
        main->StartSkill(0);
        ASSERT_TRUE(main->IsSkill());
        ASSERT_TRUE(SkipCutIn());
        h.Step();
        ASSERT_FALSE(main->IsSkill());
    }
    // Steps until the cut-in is over: the frame that ends it is the item phase's first.
    ::testing::AssertionResult SkipCutIn() {
        return h.StepUntil([&] { return !main->GetPuzzleSkill()->IsPlayAnim(); }, 90, "cut-in");
    }
    void FillBoard(BlockType type) {
        for (int x = 0; x < Puzzle::PuzzleBase::kWidth; ++x)
            for (int y = 0; y < Puzzle::PuzzleBase::kHeight; ++y)
                board->GetBlock(x, y)->setType(type);
    }
    // The battle's own hero field, so the effects reach a real hero.
    BattleHarness h{[] {
        BattleHarness::BattleOptions options;
        options.fakeHeroField = false;
        return options;
    }()};
    EndlessMain* main = nullptr;
    EndlessDungeon* field = nullptr;
    Puzzle::PuzzleBase* board = nullptr;
};

TEST_F(ActiveSkill, EverySampleSkillCountsOnlyTheEffectsWithARoutine) {
    // Skill id -> the kinds its effects count; the others carry ids without a routine
    // (5, 8, 9, 11, 13, 16) beside them.
    const std::map<int, std::vector<int>> expected{
        {101, {}},
        {102, {}},
        {103, {}},
        {104, {PuzzleItem_Time}},
        {105, {PuzzleItem_GiveSleep}},
        {106, {PuzzleItem_ChangeBlock}},
        {107, {PuzzleItem_Nutrient}},
        {108, {}},
        {109, {PuzzleItem_LowerAttackFrequency}},
        {110, {PuzzleItem_PreventAttack}},
        {111, {PuzzleItem_AttributeDamage}},
        {112, {PuzzleItem_Dragon}},
        {113, {PuzzleItem_Catch}},
        {114, {PuzzleItem_GivePoison}},
        {115, {PuzzleItem_GivePalsy}},
        {116, {PuzzleItem_Dragon}},
        {117, {}},
        {118, {PuzzleItem_TreasureCatch}},
        {119, {PuzzleItem_AttributeDamage}},
        {120, {PuzzleItem_AttributeDamage}},
    };
    int listed = 0;
    for (const auto& [skillId, kinds] : expected) {
        SCOPED_TRACE(skillId);
        std::array<int, PuzzleItem_Max> before{};
        for (int k = 0; k < PuzzleItem_Max; ++k) before[k] = main->UseItemCount(k);
        field->StopHeroMessage();
        Run(skillId);
        std::array<int, PuzzleItem_Max> want = before;
        for (int kind : kinds) ++want[static_cast<size_t>(kind)];
        for (int k = 0; k < PuzzleItem_Max; ++k) EXPECT_EQ(main->UseItemCount(k), want[k]) << k;
        listed += static_cast<int>(kinds.size());
    }
    int uses = 0;
    for (int k = 0; k < PuzzleItem_Max; ++k) uses += main->UseItemCount(k);
    // What the result reports as the battle's skill uses.
    EXPECT_EQ(uses, listed);
}

TEST_F(ActiveSkill, TheStartHoldsTheBackKeyAndTheEffectsWaitForTheSecondFrameAfterTheCutIn) {
    Equip(110);  // prevent 1
    field->SetPreventAttackCount(3);
    auto* escape = EscapeButtonManager::Instance();
    ASSERT_NE(escape, nullptr);
    main->StartSkill(0);
    EXPECT_TRUE(main->IsSkill());
    EXPECT_TRUE(main->IsItemEffect());
    EXPECT_FALSE(escape->IsEnableEscape());
    ASSERT_TRUE(SkipCutIn());
    EXPECT_EQ(field->PreventAttackCount(), 3);
    EXPECT_TRUE(main->IsSkill());
    EXPECT_FALSE(escape->IsEnableEscape());
    h.Step();
    // Set, not added.
    EXPECT_EQ(field->PreventAttackCount(), 1);
    EXPECT_FALSE(main->IsSkill());
    EXPECT_FALSE(main->IsItemEffect());
    EXPECT_TRUE(escape->IsEnableEscape());
}

TEST_F(ActiveSkill, ALevelWithoutAnActiveSkillStartsNothing) {
    Equip(110);
    main->StartSkill(3);
    EXPECT_FALSE(main->IsSkill());
    EXPECT_FALSE(main->IsItemEffect());
    EXPECT_EQ(main->UseItemCount(PuzzleItem_PreventAttack), 0);
}

TEST_F(ActiveSkill, HeroEffectsGiveTimeCaptureAndCounterWithinTheirBounds) {
    // "2" of 10 s with 4 s used leaves none used, never a negative clock.
    main->SetTime(4000.f);
    Run(104);
    EXPECT_EQ(main->Time(), 0.f);

    // "3" of 20 % raises a lower capture ratio but never lowers a higher one.
    auto* heroes = main->HeroList();
    const int hero = main->GetHeroIndex();
    Run(113);
    EXPECT_FLOAT_EQ(heroes->GetHeroCatchRatio(hero), 0.2f);
    heroes->CatchHero(hero, 0.5f);
    Run(113);
    EXPECT_FLOAT_EQ(heroes->GetHeroCatchRatio(hero), 0.5f);

    // "26" of 30 % on the treasure ratio.
    Run(118);
    EXPECT_FLOAT_EQ(heroes->GetTreasureCatchRatio(hero), 0.3f);

    // "22" adds 3 digs to the attack counter, at most 99.
    field->SetAttackCount(10);
    Run(109);
    EXPECT_EQ(field->Turn(), 13);
    field->SetAttackCount(98);
    Run(109);
    EXPECT_EQ(field->Turn(), 99);
}

TEST_F(ActiveSkill, TurningTheClockBackEndsTheTimeLimitWarningUntilTheNextOne) {
    DungeonMeter* meter = main->GetDungeonMeter();
    ASSERT_NE(meter, nullptr);
    const float limit = static_cast<float>(meter->LimitTime());
    ASSERT_GT(limit, 20000.f);
    auto plays = [&](const std::string& file) { return h.Log().Count("PlayBGM : " + file + " "); };
    const std::string stage = "04_Area1-1";
    const int stagePlays = plays(stage);

    main->SetTime(limit * DungeonMeter::kWarningRate + 1000.f);
    h.Step();
    ASSERT_TRUE(meter->IsWarning());
    EXPECT_GT(meter->FrameAlpha(), 0.f);
    EXPECT_EQ(plays(SoundManager::BGM_PUZZLE_TIMELIMIT), 1);

    Run(104);  // 10 s back
    EXPECT_FALSE(meter->IsWarning());
    EXPECT_EQ(meter->FrameAlpha(), 0.f);
    EXPECT_EQ(plays(stage), stagePlays + 1);
    h.Step(5);
    EXPECT_EQ(meter->FrameAlpha(), 0.f);
    EXPECT_EQ(plays(SoundManager::BGM_PUZZLE_TIMELIMIT), 1);

    // The same hero's clock reaching the mark again warns again.
    main->SetTime(limit * 0.9f);
    h.Step();
    EXPECT_TRUE(meter->IsWarning());
    EXPECT_GT(meter->FrameAlpha(), 0.f);
    EXPECT_EQ(plays(SoundManager::BGM_PUZZLE_TIMELIMIT), 2);
}

TEST_F(ActiveSkill, DamageSkillsStrikeTheHero) {
    // "10" deals its value whatever the defence.
    const int hp = field->getHitPoint();
    Run(111);
    EXPECT_EQ(field->getHitPoint(), hp - 500);
}

TEST_F(ActiveSkill, StatusesNeverLandOnAHeroAlreadyUnderOne) {
    ASSERT_TRUE(field->BeginHeroPoison(0.05f, 30.f));
    for (int seed = 0; seed < 20; ++seed) {
        libdef::SeedRandom(static_cast<uint64_t>(seed));
        Run(105);  // sleep at 40 %
        Run(115);  // palsy at 40 %
        EXPECT_FALSE(field->IsHeroSleep());
        EXPECT_FALSE(field->IsHeroPalsy());
    }
}

TEST_F(ActiveSkill, AStatusLandsOnlyWhenTheDrawIsBelowItsChance) {
    int slept = 0;
    for (int seed = 0; seed < 40 && slept == 0; ++seed) {
        libdef::SeedRandom(static_cast<uint64_t>(seed));
        const int draw = libdef::g_random.GetI() % 100;
        libdef::SeedRandom(static_cast<uint64_t>(seed));
        Run(105);
        EXPECT_EQ(field->IsHeroSleep(), draw < 40) << seed;
        slept += field->IsHeroSleep() ? 1 : 0;
    }
    EXPECT_EQ(slept, 1);
}

TEST_F(ActiveSkill, TheChangeSkillTurnsItsAreaToItsLevelButLeavesHardBlocks) {
    FillBoard(BlockTypeOjama);
    board->GetBlock(3, 2)->setType(BlockTypeHard);
    Run(106);  // a 3 x 3 area
    int changed = 0;
    int hardLeft = 0;
    for (int x = 0; x < Puzzle::PuzzleBase::kWidth; ++x)
        for (int y = 0; y < Puzzle::PuzzleBase::kHeight; ++y) {
            const Puzzle::PuzzleBlock* block = board->GetBlock(x, y);
            if (block->getNextType() == BlockTypeLevel1) ++changed;
            if (block->getType() == BlockTypeHard) ++hardLeft;
        }
    EXPECT_EQ(hardLeft, 1);
    // The area is nine cells, the Hard block among them when it falls inside.
    EXPECT_TRUE(changed == 9 || changed == 8) << changed;
    EXPECT_TRUE(board->NutrientTouch());
    // Each turned block, and only those, shows the beam from the skill's source.
    int beams = 0;
    for (int x = 0; x < Puzzle::PuzzleBase::kWidth; ++x)
        for (int y = 0; y < Puzzle::PuzzleBase::kHeight; ++y) {
            const Puzzle::PuzzleBlock* block = board->GetBlock(x, y);
            const Puzzle::BlockChangeEffect* beam = block->ChangeEffect();
            ASSERT_NE(beam, nullptr);
            if (!beam->IsDraw) continue;
            ++beams;
            EXPECT_EQ(block->getNextType(), BlockTypeLevel1);
            EXPECT_FLOAT_EQ(beam->Source().x, EndlessSkill::kChangeSource.x);
            EXPECT_FLOAT_EQ(beam->Source().y, EndlessSkill::kChangeSource.y);
        }
    EXPECT_EQ(beams, changed);
}

TEST(SkillArea, StartsKeepNarrowAreasOffTheLastColumnAndSizesStayOnTheBoard) {
    struct Case {
        int w, h;
        int wantW, wantH;
        int maxX, maxY;
    };
    const Case cases[] = {
        {7, 5, 7, 5, 0, 0},  // the whole board starts at its corner
        {3, 3, 3, 3, 3, 1},  // width 3: column 0 to 3, height 3: row 0 to 1
        {1, 5, 1, 5, 5, 0},
        {9, 8, 7, 5, 0, 0},  // wider or higher than the board: clamped to it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        int seenMaxX = 0, seenMaxY = 0;
        for (int seed = 0; seed < 200; ++seed) {
            libdef::SeedRandom(static_cast<uint64_t>(seed));
            const SkillArea a = EndlessSkill::RandomArea(c.w, c.h, 7, 5);
            EXPECT_EQ(a.width, c.wantW);
            EXPECT_EQ(a.height, c.wantH);
            EXPECT_LE(a.x + a.width, 7);
            EXPECT_LE(a.y + a.height, 5);
            seenMaxX = std::max(seenMaxX, a.x);
            seenMaxY = std::max(seenMaxY, a.y);
        }
        EXPECT_EQ(seenMaxX, c.maxX);
        EXPECT_EQ(seenMaxY, c.maxY);
    }
}

TEST(SkillDamage, Table) {
    SkillDamageInputs base;
    base.attack = 100;
    base.skillRate = 1.5f;
    base.blockFactor = 1.1f;
    base.heroDefense = 40;
    base.attributeRate = 1.2f;
    struct Case {
        const char* name;
        void (*edit)(SkillDamageInputs&);
        int damage;
    };
    const Case cases[] = {
        // (100 x 1.5 x 1.1 - 40) x 1.2 = 150 exactly in decimal.
        {"decimal product", [](SkillDamageInputs&) {}, 150},
        {"rounded up", [](SkillDamageInputs& in) { in.heroDefense = 41; }, 149},
        {"defence down and stage factor",
         [](SkillDamageInputs& in) {
             in.defenseDown = 0.5f;
             in.stageDefenseFactor = 2.f;
         },
         150},
        {"decoration defence: (165 - 49) x 1.2 = 139.2",
         [](SkillDamageInputs& in) {
             in.decoDefensePlus = 5.f;
             in.decoDefensePercent = 4.f;
         },
         140},
        {"no rate deals 1 to a hero who resists", [](SkillDamageInputs& in) { in.skillRate = 0.f; },
         1},
        {"never negative for an immune class",
         [](SkillDamageInputs& in) {
             in.skillRate = 0.f;
             in.classResist = 0.f;
         },
         0},
    };
    for (const Case& c : cases) {
        SkillDamageInputs in = base;
        c.edit(in);
        EXPECT_EQ(ComputeSkillDamage(in), c.damage) << c.name;
    }
}

}  // namespace
}  // namespace Qel::Battle

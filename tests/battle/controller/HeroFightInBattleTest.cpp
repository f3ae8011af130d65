// The hero's fight as the battle controller runs it on the scene's own hero field: a dig
// counts the counter down and at 0 the hero begins his special attack; the targets chosen
// at 3 and their beams from the hero; the prevent label; and the damage of a monster born
// now, from the battle's skills, which a later combo threshold leaves alone.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/controller/EndlessMain.h"
#include "battle/monsters/DungeonMonsterList.h"
#include "core/libdef.h"
#include "domain/GlobalData.h"
#include "domain/MonsterCoefficient.h"
#include "domain/MonsterKinds.h"
#include "domain/MonsterSkillEntity.h"
#include "engine/GameObject.h"
#include "puzzle/board/PuzzleBlock.h"
#include "puzzle/effects/BlockEffects.h"
#include "support/battle/BattleHarness.h"

namespace Qel::Battle {
namespace {

using qeltest::BattleHarness;

class HeroFightInBattle : public ::testing::Test {
protected:
    void SetUp() override {
        libdef::SeedRandom(3);
        ASSERT_TRUE(h.StartGame());
        field = h.Main()->GetDungeon();
        ASSERT_TRUE(field && field->IsSetUp());
    }
    BattleHarness h{BattleHarness::BattleOptions::RealField()};
    EndlessDungeon* field = nullptr;
};

TEST_F(HeroFightInBattle, DigsCountDownChooseTargetsAtThreeAndStartTheAttackAtZero) {
    field->SetAttackCount(4);
    h.Main()->SetTouchCount(1);
    EXPECT_EQ(field->Turn(), 3);
    // The first hero's attack strikes one random cell.
    EXPECT_EQ(field->TargetIndex().size(), 1u);
    EXPECT_EQ(field->ShownMarks().size(), 1u);
    EXPECT_TRUE(h.Main()->IsHeroTargeting());
    // The marks spin faster as the count runs down: 30 frames a turn, then 20, then 10.
    EXPECT_EQ(field->ShownMarks().front().interval, 30);
    h.Main()->SetTouchCount(1);
    EXPECT_EQ(field->ShownMarks().front().interval, 20);
    h.Main()->SetTouchCount(1);
    EXPECT_EQ(field->ShownMarks().front().interval, 10);
    field->SetAttackCount(1);
    field->StopHeroMessage();
    h.Main()->SetTouchCount(1);
    EXPECT_EQ(field->GetHeroState(), HeroStateSpecialAttack);
    EXPECT_TRUE(field->IsHeroMessage());
}

TEST_F(HeroFightInBattle, TheStruckBlocksBeamsFlyFromTheHero) {
    field->SetAttackCount(4);
    h.Main()->SetTouchCount(1);
    ASSERT_FALSE(field->TargetIndex().empty());
    Puzzle::PuzzleBase* board = h.Main()->GetPuzzleBase();
    std::vector<Puzzle::PuzzleBlock*> struck;
    for (const auto& cell : field->TargetIndex()) struck.push_back(board->GetBlock(cell.x, cell.y));
    const eng::Vec2 hero = field->getHeroPos();
    h.Main()->ProcSpecialAttack();
    for (Puzzle::PuzzleBlock* block : struck) {
        ASSERT_NE(block, nullptr);
        EXPECT_TRUE(block->getNextType() == BlockTypeOjama ||
                    block->getNextType() == BlockTypeHard);
        Puzzle::BlockChangeEffect* beam = block->ChangeEffect();
        ASSERT_NE(beam, nullptr);
        EXPECT_TRUE(beam->IsDraw);
        EXPECT_FLOAT_EQ(beam->Source().x, hero.x);
        EXPECT_FLOAT_EQ(beam->Source().y, hero.y);
    }
    // Blocks the attack did not strike show no beam.
    int beams = 0;
    for (const auto& column : board->GetBlockColumnList())
        for (Puzzle::PuzzleBlock* block : column->Blocks())
            beams += block->ChangeEffect() && block->ChangeEffect()->IsDraw;
    EXPECT_EQ(beams, static_cast<int>(struck.size()));
}

TEST_F(HeroFightInBattle, ThePreventLabelCountsTheBlockedAttacksDown) {
    field->SetPreventAttackCount(2);
    EXPECT_EQ(h.LabelText("Prevent"), "防御×2");
    field->ProcSpecialAttack(Domain::Hero::TypeSpAtk_All, false);
    EXPECT_EQ(h.LabelText("Prevent"), "防御×1");
    EXPECT_TRUE(h.Find(std::string(BattleHarness::kInfoPath) + "/Prevent")->ActiveSelf());
    field->ProcSpecialAttack(Domain::Hero::TypeSpAtk_All, false);
    EXPECT_FALSE(h.Find(std::string(BattleHarness::kInfoPath) + "/Prevent")->ActiveSelf());
}

TEST_F(HeroFightInBattle, AMonstersDamageFollowsTheComboFeverSkillsButNeverDrops) {
    auto& globals = Domain::Core::GlobalData::Instance();
    ASSERT_NE(globals.MonsterSkillEntity(), nullptr);
    ASSERT_NE(globals.MonsterCoefficient(), nullptr);
    for (int level = 0; level < 5; ++level)
        globals.MonsterCoefficient()->SetBlocktypeFactor(level, "1.0");
    constexpr int kDragon = 147;
    EXPECT_EQ(field->GetDamage(-1, 77, 0), 77);
    const int plain = field->GetDamage(kDragon, 720, 4);
    EXPECT_GE(plain, 1);

    // The sample's combo-fever skills as the table writes them: rates.
    auto& passive = globals.MonsterSkillEntity()->PassiveSkill();
    passive.SetComboFever(1.2f, 5, 4, true);                    // 208
    passive.SetComboFever(1.1f, 10, 0, false);                  // 209
    passive.SetMonsterAttackPowerUp(1.1f, MonsterType_Normal);  // 215
    passive.SetComboFever(1.1f, 8, 0, false);
    Puzzle::PuzzleBase* board = h.Main()->GetPuzzleBase();
    int last = field->GetDamage(kDragon, 720, 4);
    EXPECT_GT(last, plain);
    for (int combo = 1; combo <= 12; ++combo) {
        board->AddComboCount(1);
        const int now = field->GetDamage(kDragon, 720, 4);
        EXPECT_GE(now, last) << "combo " << board->GetComboCount();
        last = now;
    }
    EXPECT_GT(last, plain);
    passive.Initialize();
}

TEST_F(HeroFightInBattle, AComboThresholdChangesOnlyTheMonstersBornAfterIt) {
    auto& globals = Domain::Core::GlobalData::Instance();
    ASSERT_NE(globals.MonsterSkillEntity(), nullptr);
    DungeonMonsterList* grid = field->MonsterGrid();
    ASSERT_NE(grid, nullptr);
    ASSERT_TRUE(h.StepUntil([&] { return field->IsMonsterListLoaded(); }, 10, "the grid"));
    Puzzle::PuzzleBase* board = h.Main()->GetPuzzleBase();
    const int id = board->GetMonsterId(0);
    auto& passive = globals.MonsterSkillEntity()->PassiveSkill();
    passive.SetComboFever(1.5f, 3, 0, false);
    field->SetMonsterListAttack(false);  // they gather: the hero stays out of it

    auto bornNow = [&]() -> const DungeonMonster* {
        std::vector<const DungeonMonster*> before;
        for (const auto& m : grid->Row(0))
            if (m->IsEnable()) before.push_back(m.get());
        h.Main()->BornMonster(id, BlockTypeLevel1, 1, {0.f, 0.f}, 0);
        for (const auto& m : grid->Row(0))
            if (m->IsEnable() && std::find(before.begin(), before.end(), m.get()) == before.end())
                return m.get();
        return nullptr;
    };
    const DungeonMonster* early = bornNow();
    ASSERT_NE(early, nullptr);
    const int earlyDamage = early->AttackDamage();
    for (int i = 0; i < 3; ++i) board->AddComboCount(1);  // the threshold is reached
    const DungeonMonster* late = bornNow();
    ASSERT_NE(late, nullptr);
    EXPECT_GT(late->AttackDamage(), earlyDamage);
    EXPECT_EQ(early->AttackDamage(), earlyDamage);
    // The gathered blow counts each at its own damage.
    h.Step(30);
    EXPECT_EQ(field->GetFeverTotalDamage(), earlyDamage + late->AttackDamage());
    passive.Initialize();
}

}  // namespace
}  // namespace Qel::Battle

// Passive monster skills registered as the battle begins: the party's effects from the
// sample skill table, combined in the battle's accumulator, and an icon for each of them.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "battle/controller/EndlessMain.h"
#include "core/assets/PuzzleTextResource.h"
#include "core/libdef.h"
#include "domain/GlobalData.h"
#include "domain/MonsterSkillEntity.h"
#include "puzzle/board/PuzzleBase.h"
#include "support/battle/BattleHarness.h"

namespace Qel::Battle {
namespace {

using qeltest::BattleHarness;

class PassiveSkills : public ::testing::Test {
protected:
    void SetUp() override {
        libdef::SeedRandom(5);
        ASSERT_TRUE(h.StartGame());
        main = h.Main();
        skills = Domain::Core::GlobalData::Instance().MonsterSkillEntity();
        ASSERT_NE(skills, nullptr);
    }
    // Each level's monster carries active skill 104 (10 digs at skill level 1) and the
    // given passive skill (0 for none); the passives are then registered.
    void Party(const std::array<int, 5>& passives) {
        std::array<std::string, 5> texts;
        for (size_t i = 0; i < texts.size(); ++i) texts[i] = "1,104," + std::to_string(passives[i]);
        skills->InitializeBlockType(texts);
        for (int level = 0; level < 5; ++level) skills->SetBlockTypeSkillLevel(level, 1);
        main->StartPassiveSkill();
    }
    Domain::Skill::PassiveSkill& Passive() { return skills->PassiveSkill(); }

    BattleHarness h;
    EndlessMain* main = nullptr;
    Domain::Monster::MonsterSkillEntity* skills = nullptr;
};

TEST_F(PassiveSkills, TheSampleTargetsNameTheirGameTexts) {
    const auto* text = PuzzleTextResource::Instance();
    ASSERT_NE(text, nullptr);
    int id = 745;
    for (const char* type : {"ノーマル", "ミュータント", "ラージ", "レア", "ピュア"})
        EXPECT_EQ(text->Get(id++), type);
    EXPECT_EQ(text->Get(1223), "自身");
    EXPECT_EQ(text->Get(1224), "全体");
}

TEST_F(PassiveSkills, EachEffectRegistersWhereTheBattleReadsIt) {
    // 202: normal monsters x1.2; 206: own level divides; 207: two more digs; 208: own level's
    // five-combo bonus; 215: normal monsters x1.1 and an all-level eight-combo bonus.
    Party({202, 206, 207, 208, 215});
    EXPECT_FLOAT_EQ(Passive().GetMonsterAttackPowerUp(0), 1.2f + 1.1f);
    EXPECT_FALSE(Passive().GetMonsterDivision(0));
    EXPECT_TRUE(Passive().GetMonsterDivision(1));
    EXPECT_EQ(Passive().GetAttackFrequency(), 2);
    EXPECT_FLOAT_EQ(Passive().GetComboFever(5, 3), 1.2f);
    EXPECT_FLOAT_EQ(Passive().GetComboFever(5, 0), 0.f);
    EXPECT_FLOAT_EQ(Passive().GetComboFever(8, 0), 1.1f);
    // A single type power-up is the rate itself.
    Party({202, 0, 0, 0, 0});
    EXPECT_FLOAT_EQ(Passive().GetTotalAttackUpRate(0, 2, 0), 1.2f);
    EXPECT_FLOAT_EQ(Passive().GetTotalAttackUpRate(0, 2, 1), 1.f);
}

TEST_F(PassiveSkills, RegistrationStartsAfreshEachBattle) {
    Party({207, 207, 0, 0, 0});
    EXPECT_EQ(Passive().GetAttackFrequency(), 4);
    Party({207, 0, 0, 0, 0});
    EXPECT_EQ(Passive().GetAttackFrequency(), 2);
}

TEST_F(PassiveSkills, WalkTimesLengthenTheHeroClock) {
    Party({0, 0, 0, 0, 0});
    const int plain = main->GetHeroTime();
    Party({210, 0, 210, 0, 0});
    EXPECT_EQ(main->GetHeroTime(), plain + 6000);
}

TEST_F(PassiveSkills, SkillTurnRatesPreChargeTheCounters) {
    // 211: level 2's own at 0.5; 212: every level at 0.3; of a 10-dig turn.
    Party({212, 0, 211, 0, 0});
    Puzzle::PuzzleBase* board = main->GetBoard();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->GetSkillBlockAppearCount(2), 5);
    for (int level : {0, 1, 3, 4}) EXPECT_EQ(board->GetSkillBlockAppearCount(level), 3) << level;
    Party({0, 0, 0, 0, 0});
    for (int level = 0; level < 5; ++level) EXPECT_EQ(board->GetSkillBlockAppearCount(level), 0);
}

TEST_F(PassiveSkills, EveryEffectGetsAnIconThoseWithoutARoutineIncluded) {
    // 101 is an active skill whose effect ("16") has no passive routine.
    Party({215, 0, 101, 0, 210});
    const auto& icons = main->PassiveIcons();
    ASSERT_EQ(icons.size(), 4u);
    EXPECT_EQ(icons[0].effectId, "12");
    EXPECT_EQ(icons[0].icon, "skill_icon_02");
    EXPECT_EQ(icons[1].effectId, "23");
    EXPECT_EQ(icons[1].icon, "skill_icon_04");
    EXPECT_EQ(icons[2].effectId, "16");
    EXPECT_EQ(icons[2].level, 2);
    EXPECT_EQ(icons[3].icon, "skill_icon_05");
}

}  // namespace
}  // namespace Qel::Battle

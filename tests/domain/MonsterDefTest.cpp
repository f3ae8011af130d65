#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <functional>

#include "core/CRandom.h"
#include "domain/BlockType.h"
#include "domain/DomainHooks.h"
#include "domain/MonsterDef.h"
#include "domain/MonsterKinds.h"
#include "support/MasterFixture.h"

namespace domaintest {
namespace {

using Qel::MonsterDef;

// A distinct value per cell, so a transposed index shows.
float Bonus(int rank, int level, int block) {
    return static_cast<float>(rank * 100 + level * 10 + block) / 8.0f;
}

class MonsterDefTest : public MasterFixture {
protected:
    // The given draws in order; a test that asks for more than it scripted fails.
    std::function<int32_t()> Script(std::deque<int32_t> draws) {
        draws_ = std::move(draws);
        return [this] {
            if (draws_.empty()) {
                ADD_FAILURE() << "roll asked for more draws than scripted";
                return 0;
            }
            const int32_t v = draws_.front();
            draws_.pop_front();
            return v;
        };
    }
    std::deque<int32_t> draws_;
};

TEST_F(MonsterDefTest, LevelGridsFollowTheTableAndClampTheLevel) {
    LoadLevels(
        Bonus, [](int r, int l, int b) { return b == 1 ? r * 10 + l + 0.9f : 99.0f; },
        [](int r, int l, int b) { return b == 1 ? r + l * 0.25f : 99.0f; });
    MonsterDef& def = Def();
    EXPECT_FLOAT_EQ(def.GetAttackBonus(3, 4, 1), Bonus(3, 5, 2));
    EXPECT_FLOAT_EQ(def.GetAttackBonus(5, 0, 4), Bonus(5, 1, 5));
    EXPECT_FLOAT_EQ(def.GetAttackBonus(2, 15, 3), def.GetAttackBonus(2, 9, 3));
    EXPECT_EQ(def.GetStatusRate(2, 3), 24);  // 24.9 truncated, block type 1 only
    EXPECT_EQ(def.GetStatusRate(2, 30), def.GetStatusRate(2, 9));
    EXPECT_FLOAT_EQ(def.GetNutrientBonus(1, 1), 1.5f);
    // Out of the grids: nothing, rather than a read past the table.
    EXPECT_EQ(def.GetAttackBonus(6, 0, 0), 0.0f);
    EXPECT_EQ(def.GetAttackBonus(0, 0, 5), 0.0f);
}

TEST_F(MonsterDefTest, ReloadedLevelTableReachesTheGridsThroughTheHook) {
    Qel::Domain::DomainHooks::Install();
    LoadLevels([](int, int, int) { return 1.0f; });
    MonsterDef& def = Def();
    EXPECT_FLOAT_EQ(def.GetAttackBonus(0, 0, 0), 1.0f);
    LoadLevels(Bonus);
    EXPECT_FLOAT_EQ(def.GetAttackBonus(1, 2, 3), Bonus(1, 3, 4));
}

TEST_F(MonsterDefTest, GridsReadZeroBeforeInitialize) {
    LoadLevels(Bonus);
    MonsterDef& def = Def();
    def.Initialize();  // fresh, empty grids
    EXPECT_EQ(def.GetAttackBonus(0, 0, 0), 0.0f);
    EXPECT_EQ(def.GetStatusRate(0, 0), 0);
}

struct RollCase {
    const char* what;
    int blockType;
    int monsterType;
    std::deque<int32_t> draws;
    bool hit;
};

// The roll's scripted cases: the draw modulo unit x 100 against the scaled rate. A draw
// from the incomplete top stretch of 0..32767 is drawn again.
TEST_F(MonsterDefTest, NutrientRollAgainstScriptedDraws) {
    LoadLevels({}, {},
               [](int rank, int level, int) { return rank == 2 && level == 4 ? 2.5f : 0.0f; });
    MonsterDef& def = Def();
    const RollCase cases[] = {
        {"7.5% as 75 in 1000, below", Qel::BlockTypeLevel1, Qel::MonsterType_Normal, {74}, true},
        {"7.5% as 75 in 1000, at", Qel::BlockTypeLevel1, Qel::MonsterType_Normal, {75}, false},
        {"modulo 1000", Qel::BlockTypeLevel1, Qel::MonsterType_Normal, {31074}, true},
        {"top stretch redrawn", Qel::BlockTypeLevel1, Qel::MonsterType_Normal, {32010, 3}, true},
        {"1.65% as 165 in 10000", Qel::BlockTypeLevel2, Qel::MonsterType_Normal, {20164}, true},
        {"1.65% at", Qel::BlockTypeLevel2, Qel::MonsterType_Normal, {165}, false},
        {"1.65% top stretch redrawn",
         Qel::BlockTypeLevel2,
         Qel::MonsterType_Normal,
         {30100, 10165},
         false},
        {"rare bonus makes 10 in 100", Qel::BlockTypeLevel1, Qel::MonsterType_Rare, {309}, true},
        {"rare bonus at", Qel::BlockTypeLevel1, Qel::MonsterType_Rare, {310}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(def.CalcNutrientRate(Script(c.draws), c.blockType, c.monsterType, 2, 3), c.hit)
            << c.what;
    // No chance at all draws nothing.
    for (int block : {int{Qel::BlockTypeClay}, int{Qel::BlockTypeOjama}, int{Qel::BlockTypeHard},
                      int{Qel::BlockTypeRoulette}, -1, 9})
        EXPECT_FALSE(def.CalcNutrientRate(Script({}), block, Qel::MonsterType_Normal, 0, 0))
            << block;
    // The bonus is that of the rank and level given, and only for a rare-type monster.
    EXPECT_FLOAT_EQ(def.NutrientPercent(Qel::BlockTypeLevel1, Qel::MonsterType_Rare, 2, 3), 10.0f);
    EXPECT_FLOAT_EQ(def.NutrientPercent(Qel::BlockTypeLevel1, Qel::MonsterType_Normal, 2, 3), 7.5f);
}

// The stated percent holds over many rolls of the game's generator; a plain modulo of the
// 15-bit draw would give 1.65% as 2.01%.
TEST_F(MonsterDefTest, NutrientRollHitsWithTheStatedRate) {
    MonsterDef& def = Def();
    Qel::CRandom random(12345);
    for (const auto& [block, percent] :
         {std::pair{Qel::BlockTypeLevel2, 1.65}, std::pair{Qel::BlockTypeLevel1, 7.5}}) {
        constexpr int kRolls = 400000;
        int hits = 0;
        for (int i = 0; i < kRolls; ++i)
            if (def.CalcNutrientRate(random, block, Qel::MonsterType_Normal, 0, 0)) ++hits;
        EXPECT_NEAR(100.0 * hits / kRolls, percent, 0.1) << block;
    }
}

}  // namespace
}  // namespace domaintest

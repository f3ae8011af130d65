/*
 * Tests what a hero roster takes from its stage row: the rank thresholds, the hard block code and
 * the keys of the lines spoken. LoadStage writes a one-row stage table and then rebuilds the
 * roster, because the values are taken over when the roster is created. Event rosters read another
 * table and use their own lines. Random picks run on a seeded generator so that each run is the
 * same.
 */
#include <gtest/gtest.h>

#include "HeroEventTables.h"
#include "core/libdef.h"
#include "domain/HeroEntity.h"
#include "engine/Log.h"
#include "support/MasterFixture.h"

namespace {

using namespace domaintest;
using namespace Qel::Domain::Hero;
using ::TextID;

// Campaign stage (land 1, dungeon 1, stage 1) with thresholds C..SS and the line keys
// given per test; event 8 is a hierarchy event with its own stage row.
class RosterStage : public MasterFixture {
protected:
    // The thresholds go in from C up to SS and the keys in the order stage start, game over, boss
    // start, boss defeated. An assertion here leaves the helper alone; the calling test goes on.
    void LoadStage(std::array<int, 5> ranks, const char* blockType,
                   std::array<const char*, 4> keys) {
        Cells row{{StageCols::landId, "1"},
                  {StageCols::dungeonId, "1"},
                  {StageCols::stageId, "1"},
                  {StageCols::blockType, blockType}};
        for (int i = 0; i < 5; ++i)
            row[StageCols::rankC + i] = std::to_string(ranks[static_cast<size_t>(i)]);
        for (int i = 0; i < 4; ++i) row[StageCols::heroStart + i] = keys[static_cast<size_t>(i)];
        ASSERT_TRUE(Master().LoadMasterCsvStage(Csv(StageCols::fields, {row})));
        // The roster counts from zero and the table from one: 0, 0, 0 finds the row with land,
        // dungeon and stage 1. The fourth 0 means no event.
        Roster().CreateHeroList(0, 0, 0, 0, std::nullopt, false);
    }
    HeroList& Roster() { return *Holder().HeroEntity()->GetHeroList(); }
};

TEST_F(RosterStage, ClearRankAtItsThresholdsWithItsLogLines) {
    LoadStage({1000, 2000, 3000, 90000, 99000}, "", {"", "", "", ""});
    struct Case {
        uint32_t score;
        ResultRank rank;
    } cases[] = {
        {3000, ResultRank_A}, {2999, ResultRank_B},   {999, ResultRank_D},
        {0, ResultRank_D},    {99000, ResultRank_SS}, {4294967295u, ResultRank_SS},
    };
    // With these thresholds 2999 misses A by one and falls to B, and 999 misses C and falls to D.
    // The largest 32-bit score must not turn negative in the comparison.
    for (const auto& c : cases) EXPECT_EQ(Roster().GetStageRank(c.score), c.rank) << c.score;
    // The capture starts after the loop, so the lines checked below come from the single call with
    // 3000.
    eng::LogCapture log;
    Roster().GetStageRank(3000);
    EXPECT_TRUE(log.Contains("########## クリアランク チェック！！  [Score : 3000]"));
    EXPECT_TRUE(log.Contains("########## 3000 >= 99000"));
    EXPECT_TRUE(log.Contains("########## ResultRank_A"));
    // Ranks are tried from the top: 99000, 90000, then 3000 matches, so the line for 2000 is never
    // written.
    EXPECT_FALSE(log.Contains(">= 2000"));  // stops at the first rank reached
}

TEST_F(RosterStage, NegativeThresholdIsAlwaysReached) {
    // The score is unsigned and the threshold signed. Compared as unsigned, -1 would become
    // 4294967295 and a score of 0 would miss it.
    LoadStage({1000, 2000, 3000, 4000, -1}, "", {"", "", "", ""});
    EXPECT_EQ(Roster().GetStageRank(0), ResultRank_SS);
}

// The second character counts 1 to 9, then A as 10 and B as 11. H adds nothing, O adds 11 and C
// adds 22, so OA is 11 + 10 = 21 and C3 is 22 + 3 = 25. Lower case and a third character give 0,
// the same as no code.
TEST(HeroListCodes, HardBlockCodes) {
    struct Case {
        const char* text;
        int code;
    } cases[] = {
        {"H1", 1},  {"H9", 9},  {"HB", 11}, {"O1", 12}, {"OA", 21}, {"OB", 22},
        {"C1", 23}, {"C2", 24}, {"C3", 25}, {"", 0},    {"h1", 0},  {"H10", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(HeroList::HardBlockCode(c.text), c.code) << c.text;
}

TEST_F(RosterStage, StageValuesComeFromTheStageRow) {
    LoadStage({1, 2, 3, 4, 5}, "OA",
              {"ID_MAOU_HERO_START_05", "ID_MAOU_GAMEOVER_09", "ID_MAOU_BOSS_START_03b",
               "ID_MAOU_BOSS_DEAD_03_2"});
    EXPECT_EQ(Roster().GetHardBlock(), 21);
    // The row has no cell for D; its threshold stays 0 and the five given ones start at C.
    EXPECT_EQ(Roster().GetRankScores()[ResultRank_D], 0);
    EXPECT_EQ(Roster().GetRankScores()[ResultRank_C], 1);
    EXPECT_EQ(Roster().GetMsgStageStartId(), TextID::ID_MAOU_HERO_START_05);
    EXPECT_EQ(static_cast<int>(Roster().GetMsgStageGameOverId()), 10);
    EXPECT_EQ(static_cast<int>(Roster().GetMsgBossStartId()), 157);
    // A usable key wins over the two arguments, which matter only for the fallback.
    EXPECT_EQ(Roster().GetMsgBossDeadId(0, 0), TextID::ID_MAOU_BOSS_DEAD_03_2);
    EXPECT_TRUE(Roster().IsUseItem());
}

TEST_F(RosterStage, UnknownKeysFallBackToTheFirstLines) {
    // Each slot fails in its own way: a well-formed key that names no text, free text, an empty
    // cell and an unknown id. The first three fall back to a fixed first line; the last is worked
    // out from the arguments.
    LoadStage({1, 2, 3, 4, 5}, "", {"ID_MAOU_HERO_START_09", "nonsense", "", "ID_NOT_A_TEXT"});
    EXPECT_EQ(static_cast<int>(Roster().GetMsgStageStartId()), 144);
    EXPECT_EQ(static_cast<int>(Roster().GetMsgStageGameOverId()), 474);
    EXPECT_EQ(static_cast<int>(Roster().GetMsgBossStartId()), 152);
    EXPECT_EQ(static_cast<int>(Roster().GetMsgBossDeadId(2, 3)), 187);  // 168 + 8 x 2 + 3
}

TEST_F(RosterStage, BossDefeatedKeyNamesAnyTextMember) {
    const struct {
        const char* key;
        int id;
    } cases[] = {
        {"ID_MAOU_HERO_COME", 839},  // not a boss-defeated line, still its own text
        {"ID_MAOU_TREASURE_GET", 840},
        {"ID_MAOU_BOSS_DEAD_03_2", 185},
        {"id_maou_hero_come", 187},  // names match exactly: 168 + 8 x 2 + 3
        {"ID_MAOU_HERO_COME-ID_NOT_A_TEXT", 187},
    };
    // The stage is loaded and the roster rebuilt for every key. In the last case the first half is
    // a valid name, but a range with one unknown end is rejected as a whole.
    for (const auto& c : cases) {
        LoadStage({1, 2, 3, 4, 5}, "", {"", "", "", c.key});
        EXPECT_EQ(static_cast<int>(Roster().GetMsgBossDeadId(2, 3)), c.id) << c.key;
    }
}

TEST_F(RosterStage, BossDefeatedRangePicksWithinIt) {
    LoadStage({1, 2, 3, 4, 5}, "", {"", "", "", "ID_MAOU_BOSS_DEAD_02_1-ID_MAOU_BOSS_DEAD_02_4"});
    // A fixed seed makes the 200 draws repeatable, so the check that each line came up cannot fail
    // by chance from run to run.
    Qel::libdef::g_random.SetSeed(99);
    std::array<int, 4> seen{};
    for (int n = 0; n < 200; ++n) {
        const int id = static_cast<int>(Roster().GetMsgBossDeadId(0, 0));
        ASSERT_GE(id, 176);
        ASSERT_LE(id, 179);
        ++seen[static_cast<size_t>(id - 176)];
    }
    for (int count : seen) EXPECT_GT(count, 0);

    // The ends are swapped, so the range holds nothing to draw from and the id named first, 179,
    // is used.
    LoadStage({1, 2, 3, 4, 5}, "", {"", "", "", "ID_MAOU_BOSS_DEAD_02_4-ID_MAOU_BOSS_DEAD_02_1"});
    EXPECT_EQ(static_cast<int>(Roster().GetMsgBossDeadId(0, 0)), 179);  // empty range: the first
}

TEST_F(RosterStage, EventRosterUsesTheEventLines) {
    // The event's kind tells the roster which stage table to read, so this table is loaded along
    // with the hierarchy stages, before the roster is built.
    ASSERT_TRUE(Master().LoadMasterCsvEvent(Csv(kEventFields, {EventRow(8, 8)})));
    Cells row{{EventStageCols::eventId, "8"},
              {EventStageCols::landId, "1"},
              {EventStageCols::dungeonId, "1"},
              {EventStageCols::stageId, "1"},
              {EventStageCols::rankC, "777"}};
    ASSERT_TRUE(Master().LoadMasterCsvPuzzleHierarchyStage(Csv(EventStageCols::fields, {row})));
    Roster().CreateHeroList(0, 0, 0, 8, std::nullopt, true);
    EXPECT_EQ(Roster().GetRankScores()[ResultRank_C], 777);
    // The row names no line keys; the event lines come from the roster itself.
    EXPECT_EQ(Roster().GetMsgStageStartId(), TextID::ID_MAOU_EVENT_START_01);
    EXPECT_EQ(Roster().GetMsgBossStartId(), TextID::ID_MAOU_EVENT_BOSS_START_01);
    EXPECT_EQ(Roster().GetMsgBossDeadId(0, 0), TextID::ID_MAOU_EVENT_BOSS_DEAD_01);
}

TEST_F(RosterStage, MissingStageRowGivesDefaultsAndALogLine) {
    eng::LogCapture log;
    // No stage table was loaded in this test. The roster is still built, with thresholds of 0, so
    // even a score of 0 reaches SS, the first rank tried.
    Roster().CreateHeroList(4, 4, 4, 0, std::nullopt, false);
    EXPECT_EQ(Roster().GetHardBlock(), 0);
    EXPECT_EQ(Roster().GetStageRank(0), ResultRank_SS);  // every threshold 0 is reached
    EXPECT_TRUE(log.Contains("no stage row"));
}

}  // namespace

/*
 * Checks that stage data is read from the table that fits the kind of event, and that event
 * bonuses are computed from their special rows. A lookup turns the event id into a kind through
 * the event table, picks the stage table for it and searches there by event, land, dungeon and
 * stage. The event rows are therefore needed along with the stage rows, and StageTables loads
 * both. EventSpecials builds on it and adds the rows with attack and score bonuses.
 */
#include <gtest/gtest.h>

#include "HeroEventTables.h"
#include "domain/EventSpecialUtility.h"
#include "domain/StageUtility.h"
#include "engine/Log.h"
#include "support/MasterFixture.h"

namespace {

using namespace domaintest;
using Qel::Domain::Event::EventKind;
using Qel::Domain::Event::EventSpecialUtility;
using Qel::Domain::Stage::StageUtility;

// Events: 10 daily, 11 ranking, 12 guerrilla, 13 hierarchy, 14 raid. Each stage table holds
// stage (land 1, dungeon 2, stage 3) under its own name.
class StageTables : public MasterFixture {
protected:
    void SetUp() override {
        MasterFixture::SetUp();
        // The second number of an event row is its kind, on which the choice of the table depends.
        ASSERT_TRUE(Master().LoadMasterCsvEvent(
            Csv(kEventFields, {EventRow(10, 2), EventRow(11, 6), EventRow(12, 7), EventRow(13, 8),
                               EventRow(14, 4)})));
        // Daily and ranking stages lie in the same table as the campaign and are told apart by the
        // event id, which is 0 for the campaign. The five rank scores stand side by side, with C
        // first and SS four columns later.
        auto campaign = [](int eventId, const char* name) {
            return Cells{
                {StageCols::landId, "1"},     {StageCols::eventId, std::to_string(eventId)},
                {StageCols::dungeonId, "2"},  {StageCols::stageId, "3"},
                {StageCols::name, name},      {StageCols::bgId, "3"},
                {StageCols::rankC, "100"},    {StageCols::rankC + 4, "500"},
                {StageCols::blockType, "HB"}, {StageCols::heroStart + 3, "ID_MAOU_BOSS_DEAD_01_2"}};
        };
        ASSERT_TRUE(Master().LoadMasterCsvStage(
            Csv(StageCols::fields,
                {campaign(0, "campaign"), campaign(10, "daily"), campaign(11, "ranking")})));
        // These rows have background 2 where the campaign rows have 3, so a value shows which
        // table it came from. Guerrilla gets two stages so that counting them gives more than 1.
        auto eventStage = [](int eventId, const char* name, int stageId) {
            return Cells{{EventStageCols::eventId, std::to_string(eventId)},
                         {EventStageCols::landId, "1"},
                         {EventStageCols::dungeonId, "2"},
                         {EventStageCols::stageId, std::to_string(stageId)},
                         {EventStageCols::name, name},
                         {EventStageCols::encounter, "5|6"},
                         {EventStageCols::bgId, "2"}};
        };
        ASSERT_TRUE(Master().LoadMasterCsvPuzzleGuerrillaStage(
            Csv(EventStageCols::fields,
                {eventStage(12, "guerrilla", 3), eventStage(12, "guerrilla 4", 4)})));
        ASSERT_TRUE(Master().LoadMasterCsvPuzzleHierarchyStage(
            Csv(EventStageCols::fields, {eventStage(13, "hierarchy", 3)})));
    }
};

TEST_F(StageTables, TheEventKindChoosesTheTable) {
    struct Case {
        int eventId;
        const char* name;
    } cases[] = {
        {0, "campaign"}, {10, "daily"}, {11, "ranking"}, {12, "guerrilla"}, {13, "hierarchy"},
    };
    // Land, dungeon and stage are the same in each case, so the event id alone leads to a
    // different name.
    for (const auto& c : cases) {
        EXPECT_EQ(StageUtility::GetStageName(c.eventId, 1, 2, 3), c.name) << c.eventId;
    }
    EXPECT_EQ(StageUtility::GetBgId(0, 1, 2, 3), 3);
    EXPECT_EQ(StageUtility::GetRankScoreSS(0, 1, 2, 3), 500);
    EXPECT_EQ(StageUtility::GetBlockType(0, 1, 2, 3), "HB");
    EXPECT_EQ(StageUtility::GetBossHeroDeadTextId(0, 1, 2, 3), "ID_MAOU_BOSS_DEAD_01_2");
    // A field of the other type, or a value outside the enumeration, reads as the default.
    const auto* row = StageUtility::GetRecord(0, 1, 2, 3);
    // The stage name is a text, so asking for it as a number gives 0 instead of a conversion.
    EXPECT_EQ(StageUtility::GetRecordData<int>(StageUtility::RecordDataType::StageName, row), 0);
    EXPECT_EQ(StageUtility::GetRecordData<std::string>(
                  static_cast<StageUtility::RecordDataType>(12), row),
              "");
    // This form takes a record already found together with its kind, and 2 is the background of
    // the event stage row.
    EXPECT_EQ(StageUtility::GetBgId(EventKind::Guerrilla, StageUtility::GetRecord(12, 1, 2, 3)), 2);
}

TEST_F(StageTables, AStageWithoutARowReadsAsDefaultsWithALogLine) {
    // Starts before the lookups, because the missing row is logged while they run.
    eng::LogCapture log;
    EXPECT_EQ(StageUtility::GetStageRecord(0, 9, 9, 9), nullptr);
    EXPECT_EQ(StageUtility::GetStageName(0, 9, 9, 9), "");
    // The campaign table has no row for event 14, so the score reads as 0.
    EXPECT_EQ(StageUtility::GetRankScoreA(14, 1, 2, 3), 0);  // a raid reads the campaign table
    EXPECT_TRUE(log.Contains("no stage row"));
}

TEST_F(StageTables, EncounterHeroesAndStageCountsOnlyForEventStageTables) {
    // The hero ids come back as one text just as the table has it, not split at the bar.
    EXPECT_EQ(StageUtility::GetEncounterHeroIdText(EventKind::Guerrilla, 12, 1, 2, 3), "5|6");
    EXPECT_EQ(StageUtility::GetEncounterHeroIdText(EventKind::Raid, 14, 1, 2, 3), "");
    EXPECT_EQ(StageUtility::GetStageNum(EventKind::Guerrilla, 12, 1, 2), 2);
    EXPECT_EQ(StageUtility::GetStageNum(EventKind::Hierarchy, 13, 1, 2), 1);
    // Event 12 does have stages, but the kind passed in decides, and a raid has no event stage
    // table to count in.
    EXPECT_EQ(StageUtility::GetStageNum(EventKind::Raid, 12, 1, 2), 0);
}

TEST_F(StageTables, DungeonNamesOfEvents) {
    // Event 13 gets both an event text and a dungeon row with different names, so the checks below
    // show which one was used.
    ASSERT_TRUE(Master().LoadMasterCsvEventHierarchyText(Csv(5, {{{0, "13"}, {1, "tower"}}})));
    ASSERT_TRUE(Master().LoadMasterCsvEventGuerrillaText(Csv(5, {{{0, "12"}, {1, "hideout"}}})));
    ASSERT_TRUE(
        Master().LoadMasterCsvDungeon(Csv(6, {{{0, "1"}, {1, "13"}, {2, "2"}, {3, "floor 2"}}})));
    EXPECT_EQ(StageUtility::GetEventDungeonName(EventKind::Hierarchy, 13), "tower");
    // With land and dungeon given, a hierarchy event answers with the name of the dungeon. A
    // guerrilla event, in the next line, still answers with its event text.
    EXPECT_EQ(StageUtility::GetEventDungeonName(13, 1, 2), "floor 2");
    EXPECT_EQ(StageUtility::GetEventDungeonName(12, 1, 2), "hideout");
    // Event 13 has a text, but it is not looked up for a kind that has no such table.
    EXPECT_EQ(StageUtility::GetEventDungeonName(EventKind::Bingo, 13), "");
    EXPECT_EQ(StageUtility::GetEventDungeonName(11, 1, 2), "");
}

class EventSpecials : public StageTables {
protected:
    void SetUp() override {
        StageTables::SetUp();
        // A row holds event, dungeon and monster, then two effects as pairs of type and value.
        auto special = [](int eventId, int dungeonId, int monsterId, int t1, int v1, int t2,
                          int v2) {
            return Cells{{0, std::to_string(eventId)},   {1, std::to_string(dungeonId)},
                         {2, std::to_string(monsterId)}, {3, std::to_string(t1)},
                         {4, std::to_string(v1)},        {5, std::to_string(t2)},
                         {6, std::to_string(v2)}};
        };
        // Event 13 uses dungeons 1 and 3 and leaves out 2, so that a dungeon's index and its id
        // cannot be confused. Event 12 is a guerrilla event and has a row that must not be found.
        ASSERT_TRUE(Master().LoadMasterCsvEventHierarchySpecial(
            Csv(9, {
                       special(13, 1, 40, EventSpecialUtility::AttackRate, 2500,
                               EventSpecialUtility::AttackPlus, 30),
                       special(13, 1, 41, EventSpecialUtility::ScorekRate, 150,
                               EventSpecialUtility::ScprePlus, 70),
                       special(13, 3, 42, EventSpecialUtility::AttackPlus, 5,
                               EventSpecialUtility::ScprePlus, 9),
                       special(12, 1, 40, EventSpecialUtility::AttackPlus, 99, 0, 0),
                       special(13, 3, 43, EventSpecialUtility::AttackRate, 922, 0, 0),
                   })));
    }
};

TEST_F(EventSpecials, OnlyHierarchyEventsHaveSpecials) {
    EXPECT_EQ(EventSpecialUtility::GetDungeonDataNum(12), 0);  // guerrilla rows are ignored
    EXPECT_EQ(EventSpecialUtility::Find(12, 1, 40), nullptr);
    // An event without specials gives 0, while an index past the last dungeon of a hierarchy event
    // gives -1 further down.
    EXPECT_EQ(EventSpecialUtility::GetDungeonIdByIndex(12, 0), 0);
    EXPECT_FALSE(EventSpecialUtility::IsExistScoreUpType(12, 1, 40));

    // Four rows of the event name two different dungeons, and it is the dungeons that are counted.
    EXPECT_EQ(EventSpecialUtility::GetDungeonDataNum(13), 2);
    EXPECT_EQ(EventSpecialUtility::GetDungeonIdByIndex(13, 1), 3);
    EXPECT_EQ(EventSpecialUtility::GetDungeonIdByIndex(13, 2), -1);
    EXPECT_EQ(EventSpecialUtility::GetMonsterDataNum(13, 1), 2);
    // The last index counts the monsters within the dungeon from 0, so 1 is the second row of
    // dungeon 1.
    ASSERT_NE(EventSpecialUtility::FindByIndex(13, 1, 1), nullptr);
    EXPECT_EQ(EventSpecialUtility::FindByIndex(13, 1, 1)->monsterId, 41);
}

TEST_F(EventSpecials, BonusArithmetic) {
    // Rates are hundredths of a percent: 2500 is 25 %, so 1000 gives 250, and the plus effect adds
    // 30.
    EXPECT_EQ(EventSpecialUtility::GetAttackBonus(EventSpecialUtility::Find(13, 1, 40), 1000), 280);
    // 25 % of 999 is 249.75, which is rounded up to 250 before the 30 is added.
    EXPECT_EQ(EventSpecialUtility::GetAttackBonus(EventSpecialUtility::Find(13, 1, 40), 999),
              250 + 30);
    EXPECT_EQ(EventSpecialUtility::GetAttackBonus(nullptr, 1000), 0);
    // The rate is taken in single precision: 9.22 % of 5000 lands a hair above 461.
    EXPECT_EQ(EventSpecialUtility::GetAttackBonus(EventSpecialUtility::Find(13, 3, 43), 5000), 462);
    const auto* scorer = EventSpecialUtility::Find(13, 1, 41);
    EXPECT_EQ(EventSpecialUtility::GetScoreRateBonus(scorer), 2);  // ceiling of 1.5
    EXPECT_EQ(EventSpecialUtility::GetScorePlusBonus(scorer), 70);
    // Both effects of this monster raise the score, so nothing is added to the attack.
    EXPECT_EQ(EventSpecialUtility::GetAttackBonus(scorer, 1000), 0);
}

TEST_F(EventSpecials, EffectClassification) {
    // The index is the place of the first score effect in the row. Monster 42 has an attack effect
    // before it, hence 1; monster 41 has two score effects and gives 0; monster 40 has none and
    // gives -1.
    EXPECT_EQ(EventSpecialUtility::GetScoreUpEffectIndex(13, 3, 42), 1);
    EXPECT_EQ(EventSpecialUtility::GetScoreUpEffectIndex(13, 1, 41), 0);
    EXPECT_EQ(EventSpecialUtility::GetScoreUpEffectIndex(13, 1, 40), -1);
    EXPECT_TRUE(EventSpecialUtility::IsAttackUpType(13, 3, 42, 0));
    // A row has the effects 0 and 1, so index 2 is no effect and the answer is false.
    EXPECT_FALSE(EventSpecialUtility::IsAttackUpType(13, 3, 42, 2));
    EXPECT_FALSE(EventSpecialUtility::IsScoreUpType(13, 3, 99, 1));  // no record
    EXPECT_TRUE(EventSpecialUtility::IsEffectTypeRate(EventSpecialUtility::ScorekRate));
    EXPECT_FALSE(EventSpecialUtility::IsEffectTypeRate(EventSpecialUtility::ScprePlus));
}

}  // namespace

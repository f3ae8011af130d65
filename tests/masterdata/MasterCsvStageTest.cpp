// The five stage tables: their column layouts, key orders, the event tables' stage and
// dungeon counts, and the duplicate-key line the stage tables write.
#include <gtest/gtest.h>

#include <string>

#include "MasterCsvFixture.h"
#include "engine/Log.h"
#include "masterdata/MasterCsvManager.h"
#include "masterdata/MasterCsvPuzzleDailyStage.h"
#include "masterdata/MasterCsvPuzzleGuerrillaStage.h"
#include "masterdata/MasterCsvPuzzleHierarchyStage.h"
#include "masterdata/MasterCsvPuzzleStage.h"
#include "masterdata/MasterCsvStage.h"

namespace Qel::Data::Master::Csv {
namespace {

using test::Col;
using test::DistinctRow;

// The base fields against the column of each in one layout (-1: the file has none).
void ExpectBase(const StageRecordBase& r, const StageColumns& c) {
    // DistinctRow fills each column with 100 plus its index, so a field read from column 5 must
    // hold 105 and a shifted index shows up as a neighbour's number. A field without a column must
    // stay 0.
    auto num = [](int col) { return col < 0 ? 0 : 100 + col; };
    auto text = [](int col) { return col < 0 ? std::string() : Col(col); };
    EXPECT_EQ(r.eventId, num(c.eventId));
    EXPECT_EQ(r.landId, num(c.landId));
    EXPECT_EQ(r.dungeonId, num(c.dungeonId));
    EXPECT_EQ(r.stageId, num(c.stageId));
    EXPECT_EQ(r.name, text(c.name));
    EXPECT_EQ(r.bossHeroId, num(c.bossHeroId));
    EXPECT_EQ(r.cost, num(c.cost));
    EXPECT_EQ(r.monsterExp, num(c.monsterExp));
    EXPECT_EQ(r.godExp, num(c.godExp));
    EXPECT_EQ(r.powerBase, num(c.powerBase));
    EXPECT_EQ(r.rankScoreC, num(c.rankScoreC));
    // The layout names just the first of five adjacent score columns. With C in column 15 the
    // others are 16 to 19, so SS must read 119.
    EXPECT_EQ(r.rankScoreB, num(c.rankScoreC + 1));
    EXPECT_EQ(r.rankScoreA, num(c.rankScoreC + 2));
    EXPECT_EQ(r.rankScoreS, num(c.rankScoreC + 3));
    EXPECT_EQ(r.rankScoreSS, num(c.rankScoreC + 4));
    EXPECT_EQ(r.blockType, text(c.blockType));
    EXPECT_EQ(r.bgId, num(c.bgId));
    EXPECT_EQ(r.heroStartTextId, text(c.heroStartTextId));
    // The four text ids are adjacent too, and the layout gives the first of them. This works
    // because every layout in this test has a heroStartTextId column; -1 would turn into column 0
    // here.
    EXPECT_EQ(r.gameoverTextId, text(c.heroStartTextId + 1));
    EXPECT_EQ(r.bossHeroStartTextId, text(c.heroStartTextId + 2));
    EXPECT_EQ(r.bossHeroDeadTextId, text(c.heroStartTextId + 3));
    EXPECT_EQ(r.firstReward, text(c.firstReward));
    EXPECT_EQ(r.createTime, text(c.createTime));
    EXPECT_EQ(r.updateTime, text(c.updateTime));
}

TEST(MasterCsvStageTables, EveryColumnLandsInItsField) {
    // The layouts written out once more here, from the file formats, so a shifted index in
    // the record's own table shows as a difference.
    const StageColumns puzzle{-1, 0, 1, 2, 3, 5, 9, 10, 11, 12, 15, 20, 21, 22, 14, 26, 27};
    // The leading event column moves the puzzle layout's columns 0 to 12 up by one. From column 14
    // on both layouts agree.
    const StageColumns event{0, 1, 2, 3, 4, 6, 10, 11, 12, 13, 15, 20, 21, 22, 14, 26, 27};
    // Here the land comes before the event, in columns 0 and 1, the reverse of the event layout.
    const StageColumns general{1, 0, 2, 3, 5, 12, 25, 26, 27, 29, 13, 20, 28, 21, -1, -1, 4};

    MasterCsvPuzzleStage ps;
    // Column 8 gets a real fraction, since the default 108 would also pass if the field were
    // parsed as an integer.
    ASSERT_TRUE(ps.Parse("h\n" + DistinctRow(28, {{8, "0.25"}})));
    // The key is made of the row's own default values in columns 0 to 2.
    const auto* p = ps.Find(100, 101, 102);
    ASSERT_NE(p, nullptr);
    ExpectBase(*p, puzzle);
    EXPECT_EQ(p->axeLevel, 113);
    EXPECT_EQ(p->encounterHeroIdText, "104");
    EXPECT_EQ(p->heroEncounterRate, 106);
    EXPECT_EQ(p->heroGetRate, "107");
    EXPECT_FLOAT_EQ(p->bossHeroGetRate, 0.25f);

    MasterCsvPuzzleDailyStage ds;
    ASSERT_TRUE(ds.Parse("h\n" + DistinctRow(28, {{9, "1.5"}})));
    const auto* d = ds.Find(100, 101, 102, 103);
    ASSERT_NE(d, nullptr);
    ExpectBase(*d, event);
    EXPECT_EQ(d->encounterHeroIdText, "105");
    EXPECT_EQ(d->heroEncounterRate, 107);
    EXPECT_EQ(d->heroGetRate, "108");
    EXPECT_FLOAT_EQ(d->bossHeroGetRate, 1.5f);

    // The guerrilla and hierarchy records share the daily layout; read through the base,
    // column 14 is the first-clear reward.
    MasterCsvPuzzleGuerrillaStage gs;
    // The reward uses "_" and "|" inside one CSV field, and the record must keep that text
    // unsplit.
    ASSERT_TRUE(gs.Parse("h\n" + DistinctRow(28, {{14, "3_11_1|7_7001_2"}})));
    const StageRecordBase& g = *gs.Find(100, 101, 102, 103);
    EXPECT_EQ(g.firstReward, "3_11_1|7_7001_2");
    EXPECT_EQ(g.createTime, "126");
    MasterCsvPuzzleHierarchyStage hs;
    // An empty reward is valid as long as the field itself is there: the row still counts 28
    // fields and loads.
    ASSERT_TRUE(hs.Parse("h\n" + DistinctRow(28, {{14, ""}})));
    EXPECT_EQ(hs.FindByIndex(0)->firstReward, "");
    EXPECT_EQ(hs.FindByIndex(0)->encounterHeroIdText, "105");

    MasterCsvStage st;
    ASSERT_TRUE(st.Parse("h\n" + DistinctRow(31)));
    // The file holds land 100, event 101, dungeon 102 and stage 103, while Find wants land,
    // dungeon, stage, event, hence 101 at the end.
    const auto* s = st.Find(100, 102, 103, 101);
    ASSERT_NE(s, nullptr);
    ExpectBase(*s, general);
    EXPECT_EQ(s->normalHeroId1, 106);
    EXPECT_EQ(s->normalHeroId2, 107);
    EXPECT_EQ(s->normalHeroId3, 108);
    EXPECT_EQ(s->normalHeroId4, 109);
    EXPECT_EQ(s->rareHeroId, 110);
    EXPECT_EQ(s->superRareHeroId, 111);
    EXPECT_EQ(s->heroCatchper, 118);
    EXPECT_EQ(s->rouletteRate, 119);
    EXPECT_EQ(s->pickaxelv, 130);
}

TEST(MasterCsvStageTables, KeysFollowEachTablesOrder) {
    MasterCsvPuzzleStage ps;
    // Different numbers in the key columns make any swap of key parts visible; equal ones would
    // hide it.
    ASSERT_TRUE(ps.Parse("h\n" + DistinctRow(28, {{0, "1"}, {1, "2"}, {2, "3"}})));
    EXPECT_EQ(MasterCsvPuzzleStage::GetRecordKey(1, 2, 3), "1_2_3");
    ASSERT_NE(ps.Find(1, 2, 3), nullptr);
    // The puzzle file has no event column, so the shared base field keeps 0.
    EXPECT_EQ(ps.Find(1, 2, 3)->eventId, 0);
    EXPECT_EQ(ps.Find(3, 2, 1), nullptr);

    // stage.csv: land 1, event 4, dungeon 2, stage 3 in its columns 0 to 3; Find takes the
    // event last.
    MasterCsvStage st;
    ASSERT_TRUE(st.Parse("h\n" + DistinctRow(31, {{0, "1"}, {1, "4"}, {2, "2"}, {3, "3"}})));
    const auto* s = st.Find(1, 2, 3, 4);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->eventId, 4);
    // The same four numbers in file order must miss, which proves that the key order differs from
    // the column order.
    EXPECT_EQ(st.Find(1, 4, 2, 3), nullptr);
    EXPECT_EQ(MasterCsvPuzzleDailyStage::GetRecordKey(5, 1, -2, 10), "5_1_-2_10");
}

// Builds a file in the 28-column event layout with one row per {dungeon, stage} pair, all in land
// 1 of the given event. The remaining columns keep their distinct defaults. Repeating a pair
// yields a duplicate key, which the duplicate test relies on.
std::string EventStageLines(const std::vector<std::pair<int, int>>& dungeonStage, int eventId = 5) {
    std::string text = "header";
    for (auto [dungeon, stage] : dungeonStage) {
        text += "\n" + DistinctRow(28, {{0, std::to_string(eventId)},
                                        {1, "1"},
                                        {2, std::to_string(dungeon)},
                                        {3, std::to_string(stage)}});
    }
    return text;
}

// The second order interleaves the dungeons. Counting a new dungeon whenever the number differs
// from the previous line would give 5 there instead of 2.
TEST(MasterCsvStageTables, EventStageCountsDoNotDependOnLineOrder) {
    const std::vector<std::vector<std::pair<int, int>>> orders = {
        {{1, 1}, {1, 2}, {2, 1}, {2, 2}, {2, 3}},
        {{2, 1}, {1, 1}, {2, 2}, {1, 2}, {2, 3}},
    };
    for (const auto& order : orders) {
        MasterCsvPuzzleGuerrillaStage g;
        ASSERT_TRUE(g.Parse(EventStageLines(order)));
        EXPECT_EQ(g.GetDungeonNum(5, 1), 2);
        EXPECT_EQ(g.GetStageNum(5, 1, 1), 2);
        EXPECT_EQ(g.GetStageNum(5, 1, 2), 3);
        // Unknown dungeons, events and lands answer 0 rather than failing.
        EXPECT_EQ(g.GetStageNum(5, 1, 3), 0);
        EXPECT_EQ(g.GetDungeonNum(6, 1), 0);
        EXPECT_EQ(g.GetDungeonNum(5, 2), 0);
    }
    MasterCsvPuzzleHierarchyStage h;
    // Dungeons 3 and 1 leave a gap, so the expected 2 is the number of different dungeons, not the
    // highest dungeon number.
    ASSERT_TRUE(h.Parse(EventStageLines({{3, 1}, {1, 1}, {3, 2}})));
    EXPECT_EQ(h.GetDungeonNum(5, 1), 2);
    EXPECT_EQ(h.GetStageNum(5, 1, 3), 2);
    EXPECT_EQ(MasterCsvPuzzleHierarchyStage::GetStageKey(5, 1, 3), "5_1_3");
    EXPECT_EQ(MasterCsvPuzzleHierarchyStage::GetDungeonKey(5, 1), "5_1");

    // A reload replaces the counts with the new file's; a header-only file has none.
    ASSERT_TRUE(h.Parse("header\n"));
    EXPECT_EQ(h.GetDataNum(), 0);
    EXPECT_EQ(h.GetDungeonNum(5, 1), 0);
}

TEST(MasterCsvStageTables, DuplicateKeysLogTheirNumbersAndKeepTheTableInForce) {
    MasterCsvManager m;
    ASSERT_TRUE(m.LoadMasterCsvPuzzleDailyStage(EventStageLines({{2, 3}})));
    // Kept to compare identity later: after the failed reload the manager must still hand out this
    // very table, not a rebuilt one.
    auto before = m.MasterCsvPuzzleDailyStage();
    {
        eng::LogCapture log;
        // The first row is sound and the next two collide, so the logged numbers must be those of
        // the colliding row, dungeon 2 and stage 3.
        EXPECT_FALSE(m.LoadMasterCsvPuzzleDailyStage(EventStageLines({{1, 1}, {2, 3}, {2, 3}})));
        EXPECT_TRUE(log.Contains(
            "キーの重複があります。\n eventId = 5 landId = 1 dungeonId = 2 stageId = 3"))
            << log.Joined();
        // Stops the test here when nothing was logged, because front() on an empty list is
        // undefined.
        ASSERT_FALSE(log.Entries().empty());
        EXPECT_NE(log.Entries().front().text.find("キーの重複"), std::string::npos)
            << "the stage line comes before the load failure";
        EXPECT_EQ(m.MasterCsvPuzzleDailyStage(), before);
    }
    {
        eng::LogCapture log;
        const std::string row = DistinctRow(28, {{0, "1"}, {1, "2"}, {2, "3"}});
        EXPECT_FALSE(m.LoadMasterCsvPuzzleStage("h\n" + row + "\n" + row));
        // The puzzle stage key has no event part, so its message starts with the land.
        EXPECT_TRUE(log.Contains("キーの重複があります。\n landId = 1 dungeonId = 2 stageId = 3"))
            << log.Joined();
        // No earlier load of this table succeeded, so the failure leaves nothing in force.
        EXPECT_EQ(m.MasterCsvPuzzleStage(), nullptr);
    }
    {
        eng::LogCapture log;
        // Event 9 instead of the helper's default 5 shows that the number in the message comes
        // from the row.
        EXPECT_FALSE(m.LoadMasterCsvPuzzleGuerrillaStage(EventStageLines({{1, 1}, {1, 1}}, 9)));
        EXPECT_TRUE(log.Contains(" eventId = 9 landId = 1 dungeonId = 1 stageId = 1"));
    }
    {
        // The general table has no line of its own; a malformed line is no duplicate.
        eng::LogCapture log;
        const std::string row = DistinctRow(31);
        EXPECT_FALSE(m.LoadMasterCsvStage("h\n" + row + "\n" + row));
        // 27 fields is one short of the layout. The load fails on the length, and the log must not
        // call that a duplicate.
        EXPECT_FALSE(m.LoadMasterCsvPuzzleDailyStage("h\n" + DistinctRow(27)));
        EXPECT_FALSE(log.Contains("キーの重複"));
    }
}

}  // namespace
}  // namespace Qel::Data::Master::Csv

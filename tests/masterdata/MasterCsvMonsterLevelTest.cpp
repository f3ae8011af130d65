// The level table's composite key, its list, the level grids the battle reads (with the
// combinations a table lacks), and the hook that refills them after each load.
#include <gtest/gtest.h>

#include <string>

#include "MasterCsvTestLines.h"
#include "engine/Log.h"
#include "masterdata/MasterCsvLoadHooks.h"
#include "masterdata/MasterCsvManager.h"
#include "masterdata/MasterCsvMonsterLevel.h"

namespace Qel::Data::Master::Csv {
namespace {

using testlines::File;
using testlines::Line;

// Builds level tables as text, loads them through a manager and compares lookups, lists and grids
// with values worked out from each row's place. Level writes one row, and FullTable joins 300 of
// them under a header line, leaving out one on request. The last test instead installs a
// process-wide hook, which has to be removed again before other tests load a level table.
std::string Level(int level, int block, int stage, const std::string& attack = "1.25",
                  const std::string& bad = "7.9", const std::string& rare = "0.5",
                  int expFrom = 0) {
    return Line(10, {{0, std::to_string(level)},
                     {1, std::to_string(block)},
                     {2, std::to_string(stage)},
                     {3, attack},
                     {4, bad},
                     {5, rare},
                     {6, std::to_string(expFrom)}});
}

// Every combination, each value telling its place: attack = stage + level / 10 + block / 100.
std::string FullTable(int skipLevel = 0, int skipBlock = 0, int skipStage = -1) {
    std::string text = "header";
    for (int stage = 0; stage < 6; ++stage)
        for (int block = 1; block <= 5; ++block)
            for (int level = 1; level <= 10; ++level) {
                // The default arguments match no row, since stage is never -1; naming a real
                // combination drops exactly that row.
                if (level == skipLevel && block == skipBlock && stage == skipStage) continue;
                // Level 7, block 2, stage 3 gets attack 3.72, status 37.75 and nutrient 7.5. Only
                // attack depends on the block, so the other two repeat across the five blocks of a
                // level and stage.
                text += "\n" + Level(level, block, stage,
                                     std::to_string(stage + level / 10.0 + block / 100.0),
                                     std::to_string(stage * 10 + level) + ".75",
                                     std::to_string(level) + ".5");
            }
    return text;
}

TEST(MasterCsvMonsterLevel, CompositeKeyOfLevelBlockAndStage) {
    MasterCsvManager m;
    // The first two rows swap level and block, and the third differs from the first only in stage,
    // so a key that ignored order or stage would confuse them.
    ASSERT_TRUE(
        m.LoadMasterCsvMonsterLevel(File({Level(3, 2, 0), Level(2, 3, 0), Level(3, 2, 5)})));
    auto t = m.MasterCsvMonsterLevel();
    EXPECT_EQ(MasterCsvMonsterLevel::GenerateKey(3, 2, 0), "3_2_0");
    ASSERT_NE(t->Find(3, 2, 0), nullptr);
    EXPECT_FLOAT_EQ(t->Find(3, 2, 0)->attackBonus, 1.25f);
    EXPECT_EQ(t->Find(3, 2, 1), nullptr);
    EXPECT_EQ(t->Find(2, 3, 0)->level, 2);  // the parts keep their order
    // Indexes start at 0 in file order, and both lookups must return the same record, not an equal
    // one.
    EXPECT_EQ(t->Find(3, 2, 5), t->FindByIndex(2));
    EXPECT_EQ(t->GetDataNum(), 3);

    // The same combination twice fails the load; the table in force stays.
    EXPECT_FALSE(m.LoadMasterCsvMonsterLevel(File({Level(1, 1, 0), Level(1, 1, 0, "2.0")})));
    EXPECT_EQ(m.MasterCsvMonsterLevel(), t);
}

TEST(MasterCsvMonsterLevel, GetListIsACopyInFileOrder) {
    MasterCsvManager m;
    ASSERT_TRUE(
        m.LoadMasterCsvMonsterLevel(File({Level(2, 1, 0), Level(1, 1, 0), Level(3, 1, 0)})));
    auto t = m.MasterCsvMonsterLevel();
    auto list = t->GetList();
    ASSERT_EQ(list.size(), 3u);
    // The rows were written as levels 2, 1, 3, so a list sorted by level would fail here.
    EXPECT_EQ(list[0]->level, 2);
    EXPECT_EQ(list[2]->level, 3);
    EXPECT_EQ(list[1], t->Find(1, 1, 0));
    list.clear();
    EXPECT_EQ(t->GetList().size(), 3u);
}

TEST(MasterCsvMonsterLevel, GridsHoldEveryCombinationAtItsPlace) {
    MasterCsvManager m;
    ASSERT_TRUE(m.LoadMasterCsvMonsterLevel(FullTable()));
    eng::LogCapture log;
    const MonsterLevelGrids g = m.MasterCsvMonsterLevel()->BuildLevelGrids();
    EXPECT_EQ(g.missingCombinations, 0);
    EXPECT_FALSE(log.Contains("missing"));
    // The two opposite corners of the grid and one place inside it.
    for (auto [stage, level, block] :
         {std::tuple{0, 1, 1}, std::tuple{5, 10, 5}, std::tuple{3, 7, 2}}) {
        // Stage counts from 0 but level and block from 1, so only the latter two are shifted:
        // stage 3, level 7, block 2 is read at [3][6][1].
        EXPECT_FLOAT_EQ(g.attackBonus[stage][level - 1][block - 1],
                        stage + level / 10.0f + block / 100.0f)
            << stage << "_" << level << "_" << block;
        EXPECT_EQ(g.statusRate[stage][level - 1], stage * 10 + level);  // 7.75 truncates to 7
        EXPECT_FLOAT_EQ(g.nutrientBonus[stage][level - 1], level + 0.5f);
    }
}

TEST(MasterCsvMonsterLevel, MissingCombinationsReadAsDefaultsAndAreLogged) {
    MasterCsvManager m;
    // No level 4, block type 1, stage 2 row: its attack, status and nutrient values are gone.
    ASSERT_TRUE(m.LoadMasterCsvMonsterLevel(FullTable(4, 1, 2)));
    eng::LogCapture log;
    const MonsterLevelGrids g = m.MasterCsvMonsterLevel()->BuildLevelGrids();
    EXPECT_EQ(g.missingCombinations, 1);
    EXPECT_FLOAT_EQ(g.attackBonus[2][3][0], MonsterLevelGrids::kDefaultAttackBonus);
    // Blocks 2 to 5 still hold 24.75 for this level and stage, so the 0 shows that their rows do
    // not stand in for the missing block 1 row.
    EXPECT_EQ(g.statusRate[2][3], 0);
    EXPECT_FLOAT_EQ(g.nutrientBonus[2][3], 0.0f);
    EXPECT_FLOAT_EQ(g.attackBonus[2][3][1], 2 + 0.4f + 0.02f);  // its neighbours are intact
    // The log names the combination in key order, level, block, stage, unlike the grid's
    // stage-first indexes.
    EXPECT_TRUE(log.Contains("4_1_2")) << log.Joined();

    MasterCsvManager empty;
    ASSERT_TRUE(empty.LoadMasterCsvMonsterLevel("header"));
    // A header alone loads as a table without rows, so all 6 x 5 x 10 combinations are missing.
    EXPECT_EQ(empty.MasterCsvMonsterLevel()->BuildLevelGrids().missingCombinations, 300);
}

TEST(MasterCsvMonsterLevel, HookRunsAfterEachSuccessfulLoadOnly) {
    // The hook is static and captures this test's locals by reference; the destructor clears it
    // however the test ends, so no later load calls into dead variables.
    struct Uninstall {
        ~Uninstall() { MasterCsvLoadHooks::SetMonsterLevelTableLoaded({}); }
    } uninstall;
    int calls = 0;
    // No table can have -1 rows, so this value would show that the hook never ran.
    int rows = -1;
    MasterCsvLoadHooks::SetMonsterLevelTableLoaded([&](const MasterCsvMonsterLevel& t) {
        ++calls;
        rows = t.GetDataNum();
    });
    MasterCsvManager m;
    EXPECT_TRUE(m.LoadMasterCsvMonsterLevel(File({Level(1, 1, 0), Level(2, 1, 0)})));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(rows, 2);
    // The second row has too few columns, so the load fails and the hook must stay silent.
    EXPECT_FALSE(m.LoadMasterCsvMonsterLevel(File({Level(1, 1, 0), "1,1"})));
    EXPECT_EQ(calls, 1);
    // An empty function removes the hook; the next load must still succeed without it.
    MasterCsvLoadHooks::SetMonsterLevelTableLoaded({});
    EXPECT_TRUE(m.LoadMasterCsvMonsterLevel(File({Level(1, 1, 0)})));
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace Qel::Data::Master::Csv

// Monster experience grouped for the growth screens, and the player level a gain reaches.
#include <gtest/gtest.h>

#include "HeroEventTables.h"
#include "domain/PlayerLevel.h"
#include "domain/SynthesisReinforceData.h"
#include "support/MasterFixture.h"

namespace {

using domaintest::Csv;
using Qel::Domain::Monster::SynthesisReinforceData;
using Qel::Domain::Player::PlayerLevelEntity;

// monster_level.csv rows: level, block type, rarity, expFrom.
std::string LevelRows(const std::vector<std::array<int, 4>>& rows) {
    // Four columns are named per row; Csv fills the other six with "0", and the experience sits in
    // column 6, not next to the rarity.
    std::vector<domaintest::Cells> cells;
    for (const auto& r : rows)
        cells.push_back({{0, std::to_string(r[0])},
                         {1, std::to_string(r[1])},
                         {2, std::to_string(r[2])},
                         {6, std::to_string(r[3])}});
    return Csv(10, cells);
}

class ExperienceTest : public domaintest::MasterFixture {};

TEST_F(ExperienceTest, GroupingKeepsFirstAppearanceOrder) {
    // The rows interleave on purpose. Block type 1 collects levels 1 and 2 for rarity 0
    // (experience 0 and 100) and again for rarity 3 (0 and 50), while block type 2 gets a single
    // row.
    ASSERT_TRUE(Master().LoadMasterCsvMonsterLevel(
        LevelRows({{1, 1, 0, 0}, {1, 2, 0, 0}, {2, 1, 0, 100}, {1, 1, 3, 0}, {2, 1, 3, 50}})));
    SynthesisReinforceData data;
    data.CreateSynthesisReinforceData();
    const auto& lists = data.GetNeedExpLists();
    ASSERT_EQ(lists.size(), 2u);
    EXPECT_EQ(lists[0].BlockType(), 1);
    EXPECT_EQ(lists[1].BlockType(), 2);
    const auto& ranks = lists[0].GetNeedExpRanks();
    ASSERT_EQ(ranks.size(), 2u);
    EXPECT_EQ(ranks[0].Rarity(), 0);
    ASSERT_EQ(ranks[0].GetNeedExps().size(), 2u);
    EXPECT_EQ(ranks[0].GetNeedExps()[0].Level(), 1);
    EXPECT_EQ(ranks[0].GetNeedExps()[1].Level(), 2);
    EXPECT_EQ(ranks[0].GetNeedExps()[1].Exp(), 100);
    EXPECT_EQ(ranks[1].GetNeedExps()[1].Exp(), 50);

    // Built once: a changed table does not reach this owner.
    ASSERT_TRUE(Master().LoadMasterCsvMonsterLevel(LevelRows({{1, 5, 0, 0}})));
    data.CreateSynthesisReinforceData();
    EXPECT_EQ(data.GetNeedExpLists().size(), 2u);
}

// A call without a table does not count as the one build: the list stays empty and the next call,
// once the table is there, still fills it.
TEST_F(ExperienceTest, WithoutATableNothingIsBuiltYet) {
    SynthesisReinforceData data;
    data.CreateSynthesisReinforceData();
    EXPECT_TRUE(data.GetNeedExpLists().empty());
    ASSERT_TRUE(Master().LoadMasterCsvMonsterLevel(LevelRows({{1, 3, 0, 0}})));
    data.CreateSynthesisReinforceData();
    EXPECT_EQ(data.GetNeedExpLists().size(), 1u);
}

TEST_F(ExperienceTest, AddedExperienceStopsAtTheTopLevel) {
    PlayerLevelEntity entity;
    EXPECT_FALSE(entity.GetPlayerLevelOnAddExp(0, 10));  // no table yet
    // Column 3 is the first experience of a level and column 4 the last, so the levels cover 0 to
    // 999, 1000 to 4899 and 4900 to 5000 without gaps.
    ASSERT_TRUE(Master().LoadMasterCsvPlayerLevel(
        Csv(7, {{{0, "1"}, {3, "0"}, {4, "999"}},
                {{0, "2"}, {1, "5"}, {3, "1000"}, {4, "4899"}},
                {{0, "3"}, {2, "8"}, {3, "4900"}, {4, "5000"}}})));
    struct Case {
        int64_t now, add;
        int level;
        int64_t keep;
    };
    // 4900 + 300 = 5200 lies past the table, so level 3 is given and the kept experience is cut to
    // 5000. 999 is the last point of level 1 and 1000 the first of level 2. The last case sums to
    // 4,000,000,000, which a signed 32-bit total could not hold.
    for (const Case& c : std::vector<Case>{{4900, 300, 3, 5000},
                                           {0, 999, 1, 999},
                                           {0, 1000, 2, 1000},
                                           {2'000'000'000, 2'000'000'000, 3, 5000}}) {
        SCOPED_TRACE(c.now + c.add);
        auto level = entity.GetPlayerLevelOnAddExp(c.now, c.add);
        // Fatal, because the next lines read through the optional.
        ASSERT_TRUE(level);
        EXPECT_EQ(level->Level(), c.level);
        EXPECT_EQ(level->KeepExp(), c.keep);
    }
    // A total of -10 lies below the start of level 1, so there is no level to give; it is not
    // raised to 0.
    EXPECT_FALSE(entity.GetPlayerLevelOnAddExp(-10, 0));
    // Level 3 is the highest row; its 8 comes from column 2, while the 5 of level 2 below comes
    // from column 1.
    EXPECT_EQ(entity.GetMaxLevel()->Cost(), 8);
    EXPECT_EQ(entity.Find(2)->Axe(), 5);
    EXPECT_FALSE(entity.Find(4));
}

}  // namespace

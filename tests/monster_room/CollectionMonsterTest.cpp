// The books' monster model on fixture tables: evolution lines (the prevId1 chain back, the
// evoId1 chain forward, sorted by id; loops and missing rows end a walk), routes with their
// materials, and the skill and profile queries with their fallbacks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "domain/GlobalData.h"
#include "engine/Log.h"
#include "masterdata/MasterCsvManager.h"
#include "masterdata/MasterCsvTestLines.h"
#include "monster_room/EvolutionRows.h"
#include "monster_room/books/CollectionMonster.h"
#include "support/ScreenHarness.h"

namespace {

using namespace Qel::Domain::Collection;
using Qel::Data::Master::Csv::MasterCsvManager;
using Qel::Data::Master::Csv::testlines::File;
using Qel::Data::Master::Csv::testlines::Line;

using roomtest::Evo;
using roomtest::Route;

// Ids come back in the order the line holds them, so comparing with a literal list checks the
// sorting as well as the membership. The line is a named local, which keeps it alive through the
// loop even if the getter returns a reference into it.
std::vector<int> Members(int monsterId) {
    std::vector<int> ids;
    const CollectionMonsterEvolveBase line(monsterId);
    for (const auto& e : line.GetMonsterEvolves())
        ids.push_back(e.MonsterId());
    return ids;
}

// The tables are loaded afresh before each test, and every expected number below traces back to a
// row written here, so changing a row means rechecking the tests that read it.
class CollectionMonsterTest : public ::testing::Test {
protected:
    // A failed load is a fatal failure, and gtest then skips the test body, so no query runs on a
    // half-filled table.
    void SetUp() override {
        Qel::Domain::Core::GlobalData::Instance().Initilize();
        auto& m = MasterCsvManager::Instance();
        // F-EVO: the line 30 -> 10 -> 20 -> 40 (20 also comes from 55); 100 with routes 1 and
        // 3 (102 only a target); 110 reaching 112 only by route 2; 50 of no line; 60 and 61
        // naming each other; 70 evolving into 71, which has no row.
        ASSERT_TRUE(m.LoadMasterCsvMonsterEvolution(File({
            Evo(30, 30, 0, 0, 1, {{10}}), Evo(10, 30, 30, 0, 1, {{20}}),
            Evo(20, 30, 10, 55, 1, {{40}}), Evo(40, 30, 20, 0, 0, {}),
            Evo(100, 100, 0, 0, 1, {{101, {0, -1, 5}, {-1, 7, 7}}, {-1}, {102, {}, {3}}}),
            Evo(101, 100, 100, 0, 0, {}), Evo(102, 100, 100, 0, 0, {}),
            Evo(110, 110, 0, 0, 1, {{111}, {112}}), Evo(111, 110, 110, 0, 0, {}),
            Evo(112, 110, 110, 0, 0, {}), Evo(50, 50, 0, -1, 0, {}),
            Evo(60, 60, 61, 0, 1, {}), Evo(61, 60, 60, 0, 1, {}), Evo(70, 70, 0, 0, 1, {{71}})})));
        // Monster 1 with active skill 501 and passive 601; monster 2 with neither.
        ASSERT_TRUE(m.LoadMasterCsvMonster(File(
            {Line(27, {{0, "1"}, {3, "一"}, {5, "3"}, {8, "2"}, {10, "501"}, {11, "601"}, {20, "本文"},
                       {21, "1"}, {24, "7"}}),
             Line(27, {{0, "2"}, {3, "二"}, {8, "1"}, {21, "1"}, {24, "8"}})})));
        // Columns 17 to 26 take the ten turn counts, one per skill level. Six of them are above
        // zero, which is where the expected highest level 6 comes from. The first gives the turn
        // 10, and the sixth gives the turn 8 at the highest level.
        std::vector<std::pair<int, std::string>> active{{0, "501"}, {1, "1"}, {2, "斬"}, {3, "技"}};
        const int turns[] = {10, 9, 9, 8, 8, 8, 0, 0, 0, 0};
        for (int i = 0; i < 10; ++i) active.push_back({17 + i, std::to_string(turns[i])});
        ASSERT_TRUE(m.LoadMasterCsvMonsterSkill(File(
            {Line(35, active), Line(35, {{0, "601"}, {1, "2"}, {2, "守"}, {3, "守り"}, {4, "5"},
                                        {5, "-2.5"}, {7, "-3"}, {8, "1.5"}})})));
    }
    qeltest::ScreenHarness h;
};

// The capture has to exist before the first line is built, because the loop message is written
// while a line is being walked.
TEST_F(CollectionMonsterTest, LinesFollowOnlyTheFirstChainsSortedByIdAndEndOnLoopsAndGaps) {
    eng::LogCapture log;
    struct Case {
        int monster;
        std::vector<int> members;
        int baseId;
    };
    // The forward walk begins at the monster asked for, not at the root. Starting from 112, the
    // walk back finds 110, but 111 is not picked up although it is the first route of 110. 55
    // stays out of the first line since it is named only as a second previous form.
    for (const Case& c : std::vector<Case>{
             {20, {10, 20, 30, 40}, 30},  // a middle monster: both chains
             {30, {10, 20, 30, 40}, 30},
             {100, {100, 101}, 100},  // 102 is a route target only
             {110, {110, 111}, 110},  // 112 is reached only by route 2
             {112, {110, 112}, 110},  // as the starting monster it is a member
             {50, {50}, 50},
             {60, {60, 61}, 60},  // the prevId1 loop ends
             {70, {70}, 70},      // 71 has no row
             {80, {}, -1}}) {     // no row at all
        SCOPED_TRACE(c.monster);
        EXPECT_EQ(Members(c.monster), c.members);
        EXPECT_EQ(CollectionMonsterEvolveBase(c.monster).BaseId(), c.baseId);
    }
    // 60 and 61 are the only rows that form a loop, so that case is the one expected to write
    // this.
    EXPECT_TRUE(log.Contains("comes back to")) << log.Joined();
    // Asking for a middle monster still gives one line, and that line answers to its root 30
    // rather than to 20.
    const auto lines = CollectionMonsterEvolveFactory::CreateCollectionMonsterEvolves(20);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0].CheckBaseID(30));
}

// Monster 50 has a row and is its own base as a line, yet here it gives -1 just like 80, which has
// no row. A caller therefore can't tell the two apart by this id.
TEST_F(CollectionMonsterTest, TheBooksBaseIdIsMinusOneOutsideAnyLine) {
    for (auto [monster, base] : std::vector<std::pair<int, int>>{{20, 30}, {101, 100}, {50, -1}, {80, -1}}) {
        SCOPED_TRACE(monster);
        const CollectionMonsterClass entry(monster, CollectionMonsterClass::BaseIdOf(monster), true, 1);
        EXPECT_EQ(entry.GetBaseId(), base);
        EXPECT_EQ(entry.IsBaseID(-1), base == -1);
    }
}

// Row 100 fills routes 0 and 2 and leaves 1 and 3 without a target. The branch count is 2 because
// it counts targets, not the position of the last one.
TEST_F(CollectionMonsterTest, RoutesKeepAllFourAndListTheMaterialsOfZeroAndAbove) {
    const CollectionMonsterEvolveBase hundred(100);
    const auto& members = hundred.GetMonsterEvolves();
    ASSERT_EQ(members.size(), 2u);
    const CollectionMonsterEvolve& first = members[0];
    EXPECT_EQ(first.GetDestinations().size(), 4u);
    EXPECT_EQ(first.GetEvolveBranch(), 2);
    // A route without a target is still an object, with monster id -1. Null is returned only for
    // an index past the four, so callers need both checks.
    ASSERT_NE(first.GetDestination(1), nullptr);
    EXPECT_EQ(first.GetDestination(1)->MonsterId(), -1);
    EXPECT_EQ(first.GetDestination(2)->MonsterId(), 102);
    EXPECT_EQ(first.GetDestination(4), nullptr);
    const auto* route = first.GetDestination(0);
    std::vector<int> baits, heroes;
    for (const auto& b : route->GetNeedBaits()) baits.push_back(b.BaitId());
    for (const auto& n : route->GetNeedHeros()) heroes.push_back(n.HeroId());
    // Bait id 0 is a real entry and only the -1 is dropped. Hero 7 is listed twice because a
    // repeated id means a second material and must not be merged.
    EXPECT_EQ(baits, (std::vector<int>{0, 5}));
    EXPECT_EQ(heroes, (std::vector<int>{7, 7}));

    const CollectionMonsterEvolveBase twenties(20);
    const auto& line = twenties.GetMonsterEvolves();
    const CollectionMonsterEvolve& twenty = line[1];
    ASSERT_EQ(twenty.MonsterId(), 20);
    // Previous forms are read straight from the row, so 55 is reported although it has no row of
    // its own. An index past the two gives 0.
    EXPECT_EQ(twenty.GetPrevId(0), 10);
    EXPECT_EQ(twenty.GetPrevId(1), 55);
    EXPECT_EQ(twenty.GetPrevId(2), 0);
    const CollectionMonsterEvolve none;
    EXPECT_EQ(none.MonsterId(), 0);
    EXPECT_EQ(none.GetPrevId(0), 0);
    EXPECT_EQ(none.GetDestination(0), nullptr);
    EXPECT_EQ(none.GetEvolveBranch(), 0);
}

// Monster 1 has both skills set in its row, while monster 2 leaves both columns unset and so takes
// the fallbacks.
TEST_F(CollectionMonsterTest, SkillQueriesReadTheTablesAndFallBackWithoutASkill) {
    const CollectionMonsterClass one(1, -1, true, 0), two(2, -1, false, 0);
    EXPECT_EQ(one.GetSortNo(), 7);
    EXPECT_EQ(one.GetName(), "一");
    EXPECT_EQ(one.GetRarity(), 3);
    // Column 8 of the row holds 2, and the getter is expected to give 1.
    EXPECT_EQ(one.GetAttribute(), 1);
    EXPECT_EQ(one.GetBookText(), "本文");
    EXPECT_EQ(one.GetSkillName(), "斬");
    EXPECT_EQ(one.GetSkillText(), "技");
    EXPECT_EQ(one.GetPSkillName(), "守");
    EXPECT_EQ(one.GetMaxSkillLv(), 6);
    EXPECT_EQ(one.GetSkillTurn(), 10);
    EXPECT_EQ(one.GetSkillTurnMax(), 8);
    // The effects come from the passive skill 601: ids in columns 4 and 7, values in columns 5 and
    // 8. Index 0 therefore reads 5 and -2.5, index 1 reads -3 and 1.5, and the negative ones turn
    // into 0.
    EXPECT_EQ(one.GetSkillEffectID(0), 5);
    EXPECT_EQ(one.GetSkillEffectID(1), 0);  // a negative id reads 0
    EXPECT_EQ(one.GetSkillEffectID(3), 0);
    EXPECT_EQ(one.GetSkillEffectID(-1), 0);
    EXPECT_FLOAT_EQ(one.GetSkillEffectValue(0), 0.f);  // a negative value reads 0
    EXPECT_FLOAT_EQ(one.GetSkillEffectValue(1), 1.5f);
    EXPECT_FLOAT_EQ(one.GetSkillEffectValue(5), 0.f);

    // Without a skill the names read as a visible word, the texts are empty and the numbers are 0,
    // so a screen can print them without checking first.
    EXPECT_EQ(two.GetSkillName(), "なし");
    EXPECT_EQ(two.GetSkillText(), "");
    EXPECT_EQ(two.GetPSkillName(), "なし");
    EXPECT_EQ(two.GetPSkillText(), "");
    EXPECT_EQ(two.GetMaxSkillLv(), 0);
    EXPECT_EQ(two.GetSkillTurn(), 0);
    EXPECT_EQ(two.GetSkillTurnMax(), 0);
    EXPECT_EQ(two.GetSkillEffectID(0), 0);
    EXPECT_FLOAT_EQ(two.GetSkillEffectValue(0), 0.f);
}

}  // namespace

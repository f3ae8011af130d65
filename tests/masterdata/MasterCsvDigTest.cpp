// The dig tables: skills counted from 1, the rank of a skill, grade ranges, shortening prices
// by time left, the comment rows keyed by line, and the id-to-text comment tables.
#include <gtest/gtest.h>

#include <string>

#include "MasterCsvFixture.h"
#include "masterdata/MasterCsvDigExpectation.h"
#include "masterdata/MasterCsvDigExpectationText.h"
#include "masterdata/MasterCsvDigGrade.h"
#include "masterdata/MasterCsvDigRecipeExpectationText.h"
#include "masterdata/MasterCsvDigShorteningStone.h"
#include "masterdata/MasterCsvDigSkill.h"

namespace Qel::Data::Master::Csv {
namespace {

using test::DistinctRow;

TEST(MasterCsvDigSkill, PositionsCountFromOneAndTheRankComesByIdentity) {
    MasterCsvDigSkill t;
    // The skill text holds a backslash and the letter n as two characters in the file, and loading
    // turns them into a real line break.
    ASSERT_TRUE(t.Parse("h\n1,1,見習い,基本\\nです,c,u\n2,2,職人,b,c,u\n3,3,名人,c,c,u"));
    EXPECT_EQ(t.FindByIndex(2)->digSkillID, 2);
    EXPECT_EQ(t.FindByIndex(1)->digSkillID, 1);
    EXPECT_EQ(t.FindByIndex(3)->digSkillID, 3);
    EXPECT_EQ(t.FindByIndex(0), nullptr);
    EXPECT_EQ(t.FindByIndex(4), nullptr);
    EXPECT_EQ(t.FindByIndex(-1), nullptr);
    EXPECT_EQ(t.Find(1)->skillText, "基本\nです");
    EXPECT_EQ(t.Find(1)->skillName, "見習い");
    EXPECT_EQ(t.Find(1)->created, "c");
    EXPECT_EQ(t.Find(1)->updated, "u");

    // Ids out of line order or with gaps: the position would give another skill's rank.
    MasterCsvDigSkill shuffled;
    // Position 1 holds skill 3 with rank 30, while skill 1 has rank 10. Going through FindByIndex
    // would therefore return 30 for skill 1, so the rank has to be looked up by id.
    ASSERT_TRUE(shuffled.Parse("h\n3,30,a,a,c,u\n1,10,b,b,c,u\n5,50,c,c,c,u"));
    EXPECT_EQ(shuffled.GetDigRank(1), 10);
    EXPECT_EQ(shuffled.GetDigRank(3), 30);
    EXPECT_EQ(shuffled.GetDigRank(5), 50);
    // An unknown id gives no value at all, which a caller can tell apart from a rank of 0.
    EXPECT_EQ(shuffled.GetDigRank(2), std::nullopt);
    EXPECT_EQ(shuffled.GetDigRank(0), std::nullopt);
}

TEST(MasterCsvDigGrade, GradeRangesIncludeBothEnds) {
    MasterCsvDigGrade t;
    // Grades 30 and 31 lie on either side of the border between the two rows, so an end left out
    // of its range would leave one of them without a row.
    ASSERT_TRUE(t.Parse("h\n1,0,30,c,u\n2,31,60,c,u"));
    EXPECT_EQ(t.FindByGrade(0)->digGrade, 1);
    EXPECT_EQ(t.FindByGrade(30)->digGrade, 1);
    EXPECT_EQ(t.FindByGrade(31)->digGrade, 2);
    EXPECT_EQ(t.FindByGrade(60)->digGrade, 2);
    EXPECT_EQ(t.FindByGrade(61), nullptr);
    EXPECT_EQ(t.FindByGrade(-1), nullptr);
    EXPECT_EQ(t.Find(2)->minGrade, 31);
    EXPECT_EQ(t.Find(2)->maxGrade, 60);
    EXPECT_EQ(t.Find(2)->updated, "u");
}

// The row chosen is the shortest one that still covers the time left. 601 seconds no longer fit
// the 600 row and take 1800, and 600 still fits. Past the longest row, as with 7200, the last row
// applies.
TEST(MasterCsvDigShorteningStone, PriceRowByTimeLeft) {
    MasterCsvDigShorteningStone t;
    ASSERT_TRUE(t.Parse("h\n600,1,5,c,u\n1800,2,10,c,u\n3600,3,20,c,u"));
    struct Case {
        int restSec;
        int sec;
    };
    for (const Case c : {Case{1200, 1800}, Case{600, 600}, Case{601, 1800}, Case{0, 600},
                         Case{3600, 3600}, Case{7200, 3600}}) {
        ASSERT_NE(t.FindByRestSec(c.restSec), nullptr) << c.restSec;
        EXPECT_EQ(t.FindByRestSec(c.restSec)->sec, c.sec) << c.restSec;
    }
    // The price is that of the whole step and isn't scaled to the time left, so 1200 seconds cost
    // the same 2 gold or 10 silver as 1800.
    EXPECT_EQ(t.FindByRestSec(1200)->gold, 2);
    EXPECT_EQ(t.FindByRestSec(1200)->silver, 10);
    const auto all = t.FindAll();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[2]->sec, 3600);
    EXPECT_EQ(all[0]->created, "c");
    EXPECT_EQ(all[0]->updated, "u");

    MasterCsvDigShorteningStone empty;
    ASSERT_TRUE(empty.Parse("h"));
    EXPECT_EQ(empty.FindByRestSec(100), nullptr);  // no row to fall back on
    EXPECT_TRUE(empty.FindAll().empty());
}

TEST(MasterCsvDigExpectation, KeyedByLineAndFirstMatchWins) {
    MasterCsvDigExpectation t;
    // Ids 70 and 71 share rank 1 and grade 2, and id 9 appears twice. The first pair tests which
    // match wins, the second that a repeated id is accepted.
    ASSERT_TRUE(t.Parse("id,digRank,digGrade,textId\n70,1,2,5\n71,1,2,6\n9,2,3,0\n9,2,4,7"));
    EXPECT_EQ(t.GetDataNum(), 4);  // repeated ids are no duplicates: the line is the key
    EXPECT_EQ(t.Find(1)->id, 70);
    EXPECT_EQ(t.Find(1)->textId, 5);
    EXPECT_EQ(t.Find(4)->digGrade, 4);
    EXPECT_EQ(t.Find(0), nullptr);
    // Rows are numbered from 1 after the header, so 70 is read as a row number and not as the id
    // of the first row.
    EXPECT_EQ(t.Find(70), nullptr);
    EXPECT_EQ(t.FindByRankAndGrade(1, 2)->textId, 5);
    // A row with text id 0 is still found. Zero means no text here, not that the row is missing.
    EXPECT_EQ(t.FindByRankAndGrade(2, 3)->textId, 0);
    EXPECT_EQ(t.FindByRankAndGrade(3, 3), nullptr);
}

TEST(MasterCsvDigExpectationText, IdsMapToTextsAsWrittenAndZeroIsNone) {
    MasterCsvDigExpectationText t;
    ASSERT_TRUE(t.Parse("textId,expectationText\n0,ゼロ\n1,\"期待\\nできる\"\n2,ふつう"));
    EXPECT_EQ(t.GetDataNum(), 3);
    // The file does have a row with id 0 and it counts towards the three, but its text is never
    // returned. Callers can't tell id 0 from an unknown id, as both give an empty text.
    EXPECT_EQ(t.Find(0), "");
    // Nothing is unescaped in this table: the quotes and the backslash stay in the text, unlike
    // the skill text above.
    EXPECT_EQ(t.Find(1), "\"期待\\nできる\"");
    EXPECT_EQ(t.Find(2), "ふつう");
    EXPECT_EQ(t.Find(3), "");
    EXPECT_FALSE(t.Parse("h\n1,a\n1,b"));
    // A repeated id fails the parse and empties the table, so the three rows from the first parse
    // are gone too.
    EXPECT_EQ(t.GetDataNum(), 0);

    // The recipe texts follow the same two rules, a text by id and an empty one for 0.
    MasterCsvDigRecipeExpectationText r;
    ASSERT_TRUE(r.Parse("textId,expectationText\n4,宝箱の気配"));
    EXPECT_EQ(r.Find(4), "宝箱の気配");
    EXPECT_EQ(r.Find(0), "");
}

}  // namespace
}  // namespace Qel::Data::Master::Csv

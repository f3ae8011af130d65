// The mission tables: missions and hints without a header line, and the clear texts read
// through the quote-aware built-in reader instead of the common rules.
#include <gtest/gtest.h>

#include <string>

#include "MasterCsvFixture.h"
#include "masterdata/MasterCsvManager.h"
#include "masterdata/MasterCsvMission.h"
#include "masterdata/MasterCsvMissionText.h"
#include "masterdata/MasterCsvRecipeHint.h"

namespace Qel::Data::Master::Csv {
namespace {

using test::DistinctRow;

TEST(MasterCsvMission, FirstLineIsAMissionAndEveryColumnLands) {
    MasterCsvMission t;
    ASSERT_TRUE(t.Parse(DistinctRow(15, {{3, "%ダンジョン%の%ステージ%をクリア"}}) + "\n" +
                        DistinctRow(15, {{0, "7"}})));
    const auto* r = t.Find(100);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->missionType, 101);
    EXPECT_EQ(r->eventId, 102);
    EXPECT_EQ(r->missionText, "%ダンジョン%の%ステージ%をクリア");
    EXPECT_EQ(r->conditionId, 104);
    EXPECT_EQ(r->conditionValue1, 105);
    EXPECT_EQ(r->conditionValue2, 106);
    EXPECT_EQ(r->conditionValue3, 107);
    EXPECT_EQ(r->itemKind, 108);
    EXPECT_EQ(r->itemId, 109);
    EXPECT_EQ(r->itemNum, 110);
    EXPECT_EQ(r->effectFlag, 111);
    EXPECT_EQ(r->effectImage, "112");
    EXPECT_EQ(r->createdAt, "113");
    EXPECT_EQ(r->updatedAt, "114");
    const auto all = t.GetAll();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->missionId, 100);
    EXPECT_EQ(all[1]->missionId, 7);
    EXPECT_EQ(t.FindByIndex(1)->missionId, 7);

    EXPECT_FALSE(MasterCsvMission().Parse(""));  // one empty line is too short
    EXPECT_FALSE(MasterCsvMission().Parse(DistinctRow(15) + "\n" + DistinctRow(15)));
}

TEST(MasterCsvMissionText, ReadByTheBuiltInReaderRules) {
    MasterCsvMissionText t;
    ASSERT_TRUE(
        t.Parse("8,一枚目\\n二枚目\\n三枚目\r\n\r\n9,\"一行目\\n二行目\"\r\n10,\"a,b\",c\r\n"));
    EXPECT_EQ(t.GetDataNum(), 3);  // the empty line is skipped, not a malformed row
    EXPECT_EQ(t.Find(8)->clearText, "一枚目\\n二枚目\\n三枚目");  // three pages; the CR is gone
    EXPECT_EQ(t.Find(9)->clearText, "一行目\n二行目");            // quoted: one page of two lines
    EXPECT_EQ(t.Find(10)->clearText, "c");  // both halves of a quoted comma are dropped
    EXPECT_EQ(t.FindByIndex(2)->missionId, 10);
    EXPECT_EQ(t.FindByIndex(3), nullptr);
    EXPECT_EQ(t.GetRecords().front().missionId, 8);

    MasterCsvManager m;
    EXPECT_TRUE(m.LoadMasterCsvMissionClear(""));
    EXPECT_EQ(m.MasterCsvMissionText()->GetDataNum(), 0);
    EXPECT_FALSE(m.LoadMasterCsvMissionClear("8,a\n9"));    // a row of one cell
    EXPECT_FALSE(m.LoadMasterCsvMissionClear("8,a\n8,b"));  // a repeated mission
    EXPECT_EQ(m.MasterCsvMissionText()->GetDataNum(), 0);   // the empty table stays in force
}

TEST(MasterCsvRecipeHint, HintsOfARecipeInLineOrder) {
    MasterCsvRecipeHint t;
    ASSERT_TRUE(
        t.Parse("1,1,a\n1,2,b\n2,1,c\n7,1,\"僧侶と\\n魔法使い\"\n3,1,e\n8,1,f\n4,1,g\n5,1,h\n6,1,"
                "i\n7,2,j"));
    const auto seven = t.FindList(7);
    ASSERT_EQ(seven.size(), 2u);
    EXPECT_EQ(seven[0], t.Find(3));
    EXPECT_EQ(seven[1], t.Find(9));
    EXPECT_EQ(seven[0]->hintText, "\"僧侶と\\n魔法使い\"");  // kept; the advice window cleans it
    EXPECT_EQ(seven[1]->hintIndex, 2);
    EXPECT_EQ(t.FindList(8).size(), 1u);
    EXPECT_EQ(t.FindList(8)[0], t.Find(5));
    EXPECT_TRUE(t.FindList(99).empty());
    EXPECT_EQ(t.FindByIndex(0)->recipeId, 1);
    EXPECT_EQ(t.Find(0)->hintText, "a");
}

}  // namespace
}  // namespace Qel::Data::Master::Csv

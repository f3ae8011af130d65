// The bingo tables: cards grouped by event, rewards grouped by card, the squares' target
// counts by open kind, and the open-kind templates.
#include <gtest/gtest.h>

#include <string>

#include "MasterCsvFixture.h"
#include "masterdata/MasterCsvBingo.h"
#include "masterdata/MasterCsvBingoOpenKind.h"
#include "masterdata/MasterCsvBingoReward.h"
#include "masterdata/MasterCsvBingoSquare.h"

namespace Qel::Data::Master::Csv {
namespace {

using test::DistinctRow;

// Fills the columns the tests look at. DistinctRow gives each other column the value 100 plus its
// index, so column 2 reads "102" and a swapped column shows up at once.
std::string Card(int cardId, int eventId, int massNum = 9) {
    return DistinctRow(
        9,
        {{0, std::to_string(cardId)}, {1, std::to_string(eventId)}, {3, std::to_string(massNum)}});
}

TEST(MasterCsvBingo, CardsGroupByEventInFileOrder) {
    MasterCsvBingo t;
    // Card 11 belongs to both events, and card 12 comes before it in event 5. This separates file
    // order from id order and shows that a card id is unique only within its event.
    ASSERT_TRUE(t.Parse("h\n" + Card(12, 5) + "\n" + Card(11, 6) + "\n" + Card(11, 5, 25)));
    const Dmain::BingoCardInfo* five = t.FindCardInfo(5);
    ASSERT_NE(five, nullptr);
    EXPECT_EQ(five->GetCardNum(), 2);
    EXPECT_EQ(five->FindByIndex(0)->cardId, 12);
    EXPECT_EQ(five->FindByIndex(1)->cardId, 11);
    EXPECT_EQ(five->FindByIndex(2), nullptr);
    EXPECT_EQ(five->FindByIndex(-1), nullptr);
    // Event 5's card 11 has 25 squares and event 6's has the default 9, so a lookup by card id
    // alone could return the wrong one.
    EXPECT_EQ(t.Find(5, 11)->massNum, 25);
    EXPECT_EQ(t.FindCardInfo(6)->GetCardNum(), 1);
    EXPECT_EQ(t.Find(6, 12), nullptr);
    EXPECT_EQ(t.FindCardInfo(7), nullptr);
    EXPECT_EQ(t.GetDataNum(5), 2);
    EXPECT_EQ(t.GetDataNum(7), 0);  // an event the answer names but the table lacks

    // This row keeps DistinctRow's values outside the three given columns, which makes it fit for
    // checking where each column lands.
    const auto* r = t.Find(6, 11);
    EXPECT_EQ(r->name, "102");
    EXPECT_EQ(r->startTime, "104");
    EXPECT_EQ(r->endTime, "105");
    EXPECT_EQ(r->dataId, 106);
    EXPECT_EQ(r->createTime, "107");
    EXPECT_EQ(r->updateTime, "108");

    // The same card twice in one event fails the load; the table stays empty.
    EXPECT_FALSE(t.Parse("h\n" + Card(1, 5) + "\n" + Card(1, 5)));
    // Event 5 was found before the failed parse. Null here shows that the earlier rows are dropped
    // as well, not just the new ones.
    EXPECT_EQ(t.FindCardInfo(5), nullptr);
}

std::string Reward(int cardId, int no, const std::string& text) {
    return DistinctRow(6, {{0, std::to_string(cardId)}, {1, std::to_string(no)}, {3, text}});
}

TEST(MasterCsvBingoReward, RewardsGroupByCardAndNumber) {
    MasterCsvBingoReward t;
    // Card 1 lists reward 2 before reward 1, so finding number 2 below can't succeed by position
    // alone.
    ASSERT_TRUE(t.Parse("h\n" + Reward(1, 2, "3_101_2|5_7_1") + "\n" + Reward(1, 1, "") + "\n" +
                        Reward(2, 1, "9_3_1")));
    EXPECT_EQ(t.GetRewardNum(1), 2);
    EXPECT_EQ(t.GetRewardNum(3), 0);
    EXPECT_EQ(t.FindRewardInfo(3), nullptr);
    EXPECT_EQ(t.FindRewardInfo(2)->GetRewardNum(), 1);
    const auto* r = t.Find(1, 2);
    ASSERT_NE(r, nullptr);
    // The table keeps the reward text whole. Splitting it at the bars and underscores is left to
    // the reader of the record.
    EXPECT_EQ(r->rewardText, "3_101_2|5_7_1");
    EXPECT_EQ(r->bingoNum, 102);
    EXPECT_EQ(r->createTime, "104");
    EXPECT_EQ(r->updateTime, "105");
    EXPECT_EQ(t.Find(1, 3), nullptr);
    EXPECT_EQ(t.Find(4, 1), nullptr);
    // Card and number together form the key, so the same number under another card is allowed, as
    // in the first parse, but a repeated pair fails the load.
    EXPECT_FALSE(t.Parse("h\n" + Reward(1, 1, "") + "\n" + Reward(1, 1, "")));
}

TEST(MasterCsvBingoSquare, TargetCountByOpenKind) {
    struct Case {
        int openKind;
        const char* param1;
        const char* param2;
        int expected;
    };
    // The open kind decides where the target comes from. Kinds 0, 3, 4, 21, 29 and 30 read param2,
    // kinds 16, 18, 20, 22 and 28 read param1, and kinds 5, 10 and 15 are always 1, whatever the
    // parameters hold. In most rows the two parameters differ, so reading the wrong one shows. A
    // parameter that is empty or not a number gives 0.
    const Case cases[] = {
        {0, "9", "4", 4},  {3, "9", "5", 5},    {4, "9", "6", 6},  {5, "9", "8", 1},
        {10, "", "", 1},   {15, "9", "8", 1},   {16, "2", "8", 2}, {18, "3", "8", 3},
        {20, "4", "8", 4}, {21, "9", "7", 7},   {22, "5", "8", 5}, {28, "6", "8", 6},
        {29, "9", "2", 2}, {30, "9", "11", 11}, {3, "9", "x", 0},  {18, "", "8", 0},
    };
    std::string text = "dataId,squareNo,no,openKind,param1,param2,param3,rate,c,u";
    // Each case gets a square number of its own, counted from 1, because data id and number are 1
    // on every line and the key would repeat otherwise.
    int square = 0;
    for (const auto& c : cases) {
        text += "\n1," + std::to_string(++square) + ",1," + std::to_string(c.openKind) + "," +
                c.param1 + "," + c.param2 + ",p3,100,c,u";
    }
    MasterCsvBingoSquare t;
    ASSERT_TRUE(t.Parse(text));
    // The second loop must count again from the start to meet the same squares. Without this it
    // would ask for squares 17 and up, which don't exist and give 0.
    square = 0;
    for (const auto& c : cases) {
        EXPECT_EQ(t.GetProgressMaxValue(1, ++square, 1), c.expected)
            << "openKind " << c.openKind << " param1 " << c.param1 << " param2 " << c.param2;
    }
    EXPECT_EQ(t.GetProgressMaxValue(1, 99, 1), 0);  // a square the table lacks

    MasterCsvBingoSquare one;
    // With no columns overridden, the three key columns are 100, 101 and 102.
    ASSERT_TRUE(one.Parse("h\n" + DistinctRow(10)));
    EXPECT_EQ(MasterCsvBingoSquare::GetRecordKey(100, 101, 102), "100_101_102");
    const auto* r = one.Find(100, 101, 102);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->openKind, 103);
    EXPECT_EQ(r->param1, "104");
    EXPECT_EQ(r->param2, "105");
    EXPECT_EQ(r->param3, "106");
    EXPECT_EQ(r->rate, 107);
    EXPECT_EQ(r->createTime, "108");
    EXPECT_EQ(r->updateTime, "109");
    // The same three numbers in reverse order find nothing, so the order of the key's parts
    // matters.
    EXPECT_EQ(one.Find(102, 101, 100), nullptr);
}

TEST(MasterCsvBingoOpenKind, TemplatesAreKeptAsWritten) {
    MasterCsvBingoOpenKind t;
    ASSERT_TRUE(t.Parse(
        "openKind,panelKind,squareText,infoText\n1,2,$1$体\\n撃破,#HERO_NAME#を$2$回|倒す"));
    const auto* r = t.Find(1);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->panelKind, 2);
    EXPECT_EQ(r->squareText, "$1$体\\n撃破");  // the text utility turns "\n" into a break
    EXPECT_EQ(r->infoText, "#HERO_NAME#を$2$回|倒す");
    // Positions count from 0 in this table, and both lookups return the same record, not a copy.
    EXPECT_EQ(t.FindByIndex(0), r);
}

}  // namespace
}  // namespace Qel::Data::Master::Csv

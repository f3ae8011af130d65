// The completion price row by the time a dig has left, fractions of a second included.
#include <gtest/gtest.h>

#include <memory>

#include "dig/DigShorteningStoneList.h"
#include "masterdata/MasterCsvDigShorteningStone.h"

namespace {

using Qel::Data::Master::Csv::MasterCsvDigShorteningStone;
using Qel::Domain::Dig::DigShorteningStoneList;

TEST(DigShorteningStoneList, FindBySecondsTakesTheFirstRowCoveringTheTimeLeft) {
    auto table = std::make_shared<MasterCsvDigShorteningStone>();
    // The first line is taken as the header. Each row after it holds seconds, gold, silver, then
    // the created and updated texts.
    ASSERT_TRUE(table->Parse("h\n600,1,5,c0,u0\n3600,3,20,c1,u1\n86400,12,150,c2,u2"));
    const DigShorteningStoneList list(table);
    // A row covers times up to and including its own seconds: 3600 stays on the 3600 row while
    // 3600.2 moves to 86400, so the fraction must survive until the comparison. Beyond the last
    // row the last one is given, and zero or a negative time gets the first.
    const struct {
        double seconds;
        int sec;
    } cases[] = {
        {3599, 3600},      {3600, 3600},    {3600.2, 86400}, {2 * 86400, 86400},
        {0, 600},          {-5, 600},       {600, 600},      {600.5, 3600},
    };
    for (const auto& c : cases) {
        const auto stone = list.FindBySeconds(c.seconds);
        ASSERT_TRUE(stone) << c.seconds;
        EXPECT_EQ(stone->Seconds(), c.sec) << c.seconds;
    }
    const auto middle = list.FindBySeconds(1000);
    EXPECT_EQ(middle->Gold(), 3);
    EXPECT_EQ(middle->Silver(), 20);
    EXPECT_EQ(middle->Created(), "c1");
    EXPECT_EQ(middle->Updated(), "u1");
    // Without a table the lookup gives an empty result.
    EXPECT_FALSE(DigShorteningStoneList(nullptr).FindBySeconds(10));
}

}  // namespace

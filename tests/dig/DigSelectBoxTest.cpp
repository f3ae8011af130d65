// The selection box's decisions: reuse of an unchanged box, the cell grid for a box under
// and over its capacity, the heroes-first order, the sort steps, the visible band and the
// hold that opens the status sheet.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dig/DigSelectBox.h"

namespace qeltest {
namespace {

using Qel::DigSelectBox;
using Entry = Qel::Domain::Box::BoxEntryModel;
using Look = DigSelectBox::CellLook;

Entry Make(const std::string& seq, const std::string& kind = "1", const std::string& fav = "0") {
    auto e = std::make_shared<Qel::Domain::Box::BoxEntry>();
    e->boxseq = seq;
    e->boxkind = kind;
    e->favoriteflg = fav;
    return Entry(e);
}

TEST(DigSelectBox, AnUnchangedBoxIsReusedAndOneFavouriteChangeRebuildsIt) {
    const std::vector<Entry> box = {Make("3"), Make("10", "2"), Make("x", "3")};
    const auto before = DigSelectBox::Snapshot::Of(box, 30);
    EXPECT_EQ(before.highestSeq, 10);
    EXPECT_EQ(DigSelectBox::Snapshot::Of({Make("3"), Make("10", "2"), Make("x", "3")}, 30), before);
    EXPECT_NE(
        DigSelectBox::Snapshot::Of({Make("3", "1", "1"), Make("10", "2"), Make("x", "3")}, 30),
        before);
    EXPECT_NE(DigSelectBox::Snapshot::Of(box, 35), before);
    EXPECT_NE(DigSelectBox::Snapshot::Of({Make("3"), Make("10", "2"), Make("y", "3")}, 30), before);
    EXPECT_NE(DigSelectBox::Snapshot{}, before);  // the first opening always builds
}

TEST(DigSelectBox, CellsCoverTheCapacityOrTheOverFullBoxInWholeRows) {
    // 23 entries, capacity 30: 30 cells, 7 in the disabled colour, all active.
    EXPECT_EQ(DigSelectBox::CellCount(0, 23, 30), 30);
    int disabled = 0;
    for (int i = 0; i < 30; ++i) disabled += DigSelectBox::LookOf(i, 23, 30) == Look::Disabled;
    EXPECT_EQ(disabled, 7);
    EXPECT_TRUE(DigSelectBox::IsCellActive(29, 30));
    // Capacity 20, over-full with 23: 25 cells, inactive from 20 on, two hidden.
    EXPECT_EQ(DigSelectBox::CellCount(0, 23, 20), 25);
    EXPECT_TRUE(DigSelectBox::IsCellActive(19, 20));
    EXPECT_FALSE(DigSelectBox::IsCellActive(20, 20));
    EXPECT_EQ(DigSelectBox::LookOf(22, 23, 20), Look::Entry);
    EXPECT_EQ(DigSelectBox::LookOf(23, 23, 20), Look::Hidden);
    // A capacity off the row trims the last row; a smaller box keeps an over-full one's rows.
    EXPECT_EQ(DigSelectBox::CellCount(0, 10, 22), 22);
    EXPECT_EQ(DigSelectBox::CellCount(25, 10, 20), 20);
    EXPECT_EQ(DigSelectBox::CellCount(25, 21, 20), 25);
}

TEST(DigSelectBox, HeroesComeFirstThenMonstersThenItems) {
    const std::vector<Entry> box = {Make("1", "3"), Make("2", "2"), Make("3", "1"),
                                    Make("4", "3"), Make("5", "1"), Make("6", "2")};
    EXPECT_EQ(DigSelectBox::HeroesFirstOrder(box), (std::vector<int>{2, 4, 1, 5, 0, 3}));
}

TEST(DigSelectBox, OnlyRowsInTheBandAreActive) {
    EXPECT_TRUE(DigSelectBox::IsRowActive(0.f, 180.f, -900.f));
    EXPECT_TRUE(DigSelectBox::IsRowActive(180.f, 180.f, -900.f));
    EXPECT_FALSE(DigSelectBox::IsRowActive(181.f, 180.f, -900.f));
    EXPECT_FALSE(DigSelectBox::IsRowActive(-901.f, 180.f, -900.f));
}

TEST(DigSelectBox, AHoldPastHalfASecondOpensOnceAndAReleaseOrDragCancels) {
    constexpr float kFrame = 0.125f;
    DigSelectBox::Hold hold;
    hold.OnPress(kFrame);
    for (int i = 0; i < 2; ++i) EXPECT_FALSE(hold.Step(kFrame));  // 0.375 s
    hold.OnRelease();                                             // a release or a drag start
    EXPECT_FALSE(hold.Step(kFrame));
    hold.OnPress(kFrame);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(hold.Step(kFrame));  // 0.5 s exactly
    EXPECT_TRUE(hold.Step(kFrame));
    EXPECT_FALSE(hold.IsPressed());
    EXPECT_FALSE(hold.Step(kFrame));
}

}  // namespace
}  // namespace qeltest

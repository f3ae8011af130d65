// The hero sheet tables: a type found by the name hero records carry, and animations
// selected by number (the stop picture has no value).
#include <gtest/gtest.h>

#include <string>

#include "MasterCsvTestLines.h"
#include "masterdata/MasterCsvHeroImage.h"
#include "masterdata/MasterCsvHeroType.h"
#include "masterdata/MasterCsvManager.h"

namespace Qel::Data::Master::Csv {
namespace {

using testlines::File;
using testlines::Line;

// The line has 140 fields, the full width of the type table, because a shorter one would fail the
// whole load. Only the id and the name matter to the lookup.
std::string Type(int id, const std::string& name) {
    return Line(140, {{0, std::to_string(id)}, {1, name}});
}

// The name is not a key: ids 3 and 7 share "Wizard" and the load still succeeds. The lookup has to
// settle on one of them, and the line that comes first in the file wins.
TEST(MasterCsvHeroType, FindByTypeIsExactAndTakesTheEarlierLine) {
    MasterCsvManager m;
    ASSERT_TRUE(
        m.LoadMasterCsvHeroType(File({Type(3, "Wizard"), Type(1, "Warrior"), Type(7, "Wizard")})));
    auto t = m.MasterCsvHeroType();
    ASSERT_NE(t->FindByType("Wizard"), nullptr);
    EXPECT_EQ(t->FindByType("Wizard")->heroTypeID, 3);
    EXPECT_EQ(t->FindByType("Warrior"), t->Find(1));
    // The match is case-sensitive, so a hero record must spell its type exactly as this table
    // does.
    EXPECT_EQ(t->FindByType("wizard"), nullptr);
    EXPECT_EQ(t->FindByType(""), nullptr);
}

// Image columns start at 2, so wait takes 2 to 6 for its info and 7 to 10 for its value.
TEST(MasterCsvHeroType, AnimationsByNumber) {
    // Wait at columns 2..10 of the image file; the stop picture at 119..123, directly
    // followed by the downward effect's value at 124.
    MasterCsvManager m;
    ASSERT_TRUE(m.LoadMasterCsvHeroImage(File({Line(138, {{0, "5"},
                                                          {1, "none"},
                                                          {2, "1"},
                                                          {5, "128"},
                                                          {6, "128"},
                                                          {7, "8"},
                                                          {8, "4"},
                                                          {9, "2"},
                                                          {10, "3"},
                                                          {119, "2"},
                                                          {124, "6"}})})));
    const auto* r = m.MasterCsvHeroImage()->Find(5);
    ASSERT_NE(r, nullptr);
    const auto* wait = r->GetAnimationInfo(HeroAnimationWait);
    ASSERT_NE(wait, nullptr);
    EXPECT_EQ(wait->Get(HeroAnimationInfoNum), 1);
    EXPECT_EQ(wait->Get(HeroAnimationInfoX), 0);
    EXPECT_EQ(wait->Get(HeroAnimationInfoWidth), 128);
    EXPECT_EQ(wait->Get(HeroAnimationInfoHeight), 128);
    // The info has five numbers, at indexes 0 to 4. An index outside them reads as 0 instead of
    // failing, and the value side does the same for -1 below.
    EXPECT_EQ(wait->Get(5), 0);
    const auto* waitValue = r->GetAnimationValue(HeroAnimationWait);
    EXPECT_EQ(waitValue->Get(HeroAnimationNumTotal), 8);
    EXPECT_EQ(waitValue->Get(HeroAnimationNumHorizon), 4);
    EXPECT_EQ(waitValue->Get(HeroAnimationNumVertical), 2);
    EXPECT_EQ(waitValue->Get(HeroAnimationNumFrame), 3);
    EXPECT_EQ(waitValue->Get(-1), 0);

    // Comparing addresses proves that the result points into the record itself, so it must not be
    // used after the table is gone.
    EXPECT_EQ(r->GetAnimationInfo(HeroAnimationStop), &r->stopInfo);
    EXPECT_EQ(r->stopInfo.no, 2);
    EXPECT_EQ(r->GetAnimationValue(HeroAnimationStop), nullptr);
    EXPECT_EQ(r->GetAnimationValue(HeroAnimationWake), &r->wakeValue);
    EXPECT_EQ(r->GetAnimationInfo(HeroAnimationMax), nullptr);
    EXPECT_EQ(r->GetAnimationInfo(-1), nullptr);
    // Column 124 must land here. If the stop picture were given a value of its own, this 6 would
    // be taken by it and every later column would shift.
    EXPECT_EQ(r->attackEffDownValue.totalNum, 6);
    EXPECT_EQ(r->effFileName, "none");
}

// A requires expression turns a missing member into false instead of a compile error, which lets
// the absence of a method be tested.
template <class T>
concept Countable = requires(const T& t) {
    t.GetDataNum();
};
template <class T>
concept Walkable = requires(const T& t) {
    t.GetRecords();
};
// Checked at compile time: giving either table a record count or a record list stops this file
// from building.
static_assert(!Countable<MasterCsvHeroType> && !Walkable<MasterCsvHeroType>);
static_assert(!Countable<MasterCsvHeroImage> && !Walkable<MasterCsvHeroImage>);

}  // namespace
}  // namespace Qel::Data::Master::Csv

// The text identifiers, the shipped language table and the text table over it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/CSVReader.h"
#include "core/TextID.h"
#include "core/assets/PuzzleTextResource.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "support/EngineHarness.h"
#include "support/TempContent.h"

namespace Qel {
namespace {

// Identifier values double as row numbers of the language table, so a change to the enumeration
// that moves one of these pinned values stops the build here.
static_assert(static_cast<int>(TextID::EVENT_REWARD_DESCRIPTION) == 1444);
// The count is one past the highest identifier: values run from 0 to 1448, so
// EVENT_REWARD_DESCRIPTION at 1444 is not the last one.
static_assert(kTextIdCount == 1449);
static_assert(static_cast<int>(TextID::ID_MAOU_TUTORIAL_3a) == 0);
static_assert(static_cast<int>(TextID::ID_MAOU_TUTORIAL_6o) == 107);
static_assert(static_cast<int>(TextID::ID_MONSTERNAME_220) == 724);
static_assert(static_cast<int>(TextID::ID_MENU_MAOUROOM_TOP_02) == 928);
static_assert(static_cast<int>(TextID::ID_SHOP_DIALOG_EFFECT_TIME_DAY) == 1084);
static_assert(static_cast<int>(TextID::ID_SHOP_DIALOG_EFFECT_TIME_HOUR) == 1114);
static_assert(static_cast<int>(TextID::DUMMY_ID_30) == 1184);
static_assert(static_cast<int>(TextID::TUTORIAL_ID_78) == 1403);
static_assert(static_cast<int>(TextID::EVENT_REWARD_DESCRIPTION) == 1444);

// The shipped table holds one row per identifier, in value order, with its name in the
// system column, so table and enumeration cannot drift apart unnoticed.
TEST(LanguageTable, OneRowPerIdentifierInOrder) {
    CSVReader table;
    ASSERT_TRUE(table.Read(PuzzleTextResource::kTablePath, false));
    // This is an ASSERT because the loop uses the identifier as a row index, and a shorter table
    // would be indexed past its end.
    ASSERT_EQ(table.GetNumRow(), kTextIdCount);
    for (int id = 0; id < kTextIdCount; ++id) {
        // The column count is checked before any cell of the row is read by index.
        ASSERT_EQ(table.GetNumColumn(id), 7) << "row " << id;
        ASSERT_EQ(table.GetByIndexI(id, PuzzleTextResource::col_id), id);
        ASSERT_FALSE(table.GetByIndexS(id, PuzzleTextResource::col_jp).empty()) << "row " << id;
    }
    EXPECT_EQ(table.GetByIndexS(0, 1), "ID_MAOU_TUTORIAL_3a");
    EXPECT_EQ(table.GetByIndexS(351, 1), "ID_WORLDMAP_COMPULSORY_LABOR");
    EXPECT_EQ(table.GetByIndexS(1114, 1), "ID_SHOP_DIALOG_EFFECT_TIME_HOUR");
    EXPECT_EQ(table.GetByIndexS(1444, 1), "EVENT_REWARD_DESCRIPTION");
}

class PuzzleTextResourceTest : public testing::Test {
protected:
    // A fatal failure in SetUp makes gtest skip the test body, so the tests below can count on a
    // table that has been read.
    void SetUp() override { ASSERT_TRUE(text.Read()); }
    PuzzleTextResource text;
};

TEST_F(PuzzleTextResourceTest, ReadTwiceKeepsTheTable) {
    // This is a copy, not a reference, so it does not depend on storage that the second Read may
    // refill.
    const std::string first = text.Get(TextID::ID_COMMON_YES);
    ASSERT_TRUE(text.Read());
    EXPECT_EQ(text.Get(TextID::ID_COMMON_YES), first);
    EXPECT_EQ(text.Get(TextID::ID_COMMON_YES), "はい");
    // Valid identifiers end at kTextIdCount - 1, so this is the first one past the end; like a
    // negative one, it yields an empty string.
    EXPECT_EQ(text.Get(kTextIdCount), "");
    EXPECT_EQ(text.Get(-1), "");
}

TEST_F(PuzzleTextResourceTest, EffectTimeTextAtItsBoundaries) {
    struct Case {
        int minutes;
        std::string text;
    };
    // The largest unit that fits is used and rounded down: 1439 / 60 gives 23 hours, 1440 / 1440
    // gives 1 day, 10079 / 1440 gives 6 days and 30240 / 10080 gives 3 weeks. Zero and negative
    // times give no text, while 1 to 59 minutes fall in the hour range and show 0 hours.
    const Case cases[] = {{0, ""},        {-5, ""},         {59, "0時間"},
                          {60, "1時間"},  {1439, "23時間"}, {1440, "1日"},
                          {10079, "6日"}, {10080, "1週間"}, {30240, "3週間"}};
    for (const auto& c : cases) EXPECT_EQ(text.GetEffectTimeText(c.minutes), c.text) << c.minutes;
}

TEST_F(PuzzleTextResourceTest, RandomPickNeedsAnIdBetween) {
    // The pick is random, so it is drawn repeatedly; both ends are excluded, which leaves 11 and
    // 12 for the pair 10 and 13.
    for (int i = 0; i < 20; ++i) {
        const std::string& t = text.Get(10, 13);
        EXPECT_TRUE(t == text.Get(11) || t == text.Get(12)) << t;
    }
    // No identifier lies strictly between 10 and 11, nor between 10 and 10, so the result is
    // empty.
    EXPECT_EQ(text.Get(10, 11), "");
    EXPECT_EQ(text.Get(10, 10), "");
}

// One tagged text table per process: a copy that a reloaded scene brings destroys itself.
TEST(PuzzleTextResourceInstance, FirstTaggedCopyWinsAndOutlivesScenes) {
    qeltest::EngineHarness harness;
    PuzzleTextResource* first = nullptr;
    ASSERT_TRUE(harness.BuildScene([&] {
        auto* object = eng::GameObject::Create("PuzzleTextResource");
        // The tag goes on before the component is added, so it is already there when the component
        // first runs.
        object->SetTag(std::string(PuzzleTextResource::kTag));
        first = object->AddComponent<PuzzleTextResource>();
    }));
    EXPECT_EQ(PuzzleTextResource::Instance(), first);
    ASSERT_TRUE(harness.BuildScene(
        [&] {
            auto* object = eng::GameObject::Create("PuzzleTextResource");
            object->SetTag(std::string(PuzzleTextResource::kTag));
            object->AddComponent<PuzzleTextResource>();
        },
        "NextScene"));
    // The step lets the second copy's destruction take effect before the tagged objects are
    // counted.
    harness.Step(1);
    EXPECT_EQ(eng::GameObject::CountWithTag(PuzzleTextResource::kTag), 1);
    EXPECT_EQ(PuzzleTextResource::Instance(), first);
}

// Placeholders, on a small table of the test's own.
TEST(PuzzleTextResourceGetText, FillsPlaceholders) {
    PuzzleTextResource text;
    {
        // The temporary content ends with this block, so the GetText calls below work from the
        // rows that Read has kept.
        qeltest::TempContent content;
        content.Write("data/CSV/Korvid_LanguageTable.csv",
                      "0,A,[NUM]/[NUM01],,,,\n1,B,[NUM] [NUM] [NUM02],,,,\n2,C,plain,,,,\n");
        ASSERT_TRUE(text.Read());
    }
    // The casts address rows 0 to 2 of the small table; the names those values have in the
    // enumeration do not matter here.
    const auto t0 = static_cast<TextID>(0), t1 = static_cast<TextID>(1),
               t2 = static_cast<TextID>(2);
    EXPECT_EQ(text.GetText(t0, "3", "5", ""), "3/5");
    // An empty value leaves its placeholder standing in the text instead of removing it.
    EXPECT_EQ(text.GetText(t0, "3", "", ""), "3/[NUM01]");
    // One value fills each occurrence of its placeholder, so x appears twice, and the empty second
    // value has no [NUM01] here to act on.
    EXPECT_EQ(text.GetText(t1, "x", "", "z"), "x x z");
    EXPECT_EQ(text.GetText(t2, "1", "2", "3"), "plain");
}

}  // namespace
}  // namespace Qel

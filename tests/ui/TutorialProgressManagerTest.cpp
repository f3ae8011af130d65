/*
 * Checks how lesson steps are read from table text, delivered in order and saved as a number for
 * resuming. Initialize picks the rows of one state and starts at step 1; a scene then repeats the
 * same round of asking whether data exists, taking the operations and moving the counter on.
 * Saving combines a state with the steps already delivered. Most tests use a small table with
 * deliberate defects, and the last one reads the built-in table.
 */
#include <gtest/gtest.h>

#include "core/savedata/LocalStorage.h"
#include "core/savedata/LocalStorageKeys.h"
#include "engine/Log.h"
#include "platform/PreferenceStore.h"
#include "support/EngineHarness.h"
#include "ui/TutorialManager.h"
#include "ui/TutorialProgressManager.h"

namespace qeltest {
namespace {

using Qel::MainTutorialState;
using Qel::TutorialOperationType;
using Qel::TutorialProgressData;
using Qel::TutorialProgressManager;
using Op = TutorialOperationType;

// Entries in a cell are separated by a bar, and within an entry the operation number and its
// parameters by underscores. States 7 and 8 hold one bad row each, a parameter that is no number
// and a wait that is none.
constexpr const char* kTable =
    "state,progress,operationParam,nextProgressWait\n"
    "3,1,6_1500,100\n"
    "3,2,2_3_4_1||10_65_0|,200\n"
    "3,3,,300\n"
    "5,1,125_1,0\n"
    "5,2,133,0\n"
    "5,3,1_1,0\n"
    "7,1,1_x,0\n"
    "7,2,1_1,0\n"
    "8,1,1_1,abc\n";

class TutorialProgressTest : public ::testing::Test {
protected:
    void SetUp() override {
        Qel::LocalStorage::SetStore(platform::PreferenceStore::OpenInMemory());
        // The id becomes part of the key under which progress is stored, so it is fixed here and
        // cleared again in TearDown because it is global.
        Qel::LocalStorageKeys::SetPlayerIdSource([] { return std::string("P77"); });
        pm.SetTableTextForTests(kTable);
    }
    void TearDown() override { Qel::LocalStorageKeys::SetPlayerIdSource(nullptr); }

    // One request of a scene: the step's operations, then the counter moves on.
    std::optional<TutorialProgressManager::Operations> Next() {
        // Checked first because a finished lesson yields no operations. An empty list is something
        // else: a step that exists and has nothing to do.
        if (!pm.IsExistData()) return std::nullopt;
        auto ops = pm.GetProgressDatas();
        pm.NextProgress();
        return ops;
    }

    // Declared before the manager, so the engine is up before it is built and is taken down after
    // it.
    EngineHarness h;
    TutorialProgressManager pm;
};

TEST(TutorialProgressData, EntryParsing) {
    auto op = TutorialProgressData::Parse("6_1500");
    ASSERT_TRUE(op);
    EXPECT_EQ(op->OperationType, Op::WaitTime);
    EXPECT_EQ(op->Params, (std::vector<int32_t>{1500}));
    // Doubled and trailing underscores add no parameters, so this reads the same as 2_3_4_1.
    op = TutorialProgressData::Parse("2__3_4_1_");
    ASSERT_TRUE(op);
    EXPECT_EQ(op->OperationType, Op::BlockTouch);
    EXPECT_EQ(op->Params, (std::vector<int32_t>{3, 4, 1}));
    // A bare number is valid and has no parameters, while a part that is not a whole number
    // rejects the entire entry.
    EXPECT_TRUE(TutorialProgressData::Parse("133")->Params.empty());
    EXPECT_FALSE(TutorialProgressData::Parse("1_x"));
    EXPECT_FALSE(TutorialProgressData::Parse("1.5"));
}

TEST_F(TutorialProgressTest, DeliversStepsInOrderAndEndsWithTheLast) {
    pm.Initialize(MainTutorialState::Puzzle01);
    auto s1 = Next();
    ASSERT_TRUE(s1);
    ASSERT_EQ(s1->size(), 1u);
    EXPECT_EQ((*s1)[0].OperationType, Op::WaitTime);
    // Read after the counter has moved on, so the wait has to belong to the step just delivered
    // and not to the next one.
    EXPECT_FLOAT_EQ(pm.GetProgressWait(), 100.f);

    auto s2 = Next();
    ASSERT_TRUE(s2);  // empty entries dropped
    // The cell 2_3_4_1||10_65_0| splits into four parts, two of them empty, which leaves two
    // operations.
    ASSERT_EQ(s2->size(), 2u);
    EXPECT_EQ((*s2)[1].OperationType, Op::MaouAdvice);
    EXPECT_EQ((*s2)[1].Params, (std::vector<int32_t>{65, 0}));
    EXPECT_FLOAT_EQ(pm.GetProgressWait(), 200.f);

    auto s3 = Next();
    ASSERT_TRUE(s3);
    // Step 3 has an empty cell and still counts as a step, because its wait of 300 must be kept.
    EXPECT_TRUE(s3->empty());
    EXPECT_FLOAT_EQ(pm.GetProgressWait(), 300.f);
    EXPECT_FALSE(pm.IsExistData());  // exhausted as the last step is delivered
    EXPECT_FALSE(pm.GetProgressDatas());

    pm.Initialize(MainTutorialState::Puzzle01);  // starts over
    EXPECT_TRUE(pm.IsExistData());
    EXPECT_EQ(pm.Progress(), 1);
}

TEST_F(TutorialProgressTest, ResumeValuesAndTheirStorage) {
    struct Case {
        MainTutorialState state;
        int deliveredSteps;
        int add;
        int value;
    };
    const Case cases[] = {
        {MainTutorialState::Evolve, 4, 1, 9005},
        {MainTutorialState::None, 1, 0, 1001},
        {MainTutorialState::Puzzle02, 2, 0, 6002},
    };
    for (const Case& c : cases) {
        pm.Initialize(MainTutorialState::Puzzle02);
        // The counter names the next step, so it stands one past the number delivered.
        pm.SetProgress(c.deliveredSteps + 1);  // as after delivering that step
        pm.SaveTutorialProgress(c.state, c.add);
        const int stored = TutorialProgressManager::LoadTutorialProgress();
        // The stored value is (state + 1) * 1000 + delivered steps + add. For Puzzle02, state 5,
        // with 2 delivered and 0 added, that is 6002.
        EXPECT_EQ(stored, c.value);
        EXPECT_EQ(pm.Progress(), c.deliveredSteps + 1) << "the counter is left alone";
    }
    // Splitting gives back the state part as stored, one above the state's own value: 9005 becomes
    // 9 and 5.
    EXPECT_EQ(TutorialProgressManager::GetSavedTutorialState(9005), 9);
    EXPECT_EQ(TutorialProgressManager::GetSavedTutorialProgress(9005), 5);
    // The last case is what remains, since each save overwrites the one before under the same
    // player's key.
    EXPECT_EQ(Qel::LocalStorage::GetPlayerPrefsInt("mineTutorialProgress_P77"), 6002);
}

TEST_F(TutorialProgressTest, NothingSavedResumesNothing) {
    const int v = TutorialProgressManager::LoadTutorialProgress();
    // Zero stands for nothing saved. It cannot be mistaken for a real save, because even state 0
    // is stored as 1000 or more.
    EXPECT_EQ(v, 0);
    EXPECT_EQ(TutorialProgressManager::GetSavedTutorialState(v), 0);
    EXPECT_EQ(TutorialProgressManager::GetSavedTutorialProgress(v), 0);
}

TEST_F(TutorialProgressTest, StepAfterASavePointIsDeliveredOnce) {
    pm.Initialize(MainTutorialState::Puzzle02);
    auto s1 = Next();
    ASSERT_TRUE(s1);
    ASSERT_EQ((*s1)[0].OperationType, Op::SaveProgress);
    pm.SaveTutorialProgress(MainTutorialState::Puzzle01, (*s1)[0].Params[0]);
    // Puzzle01 is state 3, giving 4000. One step has been delivered and the save operation's
    // parameter adds 1, so the resume point lies past the save step itself.
    EXPECT_EQ(TutorialProgressManager::LoadTutorialProgress(), 4002);

    std::vector<Op> seen;
    // Drains the rest of the lesson; the loop ends when Next finds no more data.
    while (auto ops = Next())
        for (const auto& op : *ops) seen.push_back(op.OperationType);
    // A second NextMainMenuProgress would advance the main state twice.
    EXPECT_EQ(seen, (std::vector<Op>{Op::NextMainMenuProgress, Op::AllBlock}));
}

TEST_F(TutorialProgressTest, MalformedRowsAreSkippedAtLoad) {
    // The capture has to exist before Initialize, which is where the table is read and the
    // messages appear.
    eng::LogCapture log;
    pm.Initialize(MainTutorialState::Puzzle03);  // state 7: its step 1 is malformed
    // Both bad rows are reported although only state 7 is asked for, so the whole table is read at
    // once.
    EXPECT_EQ(log.Count("malformed number"), 2);
    // Step 2 of state 7 is well formed, but delivery begins at step 1, which was skipped. The
    // lesson therefore has no data and does not jump ahead.
    EXPECT_FALSE(pm.GetProgressDatas());
    EXPECT_FALSE(pm.IsExistData());
}

TEST(TutorialProgressTable, BuiltInTableReadsWhole) {
    EngineHarness h;
    eng::LogCapture log;
    Qel::TutorialProgressManagementResource table;
    ASSERT_TRUE(table.Read());
    EXPECT_FALSE(log.Contains("malformed")) << log.Joined();
    EXPECT_GT(table.StepCount(), 0u);
    // Every state with a lesson starts at step 1.
    for (int state = 1; state <= 18; ++state)
        EXPECT_NE(table.Get(state, 1), nullptr) << "state " << state;
    // The last lesson ends the main tutorial.
    bool ends = false;
    // Walks the steps until the first missing number, so a gap in the numbering would hide any
    // step after it.
    for (int step = 1; const auto* s = table.Get(18, step); ++step)
        for (const auto& op : s->operations) ends |= op.OperationType == Op::TutorialAllEnd;
    EXPECT_TRUE(ends);
}

}  // namespace
}  // namespace qeltest

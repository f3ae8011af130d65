// The battle's debug option list in a debug build: its rows and records as the battle makes
// them, what the pause's reset shows and keeps, the typed clear score, the queries past the
// end, the pause's debug button kept hidden, and a battle that plays the same without it.
#include <gtest/gtest.h>

#ifdef QEL_DEBUG_TOOLS

#include <optional>
#include <string>
#include <vector>

#include "battle/controller/BattleDebugMenu.h"
#include "battle/result/EndlessResult.h"
#include "core/libdef.h"
#include "debug/BattleDebugTools.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "puzzle/board/BoardDigest.h"
#include "puzzle/scene/PuzzleSerializeFieldManager.h"
#include "support/battle/BattleHarness.h"
#include "support/battle/TapeBuilder.h"
#include "title_home/home/OptionItem.h"
#include "ui/MenuButton.h"

namespace Qel::Debug {
namespace {

using qeltest::BattleHarness;
using List = DebugMenuManager;

// Gives null both when the battle has no list and when its manager is of another type, so the
// tests assert on the result before using it.
List* TheList(BattleHarness& h) {
    return dynamic_cast<List*>(h.Task()->Registry()->GetDebugMenuManager());
}

// Steps row type's choice to index as a tap on its button would, then one frame of the list.
void Choose(List& list, int type, int index) {
    // This changes the row alone. The record follows in Process, which is why the two calls belong
    // together.
    list.Row(type)->UpdateLabelIndex(index);
    // A fatal failure here leaves only this helper, and the calling test goes on to its own
    // checks.
    ASSERT_TRUE(list.Process(16.f));
}

TEST(BattleDebugList, TheBattleMakesElevenRowsShowingTheirFirstChoiceWithEmptyRecords) {
    BattleHarness h;
    ASSERT_TRUE(h.LoadPuzzle());
    List* list = TheList(h);
    ASSERT_NE(list, nullptr);
    const std::vector<std::string> names{"HeroDeath",     "HeroStatus",     "SkillCountMax",
                                         "TimeUp",        "BlockBreak",     "ClearRank",
                                         "ClearScore",    "SpecialBlock",   "DebugLogEffect",
                                         "DebugLogMonster", "DebugLogDamage"};
    // The names stand in the order of the row numbers. The size is asserted first because the loop
    // uses one index for names, rows and records.
    ASSERT_EQ(list->Records().size(), names.size());
    for (int i = 0; i < List::Max; ++i) {
        SCOPED_TRACE(names[i]);
        OptionItem* row = list->Row(i);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->Owner().Name(), names[i]);
        // Rows are 192 apart going down from 386: row 1 is at 194 and row 10, the last, at 386 -
        // 1920 = -1534.
        EXPECT_EQ(row->Owner().LocalPosition().y, 386.f - 192.f * i);
        EXPECT_EQ(row->GetItemIndex(), 0);
        EXPECT_EQ(row->ButtonText(), row->Labels().front());
        EXPECT_EQ(row->Button()->DefaultColor(), (Color32{60, 60, 60, 255}));
        // The starting record: switch off, no value (-1), first choice (0).
        EXPECT_EQ(list->Records()[i], (List::MenuData{false, -1, 0}));
    }
    EXPECT_EQ(list->Row(List::ClearScore)->ButtonText(), "0");
    EXPECT_EQ(list->Row(List::Max - 1)->Owner().LocalPosition().y, -1534.f);
    // No Process follows, so the button's colour comes from the row itself and not from the
    // record.
    list->Row(List::TimeUp)->UpdateLabelIndex(1);
    EXPECT_EQ(list->Row(List::TimeUp)->Button()->DefaultColor(), (Color32{20, 100, 110, 255}));

    // The list, its panel's labels and buttons all stay hidden in play.
    EXPECT_FALSE(h.Task()->Registry()->DebugMenuHolder()->ActiveSelf());
    for (const char* name : {"HpLabel", "HeroLabel", "DeadButton", "FeverButton"})
        EXPECT_FALSE(h.IsActive(std::string("UI Root/Camera/Panel/DebugPanel/") + name)) << name;
}

TEST(BattleDebugList, ResetShowsAndRecordsEachRowAsItsKindSays) {
    BattleHarness h;
    ASSERT_TRUE(h.LoadPuzzle());
    List* list = TheList(h);
    ASSERT_NE(list, nullptr);
    // One row's choice with its record and its button text before and after the reset.
    struct Case {
        int type;
        int chosen;
        List::MenuData recorded;  // after the choice
        std::string shownAfterReset;
        List::MenuData afterReset;
    };
    // Two kinds of row. HeroStatus and ClearRank carry their choice as a value, so choice 3 gives
    // {false, 3, 3}, and the reset leaves it alone. The others are switches whose value stays -1.
    // Of these, TimeUp and HeroDeath fall back to off at the reset, while SpecialBlock and the log
    // switches that were turned on stay on.
    const Case cases[] = {
        {List::HeroStatus, 3, {false, 3, 3}, "毒", {false, 3, 3}},
        {List::ClearRank, 6, {false, 6, 6}, "SS", {false, 6, 6}},
        {List::TimeUp, 1, {true, -1, 1}, "off", {false, -1, 1}},
        {List::HeroDeath, 1, {true, -1, 1}, "off", {false, -1, 1}},
        {List::SpecialBlock, 1, {true, -1, 1}, "on", {true, -1, 1}},
        {List::DebugLogEffect, 1, {true, -1, 1}, "on", {true, -1, 1}},
        {List::DebugLogMonster, 0, {false, -1, 0}, "off", {false, -1, 0}},
        {List::DebugLogDamage, 1, {true, -1, 1}, "on", {true, -1, 1}},
    };
    // All choices are made before any record is read, so a row that disturbed another's record
    // would be noticed.
    for (const Case& c : cases) Choose(*list, c.type, c.chosen);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(list->Records()[c.type], c.recorded);
        EXPECT_EQ(list->IsMenuValue(c.type), c.recorded.bValue);
        EXPECT_EQ(list->GetMenuValue(c.type), c.recorded.iValue);
        EXPECT_EQ(list->GetMenuIndex(c.type), c.recorded.iIndex);
    }
    // For TimeUp the reset clears the flag but keeps the chosen index: {true, -1, 1} becomes
    // {false, -1, 1}.
    list->Reset();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(list->Row(c.type)->ButtonText(), c.shownAfterReset);
        EXPECT_EQ(list->Records()[c.type], c.afterReset);
    }
    // Reset shows without changing: the next frame writes nothing.
    ASSERT_TRUE(list->Process(16.f));
    // TimeUp is the telling row. Written afresh from choice 1 it would be {true, -1, 1}, and from
    // choice 0 {false, -1, 0}; neither equals what is expected here.
    EXPECT_EQ(list->Records()[List::TimeUp], (List::MenuData{false, -1, 1}));

    // Unlike Reset, ResetMenu takes a single row's record back to its start, so the value 3 and
    // index 3 are both lost.
    list->ResetMenu(List::HeroStatus);
    EXPECT_EQ(list->Records()[List::HeroStatus], (List::MenuData{false, -1, 0}));
    // Max is the first number after the last row and -1 lies before the first. The braces turn Max
    // into an int, since the list's entries must share one type.
    for (int past : {int{List::Max}, List::Max + 1, -1}) {
        SCOPED_TRACE(past);
        EXPECT_FALSE(list->IsMenuValue(past));
        EXPECT_EQ(list->GetMenuValue(past), -1);
        EXPECT_EQ(list->GetMenuIndex(past), -1);
        list->ResetMenu(past);  // nothing to reset, and no crash
    }
}

TEST(BattleDebugList, ClearScoreTakesTheEnteredNumberEveryFrame) {
    BattleHarness h;
    ASSERT_TRUE(h.LoadPuzzle());
    List* list = TheList(h);
    ASSERT_NE(list, nullptr);
    OptionItem* score = list->Row(List::ClearScore);
    // Even an untouched row is read: the value moves from the starting -1 to 0, the number its
    // button shows.
    ASSERT_TRUE(list->Process(16.f));
    EXPECT_EQ(list->GetMenuValue(List::ClearScore), 0);
    // The shorter 98 after 1234 shows that the number is replaced, not added to, and an empty
    // entry counts as 0.
    for (auto [typed, value] : {std::pair{"1234", 1234}, {"98", 98}, {"", 0}}) {
        score->SetLabel(std::string(typed));
        ASSERT_TRUE(list->Process(16.f));
        EXPECT_EQ(list->GetMenuValue(List::ClearScore), value) << typed;
        // The typed number goes into the value alone; the row still has just its first choice.
        EXPECT_EQ(list->GetMenuIndex(List::ClearScore), 0);
    }
}

TEST(BattleDebugList, ThePauseKeepsItsDebugButtonHiddenAndResetsTheListBehindTheCard) {
    BattleHarness h;
    ASSERT_TRUE(h.StartGame());
    List* list = TheList(h);
    ASSERT_NE(list, nullptr);
    // TimeUp serves here because a reset visibly turns it off, so its flag tells whether a reset
    // has happened.
    Choose(*list, List::TimeUp, 1);
    h.PressBack();
    ASSERT_TRUE(h.Main()->IsPause());
    // Being paused comes before the pause panel is ready, so the test waits for the second state
    // before it looks at the panel or taps in it.
    ASSERT_TRUE(h.StepUntil([&] { return h.Main()->IsPauseWait(); }, 40, "the pause shown"));
    PuzzleButton* debugButton = h.Task()->Registry()->GetPausePanel()->debugButton.Get();
    ASSERT_NE(debugButton, nullptr);
    EXPECT_FALSE(debugButton->gameObject()->ActiveSelf());
    EXPECT_FALSE(h.Task()->Registry()->DebugMenuHolder()->ActiveSelf());
    EXPECT_TRUE(list->IsMenuValue(List::TimeUp)) << "the skill list is shown: nothing reset";

    // A skill card over the list: each such frame resets the option list.
    ASSERT_TRUE(h.Tap("UI Root/Camera/Panel/PausePanel/SkillList/Level1"));
    h.Step(2);
    EXPECT_EQ(list->Row(List::TimeUp)->ButtonText(), "off");
    EXPECT_FALSE(list->IsMenuValue(List::TimeUp));
    EXPECT_FALSE(debugButton->gameObject()->ActiveSelf());
}

// Folds a text into one number, byte by byte, with the product wrapping at 64 bits, so the order
// of the bytes counts. An empty text gives the starting number. The results are compared only with
// each other.
uint64_t Fnv1a(const std::string& text) {
    uint64_t hash = 1469598103934665603ull;
    // Read as unsigned char, a byte of 0x80 or more is not sign-extended and changes only the low
    // eight bits before the multiplication.
    for (unsigned char ch : text) hash = (hash ^ ch) * 1099511628211ull;
    return hash;
}

// What one run leaves to compare: the last board's digest line, the report's body, and the frame
// of the result counted from the game's start, or -1 if it never came.
struct Played {
    std::string digest, report;
    int resultFrame = -1;
};

// Stage 1-1-1 won from seed 1 by the whole-battle tape: a dig every 5 frames along the
// bottom rows, steered so each cell is read when its frame comes.
Played PlayTheWinningTape(bool withList) {
    // Both generators are seeded before the harness exists, so whatever is drawn from then on,
    // loading included, starts alike in both runs.
    eng::Random::Seed(1);
    libdef::SeedRandom(1);
    BattleHarness::BattleOptions options;
    options.fakeHeroField = false;
    BattleHarness h{options};
    // Empty hooks have to be installed before the puzzle loads, because the registry gets its list
    // during the load. The check after LoadPuzzle confirms which of the two cases this run is.
    if (!withList) Battle::BattleDebugMenu::Install({}, {});
    Played played;
    // The frame that counts as 0 for the tape and the digests, -1 until the game starts. If the
    // start is announced in frame 120, the anchor is 121 and a board seen in frame 121 is numbered
    // 0.
    int anchor = -1;
    Puzzle::PuzzleMain::SetGameStartListener([&] { anchor = eng::Time::FrameCount() + 1; });
    Puzzle::BoardDigest::SetSink([&](const Puzzle::PuzzleBase& board) {
        if (anchor < 0 || eng::Time::FrameCount() < anchor) return;
        // Each board overwrites the one before, so only the last line remains for the comparison.
        played.digest = Puzzle::BoardDigest::Line(board, eng::Time::FrameCount() - anchor);
    });
    EXPECT_TRUE(h.LoadPuzzle());
    EXPECT_EQ(h.Task()->Registry()->GetDebugMenuManager() != nullptr, withList);
    Battle::EndlessResult* result = h.Main()->GetResult();
    result->SetResultSender(Battle::EndlessResult::ServerReport());
    h.Answer(BattleHarness::Kind::StageResultReflect, R"({"finalScore":-1,"finalRank":0})");
    // Waits at most 600 frames for the listener to set the anchor. Without it, the tape and the
    // play loop are both skipped and resultFrame stays -1, which the test reports as not won.
    for (int i = 0; i < 600 && anchor < 0; ++i) h.StepReading();
    constexpr int kEvery = 5;
    constexpr int kTapeEnd = 3000;
    qeltest::TapeBuilder tape(h);
    for (int frame = 30; frame < kTapeEnd; frame += kEvery) {
        // Frame 30 gives n = 6 and the cell {6, 0}, frame 35 gives {0, 1} and frame 40 {1, 2}. As
        // 7 and 3 share no factor, 21 digs in a row reach 21 different cells. The lambda holds n
        // by value because it is called after this loop has ended.
        const int n = frame / kEvery;
        tape.DigSteered(frame, [n](const nlohmann::json&) -> std::optional<BlockPos> {
            return BlockPos{n % 7, n % 3};
        });
    }
    if (anchor >= 0) tape.Play(anchor);
    // Ends with the report, or after kTapeEnd frames if none comes.
    while (anchor >= 0 && eng::Time::FrameCount() < anchor + kTapeEnd) {
        h.StepReading();
        // Only the first frame in the result state is kept; the check for -1 stops later frames
        // from overwriting it.
        if (played.resultFrame < 0 && h.Main()->State() == Puzzle::PuzzleMain::PuzzleStateResult)
            played.resultFrame = eng::Time::FrameCount() - anchor;
        if (!result->ReportBody().empty()) break;
    }
    played.report = result->ReportBody();
    // Both callbacks refer to locals of this function, so they are removed before it returns; a
    // later battle would otherwise write through dangling references.
    Puzzle::PuzzleMain::SetGameStartListener({});
    Puzzle::BoardDigest::SetSink({});
    // Puts the list's hooks back after a run without them, so the tests that follow find the list
    // again.
    InstallBattleDebugMenu();
    return played;
}

TEST(BattleDebugList, ABattlePlaysTheSameWithTheListAsWithout) {
    const Played with = PlayTheWinningTape(true);
    const Played without = PlayTheWinningTape(false);
    // Two runs that both failed would agree as well, with -1 and empty reports, so a real win is
    // required before the comparison means anything.
    ASSERT_GE(with.resultFrame, 0) << "the tape did not win";
    ASSERT_FALSE(with.report.empty());
    EXPECT_EQ(with.resultFrame, without.resultFrame);
    EXPECT_EQ(Fnv1a(with.digest), Fnv1a(without.digest)) << with.digest << "\n" << without.digest;
    EXPECT_EQ(with.report, without.report);
}

}  // namespace
}  // namespace Qel::Debug

#endif

// The match pass on typed boards: which block of a run survives, the size and order of the
// reports to the battle, the union ghosts, the Ojama taken along a line, what breaks a line,
// the combo of a cascade, and the forced deletion of skills.
#include <gtest/gtest.h>

#include <functional>

#include "puzzle/board/PuzzleBlock.h"
#include "support/battle/BoardFixture.h"

namespace Qel::Puzzle {
namespace {

using qeltest::BoardFixture;
using qeltest::RecordingBattle;

// Clay never unites, so a board of it shows only the blocks a case places.
constexpr const char* kClay =
    "CCCCCCC\n"
    "CCCCCCC\n"
    "CCCCCCC\n"
    "CCCCCCC\n"
    "CCCCCCC\n"
    "CCCCCCC\n";

// Keeps the hooks that begin with one of four names, in the order they were recorded, so a case
// can compare group reports exactly while other hooks pass unnoticed. No name is a prefix of
// another, so a hook is copied at most once.
std::vector<std::string> MatchHooks(const std::vector<std::string>& hooks) {
    std::vector<std::string> out;
    for (const std::string& hook : hooks)
        for (const char* kind : {"DeleteBlock", "StartCombo", "ChangeBlock", "StopCombo"})
            if (hook.rfind(kind, 0) == 0) out.push_back(hook);
    return out;
}

// "from->to" for every block showing a union ghost, column by column from the bottom.
std::vector<std::string> Ghosts(BoardFixture& f) {
    std::vector<std::string> out;
    // The visiting order matters because the result is compared as a vector: expected ghosts must
    // be listed by column, then by index from the bottom, whatever order the groups formed in.
    for (int c = 0; c < 7; ++c)
        for (int r = 0; r < 6; ++r)
            if (const PuzzleBlock* to = f.At(c, r).UnionTarget())
                out.push_back(RecordingBattle::CellOf(&f.At(c, r)) + "->" +
                              RecordingBattle::CellOf(to));
    return out;
}

// The board typed and at rest, supplied with Clay so recycled blocks unite nothing, the
// match pass on from here.
void Prepare(BoardFixture& f, const char* picture) {
    f.Type(picture);
    f.Board().SetUseBlock({{BlockTypeClay, 100}});
    f.Board().SetupBlockRate();
    // ASSERT_TRUE leaves through a plain return, which is why this helper returns void.
    ASSERT_TRUE(f.Land());
    // Set last, after the board has landed, so the runs drawn in the picture are still whole when
    // the test starts its own pass or dig.
    f.Board().match = true;
}

// Column 0 holds 1 2 1 1 from the bottom: digging the 2 lands two Level1 on the third.
constexpr const char* kLandOnRun =
    "CCCCCCC\n"
    "CCCCCCC\n"
    "1CCCCCC\n"
    "1CCCCCC\n"
    "2CCCCCC\n"
    "1CCCCCC\n";

// One typed board, the way its pass is started, and the state expected right after that pass. The
// vectors are compared element by element, so their order counts.
struct MatchCase {
    const char* name;
    const char* picture;
    // What leads to the pass: nothing (the pass is run at once) or a dig at a cell.
    std::function<void(BoardFixture&)> before;
    // Column and index from the bottom. A negative column means no dig.
    int dig[2];
    std::vector<std::string> hooks;
    int combo;
    std::vector<std::string> ghosts;
    // Survivors and their pending types: "column,index=letter".
    std::vector<std::string> promoted;
    // Blocks in BlockStatWait after the pass. Survivors are not counted but Ojama taken along are:
    // in 111OO1C the run leaves two blocks and the Ojama add two, giving 4, although the reported
    // size stays 3.
    int erasing;
};

// Pictures are drawn top row first, while cells are column,index from the bottom; index 5 is the
// next block. DeleteBlock gives the survivor and the count of blocks not already taken by an
// earlier group. From combo 2 on, StartCombo follows the DeleteBlock that raised it, and a single
// ChangeBlock closes the pass with the survivors. In the H, column 0 takes 3, the bar 2 and column
// 2 the remaining 2: seven blocks less three survivors leaves 4 erasing.
const MatchCase kCases[] = {
    {"three Level1 at rest in a column: the bottom survives",
     "CCCCCCC\n"
     "CCCCCCC\n"
     "CCCCCCC\n"
     "1CCCCCC\n"
     "1CCCCCC\n"
     "1CCCCCC\n",
     nullptr,
     {-1, -1},
     {"DeleteBlock 0,0 3", "ChangeBlock 0,0"},
     1,
     {"0,1->0,0", "0,2->0,0"},
     {"0,0=2"},
     2},
    {"the middle block just landed: it survives",
     kLandOnRun,
     nullptr,
     {0, 1},
     {"DeleteBlock 0,1 3", "ChangeBlock 0,1"},
     1,
     {"0,0->0,1", "0,2->0,1"},
     {"0,1=2"},
     2},
    {"a slid block survives before a just-landed one",
     kLandOnRun,
     [](BoardFixture& f) { f.At(0, 3).bSlide = true; },
     {0, 1},
     {"DeleteBlock 0,2 3", "ChangeBlock 0,2"},
     1,
     {"0,0->0,2", "0,1->0,2"},
     {"0,2=2"},
     2},
    {"an L of five: the corner and the far end of the row survive",
     "CCCCCCC\n"
     "CCCCCCC\n"
     "CCCCCCC\n"
     "2CCCCCC\n"
     "2CCCCCC\n"
     "222CCCC\n",
     nullptr,
     {-1, -1},
     {"DeleteBlock 0,0 5", "StartCombo 2 1200 60", "ChangeBlock 0,0 2,0"},
     2,
     // The corner, survivor of the first slot, sends its own ghost to the second.
     {"0,0->2,0", "0,1->0,0", "0,2->0,0", "1,0->0,0", "2,0->0,0"},
     {"0,0=3", "2,0=3"},
     3},
    // A block taken by one run still joins a crossing run later in the same pass: its
    // ghost only shows from its next frame on.
    {"an L whose corner is visited after the column's base: two groups",
     "CCCCCCC\n"
     "CCCCCCC\n"
     "CCCCCCC\n"
     "111CCCC\n"
     "1CCCCCC\n"
     "1CCCCCC\n",
     nullptr,
     {-1, -1},
     {"DeleteBlock 0,0 3", "DeleteBlock 1,2 2", "StartCombo 2 1200 60", "ChangeBlock 0,0 1,2"},
     2,
     {"0,1->0,0", "0,2->0,0", "2,2->1,2"},
     {"0,0=2", "1,2=2"},
     3},
    {"an L reached from the row's far end: the column above it is a second group",
     "CCCCCCC\n"
     "CCCCCCC\n"
     "CCCCCCC\n"
     "CC1CCCC\n"
     "CC1CCCC\n"
     "111CCCC\n",
     nullptr,
     {-1, -1},
     {"DeleteBlock 0,0 3", "DeleteBlock 2,1 2", "StartCombo 2 1200 60", "ChangeBlock 0,0 2,1"},
     2,
     {"1,0->0,0", "2,0->0,0", "2,2->2,1"},
     {"0,0=2", "2,1=2"},
     3},
    {"a T: the bar, then the stem below its middle",
     "CCCCCCC\n"
     "CCCCCCC\n"
     "CCCCCCC\n"
     "111CCCC\n"
     "C1CCCCC\n"
     "C1CCCCC\n",
     nullptr,
     {-1, -1},
     {"DeleteBlock 0,2 3", "DeleteBlock 1,0 2", "StartCombo 2 1200 60", "ChangeBlock 0,2 1,0"},
     2,
     {"1,1->1,0", "1,2->0,2", "2,2->0,2"},
     {"0,2=2", "1,0=2"},
     3},
    {"an H: both columns and the bar between them",
     "CCCCCCC\n"
     "CCCCCCC\n"
     "CCCCCCC\n"
     "1C1CCCC\n"
     "111CCCC\n"
     "1C1CCCC\n",
     nullptr,
     {-1, -1},
     {"DeleteBlock 0,0 3", "DeleteBlock 1,1 2", "StartCombo 2 1200 60", "DeleteBlock 2,0 2",
      "StartCombo 3 1200 60", "ChangeBlock 0,0 1,1 2,0"},
     3,
     {"0,1->0,0", "0,2->0,0", "2,1->1,1", "2,2->2,0"},
     {"0,0=2", "1,1=2", "2,0=2"},
     4},
    {"an I on its side: the middle block between two taken rows is a group of its own",
     "CCCCCCC\n"
     "CCCCCCC\n"
     "CCC111C\n"
     "CCCC1CC\n"
     "CCC111C\n"
     "CCCCCCC\n",
     nullptr,
     {-1, -1},
     {"DeleteBlock 3,1 3", "DeleteBlock 3,3 3", "StartCombo 2 1200 60", "DeleteBlock 4,2 1",
      "StartCombo 3 1200 60", "ChangeBlock 3,1 3,3 4,2"},
     3,
     {"4,1->3,1", "4,3->3,3", "5,1->3,1", "5,3->3,3"},
     {"3,1=2", "3,3=2", "4,2=2"},
     4},
    {"a plus: the row through the centre, then the column",
     "CCCCCCC\n"
     "CCCCCCC\n"
     "CCCCCCC\n"
     "C1CCCCC\n"
     "111CCCC\n"
     "C1CCCCC\n",
     nullptr,
     {-1, -1},
     {"DeleteBlock 0,1 3", "DeleteBlock 1,0 2", "StartCombo 2 1200 60", "ChangeBlock 0,1 1,0"},
     2,
     {"1,1->0,1", "1,2->1,0", "2,1->0,1"},
     {"0,1=2", "1,0=2"},
     3},
    {"four in a row",
     "CCCCCCC\n"
     "CCCCCCC\n"
     "CCCCCCC\n"
     "CCCCCCC\n"
     "CCCCCCC\n"
     "C3333CC\n",
     nullptr,
     {-1, -1},
     {"DeleteBlock 1,0 4", "ChangeBlock 1,0"},
     1,
     {"2,0->1,0", "3,0->1,0", "4,0->1,0"},
     {"1,0=4"},
     3},
    {"three Level5: no ghosts, all erased, nothing promoted",
     "CCCCCCC\n"
     "CCCCCCC\n"
     "CCCCCCC\n"
     "CCCCCCC\n"
     "CCCCCCC\n"
     "CCCC555\n",
     nullptr,
     {-1, -1},
     {"DeleteBlock 4,0 3", "ChangeBlock 4,0"},
     1,
     {},
     {},
     3},
    {"two Ojama continuing a run go with it, the Level1 after them stays",
     "CCCCCCC\n"
     "CCCCCCC\n"
     "CCCCCCC\n"
     "CCCCCCC\n"
     "CCCCCCC\n"
     "111OO1C\n",
     nullptr,
     {-1, -1},
     {"DeleteBlock 0,0 3", "ChangeBlock 0,0"},
     1,
     {"1,0->0,0", "2,0->0,0"},
     {"0,0=2"},
     4},
    {"a matching next block does not extend a run",
     "4CCCCCC\n"
     "4CCCCCC\n"
     "4CCCCCC\n"
     "4CCCCCC\n"
     "CCCCCCC\n"
     "CCCCCCC\n",
     nullptr,
     {-1, -1},
     {"DeleteBlock 0,2 3", "ChangeBlock 0,2"},
     1,
     {"0,3->0,2", "0,4->0,2"},
     {"0,2=5"},
     2},
    {"a block changing type breaks a line",
     "CCCCCCC\n"
     "CCCCCCC\n"
     "CCCCCCC\n"
     "CCCCCCC\n"
     "CCCCCCC\n"
     "111CCCC\n",
     [](BoardFixture& f) { f.At(1, 0).ChangeType(BlockTypeLevel1, 30); },
     {-1, -1},
     {},
     0,
     {},
     {},
     0},
};

// GoogleTest finds this overload by argument-dependent lookup and prints the sentence naming the
// case when it fails, instead of a dump of the struct's bytes.
void PrintTo(const MatchCase& c, std::ostream* os) {
    *os << c.name;
}

class PuzzleMatch : public ::testing::TestWithParam<MatchCase> {};

// Runs one case up to its first union and inspects the board there, before later frames can finish
// the erasing and promotion.
TEST_P(PuzzleMatch, SurvivorsReportsGhostsAndErase) {
    const MatchCase& c = GetParam();
    qeltest::ScreenHarness h;
    BoardFixture f(h);
    Prepare(f, c.picture);
    if (c.before) c.before(f);
    // Without a dig the pass runs by direct call on a resting board, so no block counts as just
    // landed. With a dig the board reaches the pass itself as frames advance.
    if (c.dig[0] < 0) {
        f.Board().DeleteBlock();
    } else {
        f.Tap(c.dig[0], c.dig[1]);
        // Stops at the first union, with 60 as the limit. In kLandOnRun, digging index 1 drops the
        // Level1 blocks from 2 and 3 to 1 and 2; the one flagged as slid at index 3 is therefore
        // expected to survive at 0,2.
        ASSERT_TRUE(h.StepUntil([&] { return f.Board().GetComboCount() > 0; }, 60, "a union"));
    }
    EXPECT_EQ(MatchHooks(f.Battle().hooks), c.hooks);
    EXPECT_EQ(f.Board().GetComboCount(), c.combo);
    EXPECT_EQ(Ghosts(f), c.ghosts);
    // A pending promotion shows as a next type that differs from the current one. The case that
    // changes a Level1 into Level1 adds nothing here, so its empty list agrees with the line being
    // broken.
    std::vector<std::string> promoted;
    for (int x = 0; x < 7; ++x)
        for (int y = 0; y < 6; ++y) {
            const PuzzleBlock& b = f.At(x, y);
            if (b.getNextType() != b.getType())
                promoted.push_back(RecordingBattle::CellOf(&b) + "=" +
                                   BoardFixture::LetterOf(b.getNextType()));
        }
    EXPECT_EQ(promoted, c.promoted);
    EXPECT_EQ(f.CountStat(BlockStatWait), c.erasing);
}

// GoogleTest allows only letters, digits and underscores in these suffixes, so the index is used
// and the descriptive sentence is left to PrintTo.
INSTANTIATE_TEST_SUITE_P(Runs, PuzzleMatch, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

// The first pass is called by hand; the second comes from the board while it settles. The first
// survivor at 0,0 turns into Level2, the two Level2 land at indices 1 and 2, and the three unite
// as combo 2.
TEST(PuzzleChain, ACascadeRaisesTheComboUntilTheBoardRests) {
    qeltest::ScreenHarness h;
    BoardFixture f(h);
    // The Level1 run unites into a Level2 at the bottom; the two Level2 above fall onto it.
    Prepare(f,
            "CCCCCCC\n"
            "2CCCCCC\n"
            "2CCCCCC\n"
            "1CCCCCC\n"
            "1CCCCCC\n"
            "1CCCCCC\n");
    f.Board().DeleteBlock();
    EXPECT_EQ(f.Board().GetComboCount(), 1);
    ASSERT_TRUE(f.Settle());
    EXPECT_EQ(MatchHooks(f.Battle().hooks),
              (std::vector<std::string>{"DeleteBlock 0,0 3", "ChangeBlock 0,0", "DeleteBlock 0,1 3",
                                        "StartCombo 2 1200 60", "ChangeBlock 0,1", "StopCombo 2"}));
    // Coming to rest clears the running combo but keeps the maximum.
    EXPECT_EQ(f.Board().GetComboCount(), 0);
    EXPECT_EQ(f.Board().GetComboMaxCount(), 2);
    EXPECT_EQ(f.Battle().GetMaxCombo(), 2);
    // The second union survives at 0,1, the first block that landed. Once the Level2 below it is
    // erased, it falls to the bottom as Level3 with Clay above it.
    EXPECT_EQ(f.At(0, 0).getType(), BlockTypeLevel3);
    EXPECT_EQ(f.At(0, 1).getType(), BlockTypeClay);
}

// Each row is shifted by one level from the next, so no two neighbours match in either direction
// and the pass has no run to start from.
TEST(PuzzleChain, NothingToUniteChangesNothing) {
    qeltest::ScreenHarness h;
    BoardFixture f(h);
    Prepare(f,
            "1234512\n"
            "2345123\n"
            "3451234\n"
            "4512345\n"
            "5123451\n"
            "1234512\n");
    const std::string before = f.Picture();
    f.Board().DeleteBlock();
    EXPECT_TRUE(MatchHooks(f.Battle().hooks).empty());
    EXPECT_EQ(f.Picture(), before);
    // Counts cannot be negative, so a zero sum proves that both states are empty.
    EXPECT_EQ(f.CountStat(BlockStatDelete) + f.CountStat(BlockStatWait), 0);
}

// Forced deletion picks blocks by type wherever they lie, with no run needed. The two Level1 are
// one short of a run, so no ordinary union can add hooks while the board settles.
TEST(PuzzleForceClash, CountsNextBlocksAndReportsNoGroup) {
    qeltest::ScreenHarness h;
    BoardFixture f(h);
    Prepare(f,
            "OCCCCCC\n"
            "CCCCCCC\n"
            "CCCOCCC\n"
            "CCCCCCC\n"
            "CCCCCCC\n"
            "O11CCCO\n");
    // The four are 0,0, 0,5, 3,3 and 6,0. The one at 0,5 is a next block, which a normal run would
    // leave out.
    EXPECT_EQ(f.Board().ForceClash(std::vector<BlockType>{BlockTypeOjama}), 4);
    EXPECT_EQ(f.CountStat(BlockStatWait), 4);
    EXPECT_EQ(f.At(0, 5).ClashEffectCount(), 1);
    ASSERT_TRUE(f.Settle());
    // Checked after settling, so it covers the refill as well as the deletion: neither reports a
    // group or raises the combo. Refills are Clay, so no new Ojama can appear in the final
    // picture.
    EXPECT_TRUE(MatchHooks(f.Battle().hooks).empty());
    EXPECT_EQ(f.Board().GetComboCount(), 0);
    EXPECT_EQ(f.Picture().find('O'), std::string::npos) << f.Picture();
}

}  // namespace
}  // namespace Qel::Puzzle

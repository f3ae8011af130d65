// Replays of the battle's board: tapes counted from the battle's start, built from board
// cells, and the board digest that two runs of one seed and tape must agree on.
#include <gtest/gtest.h>

#include "core/libdef.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "puzzle/board/BoardDigest.h"
#include "puzzle/board/PuzzleBase.h"
#include "support/battle/BattleHarness.h"
#include "support/battle/TapeBuilder.h"

namespace Qel::Puzzle {
namespace {

using qeltest::BattleHarness;
using qeltest::TapeBuilder;

// A battle run from a seed: its start frame and every digest line from there.
struct BattleRun {
    int anchor = -1;
    std::vector<std::string> digests;
};

class ReplayRun {
public:
    explicit ReplayRun(uint64_t seed) {
        eng::Random::Seed(seed);
        libdef::SeedRandom(seed);
        PuzzleMain::SetGameStartListener([this] { run.anchor = eng::Time::FrameCount() + 1; });
        BoardDigest::SetSink([this](const PuzzleBase& board) {
            if (run.anchor < 0 || eng::Time::FrameCount() < run.anchor) return;
            run.digests.push_back(BoardDigest::Line(board, eng::Time::FrameCount() - run.anchor));
        });
    }

    // Loads the battle and steps, reading its lines on, until frame 0 of the tape is next.
    ::testing::AssertionResult Start() {
        auto loaded = h.LoadPuzzle();
        if (!loaded) return loaded;
        for (int i = 0; i < 600 && run.anchor < 0; ++i) h.StepReading();
        if (run.anchor < 0) return ::testing::AssertionFailure() << "the battle did not start";
        return ::testing::AssertionSuccess();
    }
    // Steps until the board stands (the tape's points are read then).
    ::testing::AssertionResult Landed() {
        return h.StepUntil(
            [this] {
                const PuzzleBase* board = h.Main() ? h.Main()->GetPuzzleBase() : nullptr;
                return board && board->MovingCount() == 0 && board->ShakingCount() == 0 &&
                       !run.digests.empty();
            },
            120, "the board landed");
    }
    // Steps until frame of the tape has run.
    void StepTo(int frame) {
        while (eng::Time::FrameCount() < run.anchor + frame) h.StepReading();
    }

    BattleHarness h;
    BattleRun run;
};

TEST(BoardReplay, ABuiltTapeDigsExactlyItsCellsAtItsFrames) {
    ReplayRun r(7);
    ASSERT_TRUE(r.Start());
    ASSERT_TRUE(r.Landed());
    PuzzleBase* board = r.h.Main()->GetPuzzleBase();
    struct Dig {
        int frame;
        BlockPos cell;
    };
    // Far enough apart for the chain a dig sets off to come to rest first.
    const Dig digs[] = {{60, {1, 0}}, {300, {3, 2}}, {420, {5, 4}}};
    TapeBuilder tape(r.h);
    for (const Dig& d : digs) tape.Dig(d.frame, d.cell);
    ASSERT_TRUE(tape.Errors().empty()) << tape.Errors().front();
    tape.Play(r.run.anchor);

    // The frame in which the block under each finger became its column's next block: the
    // frame of its dig. Unions move blocks, so the block is the one there when the finger
    // comes down.
    std::vector<const PuzzleBlock*> blocks(std::size(digs), nullptr);
    std::vector<int> dugAt(blocks.size(), -1);
    for (int frame = static_cast<int>(r.run.digests.size()); frame <= 460; ++frame) {
        r.StepTo(frame);
        for (size_t i = 0; i < blocks.size(); ++i) {
            const PuzzleColumn* column = board->GetBlockColumn(digs[i].cell.x);
            if (frame == digs[i].frame) blocks[i] = board->GetBlock(digs[i].cell.x, digs[i].cell.y);
            if (blocks[i] && dugAt[i] < 0 && column->IndexOf(blocks[i]) == column->Count() - 1)
                dugAt[i] = frame;
        }
    }
    // Down at the frame, up (the dig) the frame after.
    EXPECT_EQ(dugAt, (std::vector<int>{61, 301, 421}));
    EXPECT_EQ(board->GetTouchCount(), 3);
}

BattleRun Play(uint64_t seed, int frames) {
    ReplayRun r(seed);
    EXPECT_TRUE(r.Start());
    EXPECT_TRUE(r.Landed());
    TapeBuilder tape(r.h);
    tape.Dig(50, {0, 0}).Dig(54, {6, 1}).Slide(60, {5, 1}, 40).Dig(130, {2, 3});
    // Steered: the lowest cell of column 4 whose block is a Level1.
    tape.DigSteered(200, [](const nlohmann::json& digest) -> std::optional<BlockPos> {
        for (int row = 0; row < 5; ++row)
            if (digest["blocks"][4 * 6 + row][0] == 0) return BlockPos{4, row};
        return std::nullopt;
    });
    EXPECT_TRUE(tape.Errors().empty());
    tape.Play(r.run.anchor);
    r.StepTo(frames);
    return r.run;
}

TEST(BoardReplay, TheSameSeedAndTapeGiveTheSameDigestsAndAnotherSeedAnother) {
    const BattleRun first = Play(11, 260);
    const BattleRun second = Play(11, 260);
    ASSERT_GE(first.digests.size(), 260u);
    ASSERT_EQ(first.digests.size(), second.digests.size());
    for (size_t i = 0; i < first.digests.size(); ++i)
        ASSERT_EQ(first.digests[i], second.digests[i]) << "frame " << i;
    const auto last = nlohmann::json::parse(first.digests.back());
    EXPECT_GE(last["touch"].get<int>(), 4) << "the tape's digs were played";

    const BattleRun other = Play(12, 60);
    ASSERT_FALSE(other.digests.empty());
    EXPECT_NE(nlohmann::json::parse(other.digests.front())["preview"],
              nlohmann::json::parse(first.digests.front())["preview"]);
}

// Stage 1-1 from seed 1 with a tape of digs, played to a fixed frame. Pinned: a change
// that draws from the generator in a new place records these again (and says so).
TEST(BoardReplay, StageOneOneFromSeedOneEndsOnItsPinnedBoardAndScore) {
    ReplayRun r(1);
    ASSERT_TRUE(r.Start());
    ASSERT_TRUE(r.Landed());
    TapeBuilder tape(r.h);
    // The first dig drops a Level1 between two others of its row: a union at once.
    tape.Dig(60, {1, 1}).Dig(240, {6, 2}).Dig(420, {3, 0}).Dig(540, {5, 1});
    ASSERT_TRUE(tape.Errors().empty()) << tape.Errors().front();
    tape.Play(r.run.anchor);
    constexpr int kLastFrame = 660;
    r.StepTo(kLastFrame + 1);
    ASSERT_GT(r.run.digests.size(), static_cast<size_t>(kLastFrame));
    const std::string& last = r.run.digests[kLastFrame];
    const auto digest = nlohmann::json::parse(last);
    EXPECT_EQ(digest["frame"].get<int>(), kLastFrame);
    // The types column by column, bottom up, then the whole line's FNV-1a.
    std::string types;
    for (const auto& block : digest["blocks"])
        types += static_cast<char>('0' + block[0].get<int>());
    uint64_t hash = 1469598103934665603ull;
    for (unsigned char ch : last) hash = (hash ^ ch) * 1099511628211ull;
    EXPECT_EQ(types, "152000110110202100155205221520021005115150");
    EXPECT_EQ(hash, 11162572826848342071ull) << last;
    // Four digs at 1 point each and the size of every group they set off.
    EXPECT_EQ(r.h.Main()->GetScore(), 8u);
}

}  // namespace
}  // namespace Qel::Puzzle

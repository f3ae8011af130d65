// A whole battle of stage 1-1-1 on the real hero field, from a seed and a built tape to the
// controller's result state: the three heroes fall to the monsters the digs call up.
// Pinned: a change that draws from the generator in a new place records these again.
#include <gtest/gtest.h>

#include "core/libdef.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "puzzle/board/BoardDigest.h"
#include "puzzle/board/PuzzleBase.h"
#include "support/battle/BattleHarness.h"
#include "support/battle/TapeBuilder.h"

namespace Qel::Battle {
namespace {

using Puzzle::PuzzleMain;
using qeltest::BattleHarness;
using qeltest::TapeBuilder;

BattleHarness::BattleOptions RealField() {
    BattleHarness::BattleOptions options;
    options.fakeHeroField = false;
    return options;
}

uint64_t Fnv1a(const std::string& text) {
    uint64_t hash = 1469598103934665603ull;
    for (unsigned char ch : text) hash = (hash ^ ch) * 1099511628211ull;
    return hash;
}

TEST(WholeBattle, StageOneOneOneIsWonByATapeOfDigsAndReachesTheResult) {
    eng::Random::Seed(1);
    libdef::SeedRandom(1);
    BattleHarness h{RealField()};
    int anchor = -1;
    std::string lastDigest;
    PuzzleMain::SetGameStartListener([&] { anchor = eng::Time::FrameCount() + 1; });
    Puzzle::BoardDigest::SetSink([&](const Puzzle::PuzzleBase& board) {
        if (anchor < 0 || eng::Time::FrameCount() < anchor) return;
        lastDigest = Puzzle::BoardDigest::Line(board, eng::Time::FrameCount() - anchor);
    });
    ASSERT_TRUE(h.LoadPuzzle());
    for (int i = 0; i < 600 && anchor < 0; ++i) h.StepReading();
    ASSERT_GE(anchor, 0) << "the battle did not start";

    // A dig every 5 frames, walking the three bottom rows across the columns; steered so the
    // cell's point is read when its frame comes, whatever the board did meanwhile.
    constexpr int kEvery = 5;
    constexpr int kTapeEnd = 12000;
    TapeBuilder tape(h);
    for (int frame = 30; frame < kTapeEnd; frame += kEvery) {
        const int n = frame / kEvery;
        tape.DigSteered(frame, [n](const nlohmann::json&) -> std::optional<BlockPos> {
            return BlockPos{n % 7, n % 3};
        });
    }
    tape.Play(anchor);

    // The frames (from the battle's start) at which each hero fell.
    std::vector<int> fallen;
    PuzzleMain::PuzzleState last = h.Main()->State();
    int resultFrame = -1;
    while (eng::Time::FrameCount() < anchor + kTapeEnd) {
        h.StepReading();
        const PuzzleMain::PuzzleState now = h.Main()->State();
        const int frame = eng::Time::FrameCount() - anchor;
        if (now != last && now == PuzzleMain::PuzzleStateClear) fallen.push_back(frame);
        last = now;
        if (now == PuzzleMain::PuzzleStateResult) {
            resultFrame = frame;
            break;
        }
    }
    EXPECT_TRUE(tape.Errors().empty()) << tape.Errors().front();
    ASSERT_EQ(last, PuzzleMain::PuzzleStateResult) << "heroes fallen: " << fallen.size();
    EXPECT_EQ(fallen, (std::vector<int>{2488, 5039, 7582}));
    EXPECT_EQ(resultFrame, 7634);
    EXPECT_EQ(h.Main()->GetDungeon()->HeroIndex(), 2) << "the boss is the last";
    EXPECT_EQ(h.Main()->GetScore(), 114675u);
    EXPECT_EQ(Fnv1a(lastDigest), 14057196281969156060ull) << lastDigest;
}

}  // namespace
}  // namespace Qel::Battle

// Whole battles of stage 1-1-1 on the real hero field, from a seed and a built tape: won, the
// three heroes falling to the monsters the digs call up, to the controller's result state;
// lost on time, through the result screen's report to the score page.
// Pinned: a change that draws from the generator in a new place records these again.
#include <gtest/gtest.h>

#include "battle/result/EndlessResult.h"
#include "core/libdef.h"
#include "engine/Random.h"
#include "engine/Scenes.h"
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
    EXPECT_EQ(fallen, (std::vector<int>{330, 412, 477}));
    EXPECT_EQ(resultFrame, 493) << "won well within a minute of game time";
    EXPECT_EQ(h.Main()->GetDungeon()->HeroIndex(), 2) << "the boss is the last";
    EXPECT_EQ(h.Main()->GetScore(), 333u);
    EXPECT_EQ(Fnv1a(lastDigest), 6452584242599099718ull) << lastDigest;
}

// Left alone, the first hero outlasts his time. The lost battle reports to the server like a
// won one and its result screen counts up the score page before the battle may leave.
TEST(WholeBattle, ABattleLostOnTimeReportsAndReachesTheScorePage) {
    eng::Random::Seed(1);
    libdef::SeedRandom(1);
    BattleHarness h{RealField()};
    ASSERT_TRUE(h.LoadPuzzle());
    EndlessResult* result = h.Main()->GetResult();
    ASSERT_NE(result, nullptr);
    result->SetResultSender(EndlessResult::ServerReport());
    // The server keeps the score it was sent and has nothing to give for a loss.
    h.Answer(BattleHarness::Kind::StageResultReflect, R"({"finalScore":-1,"finalRank":0})");
    ASSERT_TRUE(h.StepUntilState(PuzzleMain::PuzzleStateGameOverInit2, 4000));
    EXPECT_LE(h.Main()->GetLeftTime(), 0.f);
    EXPECT_EQ(h.Main()->GetDungeon()->HeroIndex(), 0);

    std::vector<int> phases;
    for (int i = 0; i < 600 && result->GetPhase() != EndlessResult::ResultPhasePage1Wait; ++i) {
        if (h.Main()->State() == PuzzleMain::PuzzleStateGameOverInit2) {
            h.TapAt({360, 900});  // the walk-out waits for a touch
        } else if (result->GetPhase() == EndlessResult::ResultPhaseConnecting) {
            ASSERT_TRUE(h.StepUntilAnswered());
        } else {
            h.StepReading();
        }
        if (result->GetPhase() != EndlessResult::ResultPhaseNone &&
            (phases.empty() || phases.back() != result->GetPhase()))
            phases.push_back(result->GetPhase());
        ASSERT_EQ(eng::Scenes::ActiveName(), "Puzzle") << "left before the result was shown";
    }
    ASSERT_EQ(result->GetPhase(), EndlessResult::ResultPhasePage1Wait);
    ASSERT_FALSE(phases.empty());
    EXPECT_EQ(phases.front(), EndlessResult::ResultPhaseConnecting) << "the report goes first";
    EXPECT_EQ(h.Main()->State(), PuzzleMain::PuzzleStateGameOverWait)
        << "the battle waits for the result's last phase";
    EXPECT_EQ(result->GetRank(), Domain::Hero::ResultRank_Z);
    const auto sent = h.LastSent(BattleHarness::Kind::StageResultReflect);
    ASSERT_TRUE(sent.has_value());
    EXPECT_NE(sent->Json().find(result->ReportBody()), std::string::npos) << sent->Json();
    EXPECT_NE(result->ReportBody().find(R"("rank":"Z")"), std::string::npos)
        << result->ReportBody();
}

}  // namespace
}  // namespace Qel::Battle

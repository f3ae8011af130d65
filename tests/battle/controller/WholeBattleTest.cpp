// Whole battles of stage 1-1-1 on the real hero field, from a seed and a built tape: won, the
// three heroes falling to the monsters the digs call up, to the controller's result state;
// lost on time, through the result screen's report to the score page.
// Pinned: a change that draws from the generator in a new place records these again.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <numeric>

#include "battle/monsters/DungeonMonsterList.h"
#include "battle/result/EndlessResult.h"
#include "core/libdef.h"
#include "engine/Random.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Widget.h"
#include "puzzle/board/BoardDigest.h"
#include "puzzle/board/PuzzleBase.h"
#include "puzzle/effects/BlockEffects.h"
#include "support/FrameCapture.h"
#include "support/UiProbe.h"
#include "support/battle/BattleHarness.h"
#include "support/battle/BoardFixture.h"
#include "support/battle/TapeBuilder.h"

namespace Qel::Battle {
namespace {

using Puzzle::PuzzleMain;
using qeltest::BattleHarness;
using qeltest::TapeBuilder;

uint64_t Fnv1a(const std::string& text) {
    uint64_t hash = 1469598103934665603ull;
    for (unsigned char ch : text) hash = (hash ^ ch) * 1099511628211ull;
    return hash;
}

TEST(WholeBattle, StageOneOneOneIsWonByATapeOfDigsAndReachesTheResult) {
    eng::Random::Seed(1);
    libdef::SeedRandom(1);
    BattleHarness h{BattleHarness::BattleOptions::RealField()};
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
    EXPECT_EQ(fallen, (std::vector<int>{327, 423, 599}));
    EXPECT_EQ(resultFrame, 651) << "won well within a minute of game time";
    EXPECT_EQ(h.Main()->GetDungeon()->HeroIndex(), 2) << "the boss is the last";
    EXPECT_EQ(h.Main()->GetScore(), 25028u);
    EXPECT_EQ(Fnv1a(lastDigest), 9612709315528304741ull) << lastDigest;
}

// A lost battle's result as the server sees it: the report goes out like a won one's, and
// its screen counts up the score page while the battle waits for the result's last phase.
void ExpectALossReachesTheScorePage(BattleHarness& h) {
    EndlessResult* result = h.Main()->GetResult();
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

void ReportToTheServer(BattleHarness& h) {
    h.Main()->GetResult()->SetResultSender(EndlessResult::ServerReport());
    // The server keeps the score it was sent and has nothing to give for a loss.
    h.Answer(BattleHarness::Kind::StageResultReflect, R"({"finalScore":-1,"finalRank":0})");
}

// Left alone, the first hero outlasts his time.
TEST(WholeBattle, ABattleLostOnTimeReportsAndReachesTheScorePage) {
    eng::Random::Seed(1);
    libdef::SeedRandom(1);
    BattleHarness h{BattleHarness::BattleOptions::RealField()};
    ASSERT_TRUE(h.LoadPuzzle());
    ReportToTheServer(h);
    ASSERT_TRUE(h.StepUntilState(PuzzleMain::PuzzleStateGameOverInit2, 4000));
    EXPECT_LE(h.Main()->GetLeftTime(), 0.f);
    EXPECT_EQ(h.Main()->GetDungeon()->HeroIndex(), 0);
    ExpectALossReachesTheScorePage(h);
}

// A hero whose special attack strikes the whole board with Hard blocks ("AL_H") buries it
// at his first attack: every cell, the next row's too, turns and shows the Hard block's
// colour, and the full board ends the battle with time to spare.
TEST(WholeBattle, ABattleIsLostToAFullBoardAfterTheHerosSpecialAttack) {
    eng::Random::Seed(1);
    libdef::SeedRandom(1);
    BattleHarness::BattleOptions options = BattleHarness::BattleOptions::RealField();
    options.heroIds = {30, 30, 30};
    BattleHarness h{options};
    int anchor = -1;
    PuzzleMain::SetGameStartListener([&] { anchor = eng::Time::FrameCount() + 1; });
    ASSERT_TRUE(h.LoadPuzzle());
    ReportToTheServer(h);
    for (int i = 0; i < 600 && anchor < 0; ++i) h.StepReading();
    ASSERT_GE(anchor, 0) << "the battle did not start";
    // Digs in one column lower the hero's counter without calling up a monster to beat him.
    TapeBuilder tape(h);
    for (int frame = 30; frame < 3000; frame += 20)
        tape.DigSteered(frame, [](const nlohmann::json&) -> std::optional<BlockPos> {
            return BlockPos{3, 0};
        });
    tape.Play(anchor);

    Puzzle::PuzzleBase& board = *h.Main()->GetPuzzleBase();
    auto everyCell = [&](const std::function<bool(const Puzzle::PuzzleBlock&)>& test) {
        for (int c = 0; c < board.HorzCount; ++c)
            for (int r = 0; r < board.VertCount; ++r)
                if (!test(*board.GetBlock(c, r))) return false;
        return true;
    };
    ASSERT_TRUE(h.StepUntil([&] { return h.Main()->OjamaNum() > 0; }, 3000, "the attack"));
    EXPECT_TRUE(everyCell([](const Puzzle::PuzzleBlock& b) {
        return b.getNextType() == BlockTypeHard;
    })) << "the whole board is struck";
    // Each struck cell's beam flies from the hero and fades over it.
    EXPECT_TRUE(everyCell([](const Puzzle::PuzzleBlock& b) {
        return b.ChangeEffect() && b.ChangeEffect()->IsDraw;
    })) << "every struck cell's beam";
    ASSERT_TRUE(h.StepUntil(
        [&] {
            return everyCell(
                [](const Puzzle::PuzzleBlock& b) { return b.getType() == BlockTypeHard; });
        },
        120, "the struck cells turned"));
    // The cells themselves, without the last of the beams over them.
    everyCell([](const Puzzle::PuzzleBlock& b) {
        b.ChangeEffect()->Owner().SetActive(false);
        return true;
    });
    qeltest::FrameCapture frame(h);
    ASSERT_TRUE(frame.Capture());
    // The board's rows; the next row, under the digging finger's icon, by type alone.
    for (int c = 0; c < board.HorzCount; ++c) {
        for (int r = 0; r + 1 < board.VertCount; ++r) {
            const Puzzle::PuzzleBlock& block = *board.GetBlock(c, r);
            const eng::Color seen = frame.At(h.ScreenPointOf(*block.gameObject()));
            const eng::Color hard = qeltest::DrawnColour(block, BlockTypeHard);
            // The lost battle's shade over the board darkens it by a few levels.
            EXPECT_NEAR(seen.r, hard.r, 0.03f) << "cell " << c << "," << r;
            EXPECT_NEAR(seen.g, hard.g, 0.03f) << "cell " << c << "," << r;
            EXPECT_NEAR(seen.b, hard.b, 0.03f) << "cell " << c << "," << r;
        }
    }
    ASSERT_TRUE(h.StepUntilState(PuzzleMain::PuzzleStateGameOverInit2, 60));
    EXPECT_TRUE(h.Main()->IsGameOver());
    EXPECT_TRUE(h.Main()->IsGameOverByPuzzleBlock());
    EXPECT_EQ(h.Main()->OjamaNum(), board.HorzCount * (board.VertCount - 1));
    EXPECT_GT(h.Main()->GetLeftTime(), 0.f) << "lost to the board, not the clock";
    EXPECT_EQ(h.Main()->GetDungeon()->HeroIndex(), 0);
    ExpectALossReachesTheScorePage(h);
}

// The types that joined the preview queue between two readings: each draw drops the head
// and joins the tail, and a switch of distribution draws the whole queue afresh.
std::vector<BlockType> NewDraws(const std::vector<BlockType>& before,
                                const std::vector<BlockType>& after) {
    if (before == after) return {};
    if (before.size() == after.size())
        for (size_t k = 1; k < after.size(); ++k)
            if (std::equal(before.begin() + static_cast<std::ptrdiff_t>(k), before.end(),
                           after.begin()))
                return {after.end() - static_cast<std::ptrdiff_t>(k), after.end()};
    return after;
}

// Per monster of a group: the combo (capped at 10) outside fever; the fever table for
// combos 1 to 8 and 50 past it. Only groups of combo 2 and up add it.
int ComboBonus(int combo, int monsters, bool fever) {
    if (combo <= 1) return 0;
    constexpr std::array<int, 9> kFever{50, 6, 9, 12, 15, 20, 25, 30, 40};
    return monsters * (!fever ? std::min(combo, 10) : combo <= 8 ? kFever[combo] : 50);
}

// Every widget under object, transparent or switched off.
bool Unseen(const eng::GameObject& object) {
    if (!object.ActiveInHierarchy()) return true;
    for (const auto& component : object.Components())
        if (const auto* widget = dynamic_cast<const eng::ui::Widget*>(component.get()))
            if (widget->color.a > 0.01f) return false;
    for (const eng::GameObject* child : object.Children())
        if (!Unseen(*child)) return false;
    return true;
}

// Digs that keep uniting fill the fever gauge; the fever lasts its 15 s of game time after
// its start animation, and meanwhile its banner shows over the board and the gauge drains.
// In between the board deals from the fever's shares, combo bonuses come from the fever
// table, digs leave the hero's counter alone and the monsters born gather without striking;
// at the end every monster standing strikes at once, each with its whole damage.
TEST(WholeBattle, ATapeFillsTheFeverGaugeAndTheFeverRunsItsTime) {
    eng::Random::Seed(1);
    libdef::SeedRandom(1);
    BattleHarness::BattleOptions options;  // a hero field whose special attacks strike nothing
    options.heroIds = {30, 30, 30};        // and a hero who outlasts the tape
    // Each birth with the combo it was born in: the group it came from is its count plus 2,
    // less the combo (the controller's count of monsters of a group).
    struct Born {
        int count, combo;
        bool fever;
    };
    std::vector<Born> born;
    BattleHarness* harness = nullptr;
    options.fieldSetup = [&](qeltest::FakeHeroField& field) {
        field.InitializeMonster();  // the scene's monster grid, where the born gather
        field.onBorn = [&](const EndlessDungeon::Birth& b) {
            born.push_back({b.count, harness->Main()->GetPuzzleBase()->GetComboCount(), b.fever});
        };
    };
    BattleHarness h{options};
    harness = &h;
    int anchor = -1;
    PuzzleMain::SetGameStartListener([&] { anchor = eng::Time::FrameCount() + 1; });
    ASSERT_TRUE(h.LoadPuzzle());
    for (int i = 0; i < 600 && anchor < 0; ++i) h.StepReading();
    ASSERT_GE(anchor, 0) << "the battle did not start";
    constexpr int kTapeEnd = 5400;
    TapeBuilder tape(h);
    for (int frame = 30; frame < kTapeEnd; frame += 5) {
        const int n = frame / 5;
        tape.DigSteered(frame, [n](const nlohmann::json&) -> std::optional<BlockPos> {
            return BlockPos{n % 7, n % 3};
        });
    }
    tape.Play(anchor);

    const std::string fever = "UI Root/Camera/Panel/Fever";
    const auto* bar = h.Find(fever + "/Info/Gauge/Bar")->GetComponent<eng::ui::ProgressBar>();
    ASSERT_NE(bar, nullptr);
    constexpr int kCaptureAfter = 200;  // past the start animation, inside the 15 s
    constexpr int kAfterEnd = 150;      // digs go on under the normal shares
    const Puzzle::PuzzleBase& board = *h.Main()->GetPuzzleBase();
    qeltest::FakeHeroField& field = *h.Field();
    const DungeonMonsterList* grid = field.MonsterGrid();
    ASSERT_NE(grid, nullptr);
    auto standing = [&] {
        std::vector<int> damages;
        for (int level = 0; level < DungeonMonsterList::kLevels; ++level)
            for (const auto& m : grid->Row(level))
                if (m->WillStrike()) damages.push_back(m->AttackDamage());
        std::sort(damages.begin(), damages.end());
        return damages;
    };

    enum Phase { kBefore, kFever, kAfter };
    std::array<std::map<BlockType, int>, 3> draws;
    std::vector<BlockType> preview = board.GetPreview();
    std::vector<std::string> scoreFaults;
    int bonusFramesInFever = 0, feverDigs = 0, countedDigsBefore = 0, bornInFever = 0;
    int turnAtFever = -1, feverDigsCounted = 0;
    size_t hitsAtStart = 0;
    std::vector<int> standingBeforeEnd, strikesAtEnd;
    bool strikesAllDead = false;
    int started = -1, ended = -1;
    float gaugeAtStart = -1.f;
    while (eng::Time::FrameCount() < anchor + kTapeEnd &&
           (ended < 0 || eng::Time::FrameCount() - anchor < ended + kAfterEnd)) {
        const uint32_t score = h.Main()->GetScore();
        const int touches = board.GetTouchCount();
        const int turn = field.Turn();
        const size_t births = born.size(), hits = field.hits.size();
        const bool feverBefore = h.Main()->IsFever();
        if (started >= 0 && ended < 0) standingBeforeEnd = standing();
        h.StepReading();
        const int frame = eng::Time::FrameCount() - anchor;
        const bool inFever = h.Main()->IsFever();
        if (started < 0 && h.Log().Contains("###### Fever Start ######")) {
            started = frame;
            gaugeAtStart = bar->Value();
            hitsAtStart = field.hits.size();
            // The stand-in hero never ends his special attack, so his counter rests at 0:
            // given a count again, the fever's digs must leave it there.
            field.SetAttackCount(50);
        }
        if (ended < 0 && h.Log().Contains("###### Fever End ######")) {
            ended = frame;
            strikesAtEnd.clear();
            strikesAllDead = true;
            for (size_t i = hits; i < field.hits.size(); ++i) {
                strikesAtEnd.push_back(field.hits[i].damage);
                strikesAllDead = strikesAllDead && field.hits[i].dead;
            }
            std::sort(strikesAtEnd.begin(), strikesAtEnd.end());
            EXPECT_EQ(hitsAtStart, hits) << "a gathered monster struck during the fever";
        }

        const Phase phase = ended >= 0 ? kAfter : inFever ? kFever : kBefore;
        for (BlockType t : NewDraws(preview, board.GetPreview())) ++draws[phase][t];
        preview = board.GetPreview();

        // What a frame's score grew by: its digs, the blocks of its groups and their combo
        // bonuses (every group here gives birth).
        int expected = board.GetTouchCount() - touches;
        bool bonus = false;
        for (size_t i = births; i < born.size(); ++i) {
            const Born& b = born[i];
            expected += b.count - b.combo + 2 + ComboBonus(b.combo, b.count, b.fever);
            bonus = bonus || b.combo > 1;
            if (b.fever) ++bornInFever;
        }
        if (born.size() > births && static_cast<int>(h.Main()->GetScore() - score) != expected)
            scoreFaults.push_back(fmt::format("frame {}: score +{}, rules +{}", frame,
                                              h.Main()->GetScore() - score, expected));
        if (bonus && inFever) ++bonusFramesInFever;

        const int dug = board.GetTouchCount() - touches;
        if (feverBefore && inFever && dug > 0) {
            if (turnAtFever < 0) turnAtFever = turn;
            feverDigs += dug;
            if (field.Turn() != turnAtFever) ++feverDigsCounted;
        }
        if (phase == kBefore && dug > 0 && field.Turn() != turn) ++countedDigsBefore;

        if (started < 0 || frame != started + kCaptureAfter) continue;
        EXPECT_TRUE(h.Main()->IsFever());
        ASSERT_TRUE(h.IsActive(fever + "/Animation/Banner"));
        EXPECT_TRUE(Unseen(*h.Find(fever + "/Animation/Start")))
            << "the start animation's logo is gone once it has played";
        EXPECT_GT(bar->Value(), 0.f);
        EXPECT_LT(bar->Value(), gaugeAtStart) << "the gauge drains while the fever runs";
        qeltest::FrameCapture capture(h);
        ASSERT_TRUE(capture.Capture());
        // The banner's plate (ff40a0 at e0 over the hero field) beside its white "FEVER".
        const auto banner = qeltest::UiProbe::ScreenRect(*h.Find(fever + "/Animation/Banner"));
        ASSERT_TRUE(banner);
        const eng::Color plate = capture.At({banner->x + 15, banner->y + banner->h / 2});
        EXPECT_GT(plate.r, 0.85f);
        EXPECT_LT(plate.g, 0.4f);
        EXPECT_GT(plate.b, 0.5f);
        // The gauge's fill (ff60c0) grows up from its foot to the value, its case dark above
        // (rectangles and captures count up from the screen's foot).
        const auto gauge = qeltest::UiProbe::ScreenRect(*h.Find(fever + "/Info/Gauge/Bar/Fore"));
        ASSERT_TRUE(gauge);
        const float cx = gauge->x + gauge->w / 2;
        const eng::Color filled = capture.At({cx, gauge->y + 4});
        EXPECT_NEAR(filled.r, 1.f, 0.03f);
        EXPECT_NEAR(filled.g, 0x60 / 255.f, 0.03f);
        EXPECT_NEAR(filled.b, 0xc0 / 255.f, 0.03f);
        const eng::Color empty = capture.At({cx, gauge->y + gauge->h - 4});
        EXPECT_LT(empty.r, 0.3f) << "above the value the gauge is empty";
    }
    EXPECT_TRUE(tape.Errors().empty()) << tape.Errors().front();
    ASSERT_GE(started, 0) << "the gauge never filled";
    ASSERT_GE(ended, 0) << "the fever never ended";
    EXPECT_FALSE(h.Main()->IsFever());
    EXPECT_GE(ended - started, 450) << "15 s of game time";
    // Pinned: the start animation's frames come on top of the 450.
    EXPECT_EQ(started, 4446);
    EXPECT_EQ(ended - started, 558);

    // The shares: outside fever never a Level4 (it comes only from unions), in fever
    // 30, 25, 20, 15 and 10 % of Level1 to Level4 and Clay, and nothing else.
    auto total = [](const std::map<BlockType, int>& counts) {
        int sum = 0;
        for (const auto& [type, n] : counts) sum += n;
        return sum;
    };
    for (Phase phase : {kBefore, kAfter}) {
        EXPECT_GT(total(draws[phase]), 0) << "phase " << phase;
        EXPECT_EQ(draws[phase].count(BlockTypeLevel4), 0u) << "phase " << phase;
        EXPECT_EQ(draws[phase].count(BlockTypeLevel5), 0u) << "phase " << phase;
    }
    const int feverDraws = total(draws[kFever]);
    ASSERT_GE(feverDraws, 80) << "the fever's draws, its refilled queue among them";
    const std::map<BlockType, double> shares{{BlockTypeLevel1, 0.30},
                                             {BlockTypeLevel2, 0.25},
                                             {BlockTypeLevel3, 0.20},
                                             {BlockTypeLevel4, 0.15},
                                             {BlockTypeClay, 0.10}};
    for (const auto& [type, n] : draws[kFever]) {
        ASSERT_TRUE(shares.count(type)) << "type " << type << " drawn in fever";
        EXPECT_NEAR(static_cast<double>(n) / feverDraws, shares.at(type), 0.08) << "type " << type;
    }
    EXPECT_GT(draws[kFever][BlockTypeLevel4], 0);

    EXPECT_TRUE(scoreFaults.empty())
        << scoreFaults.size() << " frames, the first " << scoreFaults.front();
    EXPECT_GT(bonusFramesInFever, 0) << "no combo of 2 or more in the fever";
    EXPECT_GT(feverDigs, 20);
    EXPECT_EQ(feverDigsCounted, 0) << "digs in fever moved the hero's counter";
    EXPECT_GT(countedDigsBefore, 0) << "outside fever the digs count the hero's attack down";
    EXPECT_GT(bornInFever, 0);
    // The gathered monsters stood until the end and then struck all at once, in full.
    ASSERT_FALSE(standingBeforeEnd.empty());
    EXPECT_EQ(strikesAtEnd, standingBeforeEnd);
    EXPECT_TRUE(strikesAllDead) << "the end's strikes are dealt in full";
    const int struck = std::accumulate(strikesAtEnd.begin(), strikesAtEnd.end(), 0);
    EXPECT_EQ(h.Text(fever + "/Animation/End/Damage/Label").value_or("<missing>"),
              std::to_string(struck))
        << "the end animation counted up what the monsters dealt";
}

}  // namespace
}  // namespace Qel::Battle

// The hero field's side of the fight, on the battle scene's hero panel beside a controller
// that stands in: the damage rules, the statuses, the attack counter and its marks, the
// special attack on a board of its own, the lost battle's walk-out and the bonus label.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/heroes/EndlessDungeon.h"
#include "core/sound/SePuzzle.h"
#include "puzzle/scene/PuzzleTask.h"
#include "support/battle/BattleHarness.h"
#include "support/battle/BoardFixture.h"
#include "support/battle/HeroFakes.h"

namespace {

using namespace Qel::Battle;
using namespace Qel::Domain::Hero;

// Milliseconds in one frame at 30 frames a second, about 33.3, passed to the field for each frame
// stepped.
constexpr float kFightFrameMs = 1000.f / 30.f;

// Replaces voice and effect playback with recording: the base versions are not called, and the
// indices are kept in call order for the tests to compare. HeroAt empties the voices but not the
// sounds, so sound counts add up over a test.
struct FightField : EndlessDungeon {
    using EndlessDungeon::EndlessDungeon;
    void PlayHeroVoice(int index) override { voices.push_back(index); }
    void PlaySe(int se) override { sounds.push_back(se); }
    std::vector<int> voices, sounds;
};

// Builds a hero field on the loaded battle scene with a fake controller and a fake monster list,
// then walks the hero in so that each test starts from a hero in place. Tests set the fake's
// public fields to steer the field's decisions, call the field directly, and read back the
// counters and lists the fake has gathered.
class HeroFightTest : public ::testing::Test {
protected:
    void SetUp() override {
        h.PrepareBattle();
        ASSERT_TRUE(h.LoadPuzzle());
        field = std::make_unique<FightField>(&main, HeroTypeHero, 100, h.Task()->Registry());
        field->SetUp();
        ASSERT_TRUE(field->IsSetUp());
        field->SetMonsterList(&monsters);
        field->InitializeHero(false, false);
        // MoveHero reports when the walk is finished. The scene is stepped only while it is not,
        // and 40 frames bound the wait.
        for (int i = 0; i < 40 && !field->MoveHero(kFightFrameMs, &main); ++i) h.Step(1);
    }
    // A fresh hero of max hit points brought down to hp.
    void HeroAt(int max, int hp) {
        field->SetHeroData(0, max, 10, false);
        // The hit is passed as deadly because an ordinary one stops at half: HeroAt(100, 49) would
        // otherwise end at 50. The source -1 is no monster, so it raises no pain voice.
        if (hp < max) field->DamageHero(-1, max - hp, true, 0, false, 0);
        field->voices.clear();
    }
    // The scene is stepped before the field is processed in every frame, the same order each time.
    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            h.Step(1);
            field->Process(kFightFrameMs, false);
        }
    }

    qeltest::BattleHarness h;
    // Declared before the field, which holds pointers to both fakes. Members are destroyed in
    // reverse order, so the field goes first.
    qeltest::FakeDungeonParent main;
    qeltest::FakeMonsterList monsters;
    std::unique_ptr<FightField> field;
};

TEST_F(HeroFightTest, DamageIsLimitedByItsKind) {
    struct Case {
        const char* name;
        int max, hp, damage;
        bool dead, status;
        int after;
    };
    // The floor for an ordinary hit is half the maximum in whole numbers, 101 / 2 = 50. It stops a
    // fall but does not lift: 60 - 30 gives 50, while 49 stays 49. A status hit has a floor of 1,
    // and a deadly one has none, so 20 - 30 gives -10.
    const Case cases[] = {
        {"ordinary hit stops at half", 100, 60, 30, false, false, 50},
        {"a second ordinary hit leaves half", 100, 50, 30, false, false, 50},
        {"ordinary hit below half does nothing", 100, 49, 30, false, false, 49},
        {"odd maximum rounds half down", 101, 101, 80, false, false, 50},
        {"status hit keeps 1", 100, 20, 30, false, true, 1},
        {"dead hit may go below 0", 100, 20, 30, true, false, -10},
        {"dead wins over status", 100, 20, 30, true, true, -10},
        {"a negative value never heals", 100, 60, -40, true, false, 60},
        {"nothing for 0", 100, 60, 0, false, false, 60},
    };
    for (const Case& c : cases) {
        HeroAt(c.max, c.hp);
        field->DamageHero(1, c.damage, c.dead, 0, c.status, 0);
        EXPECT_EQ(field->getHitPoint(), c.after) << c.name;
        // The hit points may go negative, the gauge may not: at -10 it holds 0.
        EXPECT_EQ(field->Gauge().Value(), std::max(c.after, 0)) << c.name;
        EXPECT_GE(field->Gauge().Value(), 0) << c.name;
    }
    HeroAt(100, 60);
    // Once the game is over neither kind of damage counts. The deadly 90 would otherwise leave
    // -30, and the poison would take 30 more.
    main.gameOver = true;
    field->DamageHero(1, 90, true, 0, false, 0);
    field->PoisonDamage(30);
    EXPECT_EQ(field->getHitPoint(), 60);
}

TEST_F(HeroFightTest, ThePainVoiceIsAMonstersHitOnAnAwakeLivingHero) {
    HeroAt(100, 100);
    // A deadly-type hit of 10 leaves 90 of 100, so the hero lives and the voice is due.
    field->DamageHero(1, 10, true, 0, true, 0);
    EXPECT_EQ(field->voices, std::vector<int>{7});
    field->voices.clear();
    field->DamageHero(-1, 10, true, 0, true, 0);  // a skill's hit
    EXPECT_TRUE(field->voices.empty());
    // Status 3 is sleep. The next hit is the same call that raised the voice above, so sleep is
    // the only difference.
    field->UpdateHeroStatus(3, 0.f, 5.f);
    field->DamageHero(1, 10, true, 0, true, 0);
    EXPECT_TRUE(field->voices.empty());
}

TEST_F(HeroFightTest, PoisonNeverTakesTheLastHitPoint) {
    HeroAt(100, 10);
    // 10 - 4 leaves 6. The 40 that follows would pass zero and is cut so that 1 remains, and a
    // negative amount changes nothing.
    field->PoisonDamage(4);
    EXPECT_EQ(field->getHitPoint(), 6);
    field->PoisonDamage(40);
    EXPECT_EQ(field->getHitPoint(), 1);
    field->PoisonDamage(-5);
    EXPECT_EQ(field->getHitPoint(), 1);
}

TEST_F(HeroFightTest, OneStatusAtATimeAndOnlyWhereTheRosterAllowsIt) {
    // The controller decides whether a hero can sleep. When it refuses, nothing at all may happen:
    // no status, no sound and no pause.
    main.sleepAllowed = false;
    field->UpdateHeroStatus(3, 0.f, 4.f);
    EXPECT_FALSE(field->IsHeroSleep());
    EXPECT_TRUE(field->sounds.empty());
    EXPECT_EQ(main.pauseTime, 0);

    // Durations come in as seconds and reach the controller as milliseconds, 2.5 becoming 2500.
    field->UpdateHeroStatus(2, 0.f, 2.5f);
    EXPECT_TRUE(field->IsHeroPalsy());
    EXPECT_EQ(field->sounds,
              std::vector<int>{static_cast<int>(Qel::SE_PUZZLE::SE_PUZZLE_STATUS_PALSY)});
    EXPECT_EQ(field->Message(), "shock");
    EXPECT_EQ(main.pauseTime, 2500);

    // Cleared so that a pause asked for by the refused poison would show.
    main.pauseTime = 0;
    field->UpdateHeroStatus(1, 0.2f, 3.f);  // refused: paralysed already
    EXPECT_FALSE(field->Hero()->IsPoison());
    EXPECT_EQ(field->sounds.size(), 1u);
    EXPECT_EQ(main.pauseTime, 0);

    // The paralysis must be lifted first, or the poison would be refused again.
    field->ResetHeroStatus();
    field->UpdateHeroStatus(1, 0.25f, 3.f);
    ASSERT_TRUE(field->Hero()->IsPoison());
    EXPECT_EQ(field->Hero()->PoisonDamageLeft(), 25);  // ceil(100 x 0.25)
    EXPECT_EQ(main.pauseTime, 3000);
    // The sound count stays at 2, one for the paralysis and one for the accepted poison.
    field->UpdateHeroStatus(9, 0.f, 3.f);  // no such status
    EXPECT_EQ(field->sounds.size(), 2u);
}

TEST_F(HeroFightTest, TheCounterChoosesItsTargetsOnceAndFiresAtZero) {
    // Choosing targets goes through the controller: the field asks it, and it calls back into the
    // field with the skill. The fake makes that call here, so IsTargetShown() can become true.
    main.onTargeting = [&] { field->TargetingSpecialAttack(TypeSpAtk_Vert1_L); };
    // Each UpdateAttackGauge call is one dig. It takes 1 off the counter and returns true once
    // that has reached 0, so from 5 the first two calls give 4 and 3.
    field->SetAttackCount(5);
    EXPECT_FALSE(field->UpdateAttackGauge());
    EXPECT_FALSE(field->UpdateAttackGauge());  // 3: the targets are chosen
    EXPECT_EQ(main.targetings, 1);
    EXPECT_TRUE(field->IsCounterRed());
    EXPECT_EQ(field->ShownMarks().size(), 0u);  // no board: nothing to mark
    EXPECT_FALSE(field->UpdateAttackGauge());   // 2
    EXPECT_EQ(main.targetings, 1);
    // Raised back above 3 by a skill, it keeps its targets.
    field->SetAttackGauge(3);
    EXPECT_TRUE(field->IsTargetShown());
    EXPECT_FALSE(field->UpdateAttackGauge());  // 4
    EXPECT_FALSE(field->UpdateAttackGauge());  // 3
    EXPECT_FALSE(field->UpdateAttackGauge());  // 2
    EXPECT_FALSE(field->UpdateAttackGauge());  // 1
    EXPECT_EQ(main.targetings, 1);
    EXPECT_TRUE(field->UpdateAttackGauge());  // 0: due
    EXPECT_FALSE(field->IsTargetShown());
    // A further dig at 0 keeps answering true and does not take the counter below 0.
    EXPECT_TRUE(field->UpdateAttackGauge());  // stays due during the animation
    EXPECT_EQ(field->Turn(), 0);
    // The display holds the number and pops at each change at 3 and below.
    EXPECT_EQ(field->AttackEffect().GetNum(), 0);
    EXPECT_TRUE(field->AttackEffect().IsDraw());
    // Adding 200 to 0 stops at 99, the counter's upper limit.
    field->SetAttackGauge(200);
    EXPECT_EQ(field->Turn(), 99);

    // A level attack's marks are the controller's, on the blocks themselves.
    main.skill = TypeSpAtk_BlockLv3;
    // The counter starts at its red range, so the two digs bring it to 1 with the targets chosen
    // once, which is why a single interval is recorded.
    field->ResetAttackGauge(3);
    field->UpdateAttackGauge();
    field->UpdateAttackGauge();
    EXPECT_EQ(main.blockIntervals, std::vector<int>{10});
}

TEST_F(HeroFightTest, TheCounterHoldsWhileTheHeroSleepsAndTheTutorialRaisesIt) {
    field->ResetAttackGauge(3);
    EXPECT_FALSE(field->IsTargetShown());
    EXPECT_FALSE(field->UpdateAttackGauge());  // a reset at 3 or less chooses at the first dig
    EXPECT_EQ(field->Turn(), 2);
    EXPECT_EQ(main.targetings, 1);
    // A sleeping hero's counter ignores digs and must still read 2 after the next one.
    field->UpdateHeroStatus(3, 0.f, 5.f);
    field->UpdateAttackGauge();
    EXPECT_EQ(field->Turn(), 2);

    field->SetHeroData(1, 100, 10, false);  // the next hero, awake
    field->SetAttackCount(6);
    main.tutorial = main.firstTutorialBattle = true;
    // In the first tutorial battle with 18 blocking, a dig raises the counter from 6 to 7 instead
    // of lowering it. With 17 and the first battle over, the next dig counts down as usual, from 7
    // to 6.
    main.blocking = 18;
    field->UpdateAttackGauge();
    EXPECT_EQ(field->Turn(), 7);
    main.firstTutorialBattle = false;
    main.blocking = 17;
    field->UpdateAttackGauge();
    EXPECT_EQ(field->Turn(), 6);
}

TEST_F(HeroFightTest, PreventedAttacksChangeNothingAndCountDown) {
    // Setting the count already shows its label. Each attack tried then uses up one, which gives
    // the sequence 2, 1, 0.
    field->SetPreventAttackCount(2);
    field->ojamaIndex = 3;
    // Returns the number of cells struck, here 0. The cursor must not move either, though the
    // shown targeting is ended each time.
    EXPECT_EQ(field->ProcSpecialAttack(TypeSpAtk_All, false), 0);
    EXPECT_EQ(field->ProcSpecialAttack(TypeSpAtk_All, false), 0);
    EXPECT_EQ(field->ojamaIndex, 3);
    EXPECT_EQ(main.preventLabels, (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(main.stopTargetings, 2);
    EXPECT_EQ(field->PreventAttackCount(), 0);
}

TEST_F(HeroFightTest, TheWalkOutReturnsTrueOnceAndTheFigureFollows) {
    field->BeginWin();
    EXPECT_TRUE(field->IsWinPerformance());
    int frames = 0, trues = 0, endFrame = -1;
    float peakMask = 0.f;
    // Runs on well past the end, so that a second true or a phase leaving End would be noticed.
    for (; frames < 600; ++frames) {
        if (field->UpdateWin()) {
            ++trues;
            endFrame = frames;
        }
        peakMask = std::max(peakMask, field->MaskAlpha());
        // Down lasts 60 frames, so by the 61st call the walk-out must have moved on to Up.
        if (frames == 60) {
            EXPECT_EQ(field->PhaseWin(), EndlessDungeon::Up);
        }
    }
    EXPECT_EQ(trues, 1);
    EXPECT_EQ(field->PhaseWin(), EndlessDungeon::End);
    EXPECT_EQ(field->PhaseMaou(), 4);
    EXPECT_FLOAT_EQ(peakMask, 1.f);
    // Down 60, Up 120, Gate 0, Return 150, each ending a frame after its last key.
    EXPECT_GE(endFrame, 60 + 120 + 150);
    EXPECT_LT(endFrame, 60 + 120 + 150 + 10);
    EXPECT_FALSE(field->Hero()->TargetHeroObject()->ActiveSelf());
    ASSERT_NE(field->MaouObject(), nullptr);
    EXPECT_FLOAT_EQ(field->MaouObject()->LocalPosition().x, field->HeroStartPos().x + 50.f);
}

TEST_F(HeroFightTest, TheBonusLabelShowsTheHeroBonusThenTheTimeBonus) {
    // Without a hero bonus nothing is shown, and after the 40 frames no time bonus may be left
    // over to appear later.
    field->SetBonus(0, 300);
    Tick(40);
    EXPECT_FALSE(field->IsBonusShown());
    EXPECT_EQ(field->m_iTimeBonus, 0);

    field->SetBonus(500, 300);
    EXPECT_TRUE(field->IsBonusShown());
    EXPECT_NE(field->BonusText().find("500"), std::string::npos);
    // One frame more than the label's 30 frames of motion, so the hero bonus has ended and the
    // time bonus has taken over the label. The second 31 do the same for the time bonus.
    Tick(31);
    EXPECT_NE(field->BonusText().find("300"), std::string::npos);
    EXPECT_TRUE(field->IsBonusShown());
    Tick(31);
    EXPECT_FALSE(field->IsBonusShown());
}

// The strike on a board of its own, the field unbound.
class SpecialAttackStrikeTest : public ::testing::Test {
protected:
    // The harness is declared first and so exists before the board that is built on it. The
    // controller gets its board before the field is made.
    SpecialAttackStrikeTest() : board(harness) {
        main.board = &board.Board();
        // A null registry leaves the field without scene parts, so this test covers target choice,
        // marks and block changes alone.
        field = std::make_unique<FightField>(&main, HeroTypeHero, 100, nullptr);
    }
    qeltest::ScreenHarness harness;
    qeltest::BoardFixture board;
    qeltest::FakeDungeonParent main;
    std::unique_ptr<FightField> field;
};

TEST_F(SpecialAttackStrikeTest, StruckCellsTurnAndObstaclesAreLeftAlone) {
    // Rows are written from the top down, so the O in the last line is cell (0, 0), at the foot of
    // the left column.
    board.Type(
        "1111111\n"
        "1111111\n"
        "1111111\n"
        "1111111\n"
        "1111111\n"
        "O111111\n");
    field->TargetingSpecialAttack(TypeSpAtk_Vert1_L);
    EXPECT_EQ(field->TargetIndex(), (std::vector<EndlessDungeon::Cell>{{0, 1}}));
    EXPECT_EQ(field->ShownMarks().size(), 1u);
    // The second argument picks what struck blocks become: true gives hard blocks, as here, and
    // false gives the Ojama type in the column strike below.
    EXPECT_EQ(field->ProcSpecialAttack(TypeSpAtk_Vert1_L, true), 1);
    EXPECT_EQ(field->ShownMarks().size(), 0u);
    EXPECT_EQ(main.stopTargetings, 1);
    // The skipped obstacle puts the cursor past the cell chosen.
    EXPECT_EQ(field->ojamaIndex, 2);
    // The blocks' types are read after two board frames, not directly after the strike.
    board.Step(2);
    EXPECT_EQ(board.At(0, 1).getType(), Qel::BlockTypeHard);

    // A whole column with its next block; the obstacle at its foot is not counted.
    field->ojamaIndex = 0;
    field->TargetingSpecialAttack(TypeSpAtk_Vert6_L);
    EXPECT_EQ(field->ShownMarks().size(), 5u);
    // Only cells 2 to 5 change, which makes 4. Cell 0 is the obstacle and cell 1 is already hard
    // from the first strike and stays so.
    EXPECT_EQ(field->ProcSpecialAttack(TypeSpAtk_Vert6_L, false), 4);
    board.Step(2);
    for (int y = 2; y <= 5; ++y) EXPECT_EQ(board.At(0, y).getType(), Qel::BlockTypeOjama) << y;
    EXPECT_EQ(board.At(0, 1).getType(), Qel::BlockTypeHard);
    // For a column attack the cursor counts columns, so one strike moves it from 0 to 1 however
    // many cells were passed over.
    EXPECT_EQ(field->ojamaIndex, 1);
}

}  // namespace

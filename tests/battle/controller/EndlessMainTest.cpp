// The battle controller's state machine, its hero clock and its frame gating, driven in
// process with a fake hero field: heroes fall when the test says so.
#include <gtest/gtest.h>

#include "core/CRandom.h"
#include "core/assets/PuzzleTextResource.h"
#include "core/libdef.h"
#include "core/savedata/GlobalVariable.h"
#include "core/scenes/EscapeButtonManager.h"
#include "domain/GlobalData.h"
#include "domain/HeroEntity.h"
#include "domain/HeroList.h"
#include "engine/Scenes.h"
#include "puzzle/effects/PuzzleLogoEffect.h"
#include "puzzle/scene/PuzzleSerializeFieldManager.h"
#include "ui/MenuInfoManager.h"
#include "support/battle/BattleHarness.h"

namespace Qel::Battle {
namespace {

using qeltest::BattleHarness;
using S = Puzzle::PuzzleMain::PuzzleState;

// A battle in its game state with hero 0.
class BattleTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests below may
    // dereference Main() without checking that the battle came up.
    void SetUp() override { ASSERT_TRUE(h.StartGame()); }
    EndlessMain& Main() { return *h.Main(); }
    // Defeats the current hero and steps until the next hero's game state (or the result).
    ::testing::AssertionResult DefeatHero(std::vector<S>* states = nullptr) {
        h.Field()->Defeat();
        // The bound turns a state machine that no longer advances into a failure naming the state,
        // instead of an endless loop.
        for (int i = 0; i < 600; ++i) {
            h.StepReading();
            const S now = Main().State();
            // Repeats are collapsed, so the list holds transitions and not frames. The state
            // before the first step is not recorded.
            if (states && (states->empty() || states->back() != now)) states->push_back(now);
            // This is checked after the very first step too, so the fall must be noticed in that
            // step. A battle still in its game state then would count as having reached the next
            // hero.
            if (now == S::PuzzleStateGame || now == S::PuzzleStateResult)
                return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << "stuck in state " << Main().State();
    }
    // GoogleTest builds a new fixture for each test, so no test inherits another's harness.
    // Globals such as libdef::g_random outlive it, which is why tests that depend on the draw seed
    // it themselves.
    BattleHarness h;
};

TEST_F(BattleTest, EntryShowsTheStageAndTheFirstHero) {
    EXPECT_EQ(h.LabelText("DungeonName"), "WORLD : 1");
    EXPECT_EQ(h.LabelText("StageName"), "1-1");
    EXPECT_EQ(h.LabelText("HiScore"), "1234");
    EXPECT_EQ(h.LabelText("Hero"), "勇者 1 / 3");
    // The information panel shows once the hero has started; the pause button after the
    // main tutorial.
    EXPECT_TRUE(Main().IsStart());
    EXPECT_TRUE(h.IsActive(std::string(BattleHarness::kInfoPath)));
    EXPECT_TRUE(h.IsActive(std::string(BattleHarness::kInfoPath) + "/PauseButton"));
    EXPECT_TRUE(h.Log().Contains("EndlessMain: game state, hero 1 / 3")) << h.Log().Joined();
}

TEST_F(BattleTest, ThreeHeroesFallInTurnAndTheBossEndsInTheResult) {
    for (int hero = 0; hero < 2; ++hero) {
        std::vector<S> states;
        ASSERT_TRUE(DefeatHero(&states));
        EXPECT_EQ(states,
                  (std::vector<S>{S::PuzzleStateClear, S::PuzzleStateRestart, S::PuzzleStateStart,
                                  S::PuzzleStateStart2, S::PuzzleStateGame}))
            << "after hero " << hero;
        // The index counts from 0 and the label from 1: after the first fall the index is 1 and
        // the label reads 2 / 3.
        EXPECT_EQ(Main().GetHeroIndex(), hero + 1);
        EXPECT_EQ(h.Field()->HeroIndex(), hero + 1);
        EXPECT_EQ(h.LabelText("Hero"), "勇者 " + std::to_string(hero + 2) + " / 3");
    }
    ASSERT_TRUE(DefeatHero());
    EXPECT_EQ(Main().State(), S::PuzzleStateResult);
    EXPECT_EQ(Main().Result(), Puzzle::PuzzleMain::ResultStateClear);
    EXPECT_TRUE(Main().IsDefeatBoss());
    // Nobody follows the boss, so the index stays on him instead of moving to 3.
    EXPECT_EQ(Main().GetHeroIndex(), 2);
    EXPECT_EQ(h.LabelText("Hero"), "勇者 3 / 3");
    // A touch on the result's last phase closes the battle behind the fade.
    h.TapAt({360, 300});
    // A clear leads on to the next stage on the world map.
    ASSERT_TRUE(h.StepUntil([&] { return eng::Scenes::ActiveName() == "WorldMapNew"; }, 120,
                            "the battle ends"));
    EXPECT_EQ(GlobalVariable::Instance()->GetDispDungeonMenuMode(), DispDungeonMenuMode::NextStage);
}

TEST_F(BattleTest, ATouchSkipsTheBossCautionForGood) {
    ASSERT_TRUE(DefeatHero());
    // DefeatHero would run on through the restart state to the game state, past the caution this
    // test needs to interrupt. The fall is therefore triggered directly and stepped only as far as
    // the restart.
    h.Field()->Defeat();
    ASSERT_TRUE(h.StepUntilState(S::PuzzleStateRestart));
    h.Step(5);  // the boss is ready; his caution runs for 7 s
    ASSERT_EQ(Main().State(), S::PuzzleStateRestart);
    ASSERT_TRUE(Main().IsCautionRunning());
    EXPECT_FALSE(Main().GetCaution()->IsEndCaution());
    h.PressAt({360, 300}, 1);
    // The skip is checked while the finger is still down: the press itself sets it, not the
    // release.
    EXPECT_TRUE(Main().IsSkipBoss());
    h.Release();
    EXPECT_EQ(Main().State(), S::PuzzleStateStart);
    EXPECT_FALSE(Main().IsCautionRunning());
    EXPECT_TRUE(Main().GetCaution()->IsEndCaution());
}

TEST_F(BattleTest, AFallenHeroGetsOneOfTenLinesTheBossHisOwn) {
    PuzzleTextResource* texts = PuzzleTextResource::Instance();
    ASSERT_NE(texts, nullptr);
    for (int32_t seed : {1, 7, 12345}) {
        libdef::g_random.SetSeed(seed);
        // Drawing from a copy predicts the battle's next number without using it up. The
        // prediction holds as long as choosing the line is the first draw after the seeding.
        CRandom copy = libdef::g_random;
        const int r = copy.GetI();
        h.Field()->Defeat();
        h.Step();
        ASSERT_EQ(Main().State(), S::PuzzleStateClear);
        // The ten lines have the consecutive ids 114 to 123. A draw of 37, for example, leaves 7
        // and selects text 121.
        EXPECT_EQ(Main().GetMessageWindow()->GetText(), texts->Get(114 + r % 10))
            << "seed " << seed;
        // In the clear state the index still names the hero who fell. The loop therefore ends with
        // the second hero's fall, and the boss is left standing for the half below.
        if (Main().GetHeroIndex() == 1) break;
        ASSERT_TRUE(h.StepUntilState(S::PuzzleStateGame, 600));
    }
    ASSERT_TRUE(h.StepUntilState(S::PuzzleStateGame, 600));
    ASSERT_EQ(Main().GetHeroIndex(), 2);
    auto* roster = Domain::Core::GlobalData::Instance().HeroEntity()->GetHeroList();
    libdef::g_random.SetSeed(99);
    CRandom saved = libdef::g_random;
    h.Field()->Defeat();
    h.Step();
    CRandom after = libdef::g_random;
    // The boss's line is asked of the roster with the generator rewound to where it stood before
    // his fall, so a draw made in there repeats the battle's own. Afterwards the generator is put
    // back to where the battle had left it.
    libdef::g_random = saved;
    const std::string bossLine =
        roster->GetMsgBossDead(roster->GetDungeonNo(), roster->GetStageNo());
    libdef::g_random = after;
    EXPECT_EQ(Main().GetMessageWindow()->GetText(), bossLine);
}

TEST_F(BattleTest, AFallenHerosLogoStandsWhileTheAdviceRunsAndItsEndLetsTheNextHeroCome) {
    Puzzle::PuzzleLogoEffect* logo = Main().StrikeLogo();
    ASSERT_NE(logo, nullptr);
    // Never begun, a logo never reports its end: the clear state could not wait on it.
    EXPECT_FALSE(logo->IsEndEffect());
    h.Field()->Defeat();
    h.Step(30);
    ASSERT_EQ(Main().State(), S::PuzzleStateClear);
    EXPECT_TRUE(logo->IsDraw);
    EXPECT_FALSE(logo->IsEndEffect());
    EXPECT_FALSE(Main().StartLogo()->IsDraw);
    // The loop ends either on leaving the clear state or after 600 steps. The assertion after it
    // tells the two apart.
    for (int i = 0; i < 600 && Main().State() == S::PuzzleStateClear; ++i) h.StepReading();
    ASSERT_EQ(Main().State(), S::PuzzleStateRestart);
    EXPECT_TRUE(logo->IsEndEffect());
    EXPECT_FALSE(logo->IsDraw);
}

TEST(BattleHeader, ShowsTheRankAndGoldTheLatestLoginLeft) {
    BattleHarness h;
    // The fixture is not used here because its SetUp would already have started the game. The
    // login values have to be in place between the preparation and the start for the header to
    // show them.
    h.PrepareBattle();
    GlobalVariable* global = GlobalVariable::Instance();
    API::ResponseParam::LoginUserInfo info;
    info.lv = "23";
    info.axe = "4";
    global->SetLoginUserInfo(info);
    // The two amounts are shown as one sum: 30 + 12 gives the 42 expected in the header.
    global->SetGold(30, 12);
    ASSERT_TRUE(h.StartGame());
    const std::string header = "UI Root/Camera/Panel/MenuInfo/Info/Infomation/";
    EXPECT_EQ(h.Text(header + "Rank"), "23");
    EXPECT_EQ(h.Text(header + "Gold"), "42");
    MenuInfoManager* bar = h.Task()->Registry()->GetMenuInfoManager();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetUserRank(), 23u);
    EXPECT_EQ(bar->GetPickNum(), 4u);
}

TEST_F(BattleTest, ALossOutsideTheGameStateActsAtTheNextGameFrame) {
    h.Field()->Defeat();
    ASSERT_TRUE(h.StepUntilState(S::PuzzleStateRestart));
    // The loss is reported during the restart state, where it has to be kept and not acted on.
    // Acting at once would leave the start states out of the list below.
    Main().SetGameOver();
    std::vector<S> states;
    for (int i = 0; i < 300 && Main().State() != S::PuzzleStateGameOverInit; ++i) {
        h.StepReading();
        if (states.empty() || states.back() != Main().State()) states.push_back(Main().State());
    }
    // The hero starts as usual; the first game-state frame acts on the loss.
    EXPECT_EQ(states, (std::vector<S>{S::PuzzleStateStart, S::PuzzleStateStart2, S::PuzzleStateGame,
                                      S::PuzzleStateGameOverInit}));
}

TEST_F(BattleTest, TheHeroClockRunsInTheGameStateOnly) {
    const float heroTime = static_cast<float>(Main().GetHeroTime());
    // Guarantees that the clock value set next, 60 s short of the hero time, is still positive.
    ASSERT_GT(heroTime, 60000.f);
    // 60 s left: "1:00"; one ms later "0:59".
    Main().SetTime(heroTime - 60000.f);
    // One frame takes the time left just below 60 s. Seconds are cut off and not rounded, so the
    // label drops to 0:59 at once, just as 65400 ms reads 1:05.
    h.Step();
    EXPECT_EQ(h.LabelText("Time"), "0:59");
    EXPECT_EQ(EndlessMain::TimeText(60000), "1:00");
    EXPECT_EQ(EndlessMain::TimeText(59999), "0:59");
    EXPECT_EQ(EndlessMain::TimeText(65400), "1:05");

    // Asleep or in fever the clock stands while the play time runs.
    const float before = Main().Time();
    const float total = Main().GetTotalTime();
    Main().SetPauseTime(true);
    h.Step(3);
    EXPECT_EQ(Main().Time(), before);
    EXPECT_GT(Main().GetTotalTime(), total);
    Main().SetPauseTime(false);
    auto* fever = h.Task()->Registry()->GetFeverManager();
    fever->BeginFever();
    fever->HoldGame(false);  // the fever's start animation is over
    h.Step(3);
    EXPECT_EQ(Main().Time(), before);
    EXPECT_GT(Main().GetTotalTime(), total);
    fever->EndFever();

    // Lost in the first game frame in which the clock reaches the hero time.
    Main().SetTime(heroTime - 34.f);
    // One step must leave the clock short of the hero time and the second must reach it. With
    // equal frames, that means a frame adds at least 17 ms and less than 34 ms.
    h.Step();
    EXPECT_EQ(Main().State(), S::PuzzleStateGame);
    h.Step();
    EXPECT_EQ(Main().State(), S::PuzzleStateGameOverInit);
    // The clock may overshoot the hero time within the frame, but the label stops at zero.
    EXPECT_EQ(h.LabelText("Time"), "0:00");
}

TEST(EndlessMainClock, HeroTimeSumsItsAdditionsInSinglePrecisionThenRoundsUp) {
    struct Case {
        int rosterMs;
        float flat, share;
        int walkSeconds;
        int total;
    };
    // In the second case 60000 + 0.25 + 0.5 is 60000.75, which rounds up once at the end to 60001.
    // Rounding after each addition would give 60002. In the third, the walk's 2 s count as 2000
    // ms: 60000 + 1000 + 6000 + 2000 = 69000.
    for (const Case& c : {Case{60000, 0, 0, 0, 60000}, Case{60000, 0.25f, 0.5f, 0, 60001},
                          Case{60000, 1000, 6000, 2, 69000},
                          // 2^24 + 1 is not a float: single precision drops the 1.
                          Case{16777216, 1, 0, 0, 16777216}})
        EXPECT_EQ(EndlessMain::SumHeroTime(c.rosterMs, c.flat, c.share, c.walkSeconds), c.total)
            << c.rosterMs << " + " << c.flat << " + " << c.share << " + " << c.walkSeconds << " s";
}

TEST_F(BattleTest, FramesAreGatedByLoadingPauseHoldsAndEffects) {
    struct Case {
        const char* what;
        // Passing true closes the gate and false opens it again. The cut-in case inverts the value
        // because its flag says loaded, not blocked.
        std::function<void(bool)> set;
    };
    auto* cutIn = h.Task()->Registry()->GetHeroCutInEffect();
    const std::vector<Case> cases{
        {"hero cut-in not loaded", [&](bool on) { cutIn->SetLoadedForTests(!on); }},
        {"game held", [&](bool on) { Main().SetGamePause(on); }},
        {"skill cut-in", [&](bool on) { Main().GetPuzzleSkill()->SetPlayAnimForTests(on); }},
        {"item effect", [&](bool on) { Main().SetItemEffectForTests(on); }},
    };
    for (const Case& c : cases) {
        const float total = Main().GetTotalTime();
        c.set(true);
        h.Field()->Defeat();  // not even a fallen hero is noticed
        h.Step(2);
        EXPECT_EQ(Main().GetTotalTime(), total) << c.what;
        EXPECT_EQ(Main().State(), S::PuzzleStateGame) << c.what;
        // A standing hero is put back before the gate opens. Otherwise the next step would notice
        // the fall and leave the game state, which the following case expects to start from.
        h.Field()->ResetHero(Domain::Hero::HeroTypeHero, 0, 100, 10);
        c.set(false);
        h.Step();
        // That time runs again shows it was this gate that had stopped it, and that no gate is
        // left closed for the next case.
        EXPECT_GT(Main().GetTotalTime(), total) << c.what;
    }
    // Paused: only the pause step runs.
    h.PressBack();
    ASSERT_TRUE(Main().IsPause());
    const float total = Main().GetTotalTime();
    h.Step(2);
    EXPECT_EQ(Main().GetTotalTime(), total);
    // Finished: nothing.
    Main().ProcGameOver();
    EXPECT_TRUE(Main().IsFinish());
}

TEST(BattleLoading, ALoadThatGivesUpLeavesForTheWorldMapAfterTheError) {
    BattleHarness h({.fieldSetup = [](qeltest::FakeHeroField& field) {
        field.holdLoading = true;
        field.loadFailed = true;
    }});
    // The scene is loaded directly, since with the field's loading failed the battle does not get
    // to the game state.
    ASSERT_TRUE(h.LoadScene("Puzzle", eng::SceneArgs::Of(PuzzleStartData::Current())));
    ASSERT_TRUE(h.StepUntil([&] { return h.Main() && h.Main()->IsLoadErrorShown(); }, 10,
                            "the error dialog"));
    EXPECT_EQ(h.Main()->State(), S::PuzzleStateInit);
    h.Step(30);
    ASSERT_TRUE(h.Tap("UI Root/Camera/Panel/DialogBox/Panel/EtcBtn"));
    EXPECT_TRUE(h.StepUntilSceneLoaded("WorldMapNew", 120));
}

TEST(BattleTutorial, AMainTutorialBattleHasNoPauseButton) {
    BattleHarness h({.mainTutorialState = 0});
    ASSERT_TRUE(h.LoadPuzzle());
    ASSERT_TRUE(h.StepUntilState(S::PuzzleStateGame));
    EXPECT_TRUE(h.Main()->GetPuzzleBase()->IsTutorialBoard());
    EXPECT_FALSE(h.IsActive(std::string(BattleHarness::kInfoPath) + "/PauseButton"));
    // With the panel itself active, the missing button cannot be put down to a hidden parent.
    EXPECT_TRUE(h.IsActive(std::string(BattleHarness::kInfoPath)));
}

}  // namespace
}  // namespace Qel::Battle

// The battle tutorial: which battle has a script, how a step ends (its wait, a WaitTime, the
// advice, a guided dig), the log line of every operation, that the scripted blocks never
// outlive their battle, and the four shipped scripts played through to their last step with
// the guides' own cells dug, slid and pressed.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "battle/controller/EndlessMain.h"
#include "battle/result/EndlessResult.h"
#include "core/CSVReader.h"
#include "core/assets/PuzzleTextResource.h"
#include "core/savedata/GlobalVariable.h"
#include "domain/GlobalData.h"
#include "domain/MonsterSkillEntity.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/SceneDrawer.h"
#include "engine/ui/Widget.h"
#include "puzzle/board/PuzzleBlock.h"
#include "puzzle/board/PuzzleTutorialBlockDataManager.h"
#include "puzzle/ui/PuzzleSkill.h"
#include "puzzle/ui/PuzzleSkillUI.h"
#include "support/FrameCapture.h"
#include "support/UiProbe.h"
#include "support/battle/BattleHarness.h"
#include "ui/MenuButton.h"
#include "ui/PuzzleMessage.h"
#include "ui/TutorialManager.h"
#include "ui/TutorialPanelManager.h"
#include "ui/TutorialProgressManager.h"

namespace Qel::Battle {
namespace {

using qeltest::BattleHarness;
using S = Puzzle::PuzzleMain::PuzzleState;
using R = EndlessResult;
constexpr float kFrameMs = 1000.f / 30.f;
constexpr const char* kHeader = "state,progress,operationParam,nextProgressWait\n";
constexpr const char* kResult = "UI Root/Camera/Panel/Result";
// Above the corridor: a touch there digs nothing and presses nothing.
constexpr eng::Vec2 kNeutralPoint{360, 60};
// On the corridor, above the board: a touch there reaches no block.
constexpr eng::Vec2 kCorridorPoint{600, 900};

std::string StepLine(int step) {
    return "===== EndlessMain チュートリアル進行度：" + std::to_string(step) + " state = ";
}

// The first battle of the tutorial (main state 2) on a step table of three steps: step 1
// waits for the first hero's start, so step 2, the case's, runs in the first game frame, and
// step 3 holds the hero, which shows when it has run (its guide keeps it out of a wait).
struct RunnerBattle {
    RunnerBattle(const std::string& ops, int wait) : h({.mainTutorialState = 2}) {
        TutorialProgressManager::Instance().SetTableTextForTests(
            std::string(kHeader) + "3,1,18,0\n3,2," + ops + "," + std::to_string(wait) +
            "\n3,3,4_1|11_6_4,0\n");
    }
    EndlessMain& Main() { return *h.Main(); }
    ::testing::AssertionResult RunStep2() {
        if (auto r = h.LoadPuzzle(); !r) return r;
        return h.StepUntil([&] { return log.Contains(StepLine(2)); }, 300, "step 2");
    }
    // Frames stepped until pred holds, or -1.
    int FramesUntil(const std::function<bool()>& pred, int max = 400) {
        for (int i = 1; i <= max; ++i) {
            h.Step();
            if (pred()) return i;
        }
        return -1;
    }
    bool Step3Ran() { return Main().IsTutorialPauseTime(); }

    BattleHarness h;
    eng::LogCapture log;
};

// What a player has of a lit block while a line names it: the board takes touches, the
// guide's frame lies inside the board's clip and clear of the advice window, and the frame
// changes what is drawn there.
void ExpectLitBlockInSight(BattleHarness& h, eng::GameObject& guide) {
    EXPECT_TRUE(h.Main()->GetBoard()->IsEnable()) << "the board takes no touch";
    const eng::GameObject* frame = guide.Find("Frame");
    ASSERT_NE(frame, nullptr);
    const auto rect = qeltest::UiProbe::ScreenRect(*frame);
    ASSERT_TRUE(rect);
    const eng::GameObject* puzzle = h.Find("UI Root/Camera/Panel/Puzzle");
    ASSERT_NE(puzzle, nullptr);
    const auto clip = puzzle->GetComponent<eng::ui::Panel>()->WorldClip();
    const eng::Camera* camera = eng::SceneDrawer::CameraFor(*puzzle);
    ASSERT_TRUE(clip && camera);
    const eng::Vec2 a = camera->WorldToScreenPoint(clip->first);
    const eng::Vec2 b = camera->WorldToScreenPoint(clip->second);
    const eng::RectF board{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x),
                           std::fabs(b.y - a.y)};
    EXPECT_EQ(rect->Intersect(board), *rect)
        << "the guide at " << rect->x << "," << rect->y << " outside the board's clip";
    const auto window =
        qeltest::UiProbe::ScreenRect(*h.Find("UI Root/Camera/Panel/AdviceWindow/Window"));
    ASSERT_TRUE(window);
    const eng::RectF covered = rect->Intersect(*window);
    EXPECT_TRUE(covered.w <= 0 || covered.h <= 0) << "the advice window over the guide";
    const eng::Vec2 inside{rect->x + rect->w / 2, rect->y + 8};
    qeltest::FrameCapture capture(h);
    ASSERT_TRUE(capture.Capture());
    const eng::Color lit = capture.At(inside);
    guide.SetActive(false);
    ASSERT_TRUE(capture.Capture());
    const eng::Color bare = capture.At(inside);
    guide.SetActive(true);
    EXPECT_TRUE(qeltest::Differs(lit, bare, 12)) << "no guide drawn over its block";
}

TEST(BattleTutorialSteps, AStepEndsAfterItsWaitOrItsWaitTime) {
    struct Case {
        const char* ops;
        int wait;
        // Milliseconds the step runs before the tutorial wait begins (0: in its own frame).
        float beforeWait;
    };
    const Case cases[] = {
        {"1_1", 2000, 0},
        {"6_1500", 0, 1500},
        // Nothing to do still passes through the wait of the step.
        {"5|0|28|99", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ops);
        RunnerBattle b(c.ops, c.wait);
        ASSERT_TRUE(b.RunStep2());
        if (c.beforeWait == 0) {
            EXPECT_EQ(b.Main().State(), S::PuzzleStateTutorialWait);
        } else {
            EXPECT_EQ(b.Main().State(), S::PuzzleStateGame);
            const int frames =
                b.FramesUntil([&] { return b.Main().State() == S::PuzzleStateTutorialWait; });
            ASSERT_GT(frames, 0);
            EXPECT_GE(frames * kFrameMs, c.beforeWait - 0.5f);
            EXPECT_LT(frames * kFrameMs, c.beforeWait + kFrameMs + 0.5f);
        }
        EXPECT_EQ(b.Main().TutorialBackupState(), S::PuzzleStateGame);
        EXPECT_FALSE(b.Step3Ran());
        const int frames =
            b.FramesUntil([&] { return b.Main().State() != S::PuzzleStateTutorialWait; });
        ASSERT_GT(frames, 0);
        EXPECT_GE(frames * kFrameMs, static_cast<float>(c.wait) - 0.5f);
        EXPECT_LT(frames * kFrameMs, static_cast<float>(c.wait) + kFrameMs + 0.5f);
        EXPECT_EQ(b.Main().State(), S::PuzzleStateGame);
        // The next step's operations ran in the frame the wait ended.
        EXPECT_TRUE(b.Step3Ran());
    }
}

TEST(BattleTutorialSteps, AdviceLocksTheBoardAndEndsWithTheTouchThatClosesIt) {
    RunnerBattle b("10_70_0|1_1", 0);
    ASSERT_TRUE(b.RunStep2());
    EXPECT_EQ(b.Main().State(), S::PuzzleStateTutorialMaouAdvice);
    for (int x = 0; x < 7; ++x)
        for (int y = 0; y < 6; ++y) {
            const Puzzle::PuzzleBlock* block = b.Main().GetBoard()->GetBlock(x, y);
            EXPECT_TRUE(block->IsTouchLock() && block->IsSlideLock()) << x << "," << y;
        }
    PuzzleMessage* window = b.Main().GetMessageWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetText(), PuzzleTextResource::Instance()->Get(70));
    b.h.Step(20);
    EXPECT_EQ(b.Main().State(), S::PuzzleStateTutorialMaouAdvice);
    window->ForceMessageFinish();
    b.h.Step(20);
    // Read, but not touched: the advice holds.
    EXPECT_EQ(b.Main().State(), S::PuzzleStateTutorialMaouAdvice);
    b.h.TapAt(kNeutralPoint);
    ASSERT_GT(b.FramesUntil([&] { return b.Step3Ran(); }, 60), 0);
    EXPECT_EQ(b.Main().State(), S::PuzzleStateGame);
}

TEST(BattleTutorialSteps, AGuideWaitsForItsDigAndTheDigFetchesTheNextStep) {
    RunnerBattle b("11_3_0", 0);
    ASSERT_TRUE(b.RunStep2());
    EXPECT_EQ(b.Main().State(), S::PuzzleStateGame);
    Puzzle::PuzzleBase& board = *b.Main().GetBoard();
    Puzzle::PuzzleBlock* guided = board.GetBlock(3, 0);
    ASSERT_NE(guided->TouchGuide(), nullptr);
    EXPECT_TRUE(guided->TouchGuide()->ActiveSelf());
    ASSERT_TRUE(b.h.StepUntil([&] { return board.MovingCount() == 0; }, 120, "the board landed"));
    b.h.Step(30);
    EXPECT_FALSE(b.Step3Ran());
    EXPECT_EQ(b.Main().State(), S::PuzzleStateGame);
    b.h.TapAt(b.h.ScreenPointOf(guided->Owner()));
    ASSERT_GT(b.FramesUntil([&] { return b.Step3Ran(); }, 10), 0);
    EXPECT_FALSE(guided->TouchGuide()->ActiveSelf());
}

// A line beside a lit block speaks over the live board: the state stays the game's, touches
// elsewhere neither page nor close it, and the block's dig closes it and moves the script on.
TEST(BattleTutorialSteps, AnAdviceBesideALitBlockStaysUntilTheBlockIsDug) {
    RunnerBattle b("2_3_0_0|11_3_0|10_70_0", 0);
    ASSERT_TRUE(b.RunStep2());
    EndlessMain& main = b.Main();
    Puzzle::PuzzleBlock* guided = main.GetBoard()->GetBlock(3, 0);
    ASSERT_TRUE(b.h.StepUntil([&] { return main.GetBoard()->MovingCount() == 0; }, 120,
                              "the board landed"));
    b.h.StepReading(40);
    EXPECT_EQ(main.State(), S::PuzzleStateGame);
    EXPECT_FALSE(main.IsAdviceClosed());
    EXPECT_EQ(main.GetMessageWindow()->GetText(), PuzzleTextResource::Instance()->Get(70));
    EXPECT_TRUE(main.GetMessageWindow()->IsEndMessage()) << "the whole line on its one page";
    ExpectLitBlockInSight(b.h, *guided->TouchGuide());
    b.h.TapAt(kCorridorPoint);
    b.h.Step(40);
    EXPECT_FALSE(main.IsAdviceClosed());
    EXPECT_FALSE(b.Step3Ran());
    b.h.TapAt(b.h.ScreenPointOf(guided->Owner()));
    ASSERT_GT(b.FramesUntil([&] { return b.Step3Ran(); }, 10), 0);
    EXPECT_TRUE(b.h.StepUntil([&] { return main.IsAdviceClosed(); }, 60, "the advice closed"));
}

// A step that lights a block before the battle has opened waits for it: the blocks still
// wait above the board then, and the board takes no touch.
TEST(BattleTutorialSteps, ALitBlockWaitsForTheOpenedBoard) {
    BattleHarness h({.mainTutorialState = 2});
    eng::LogCapture log;
    TutorialProgressManager::Instance().SetTableTextForTests(
        std::string(kHeader) + "3,1,1_1|2_3_0_0|11_3_0|10_70_0,0\n3,2,4_1,0\n");
    ASSERT_TRUE(h.LoadPuzzle());
    EndlessMain& main = *h.Main();
    ASSERT_TRUE(h.StepUntil([&] { return log.Contains(StepLine(1)); }, 600, "the lit step"));
    EXPECT_TRUE(main.GetBoard()->IsEnable());
    EXPECT_EQ(main.State(), S::PuzzleStateGame);
    Puzzle::PuzzleBlock* guided = main.GetBoard()->GetBlock(3, 0);
    ASSERT_TRUE(
        h.StepUntil([&] { return main.GetBoard()->MovingCount() == 0; }, 120, "the board landed"));
    h.Step(10);
    ExpectLitBlockInSight(h, *guided->TouchGuide());
    h.TapAt(h.ScreenPointOf(guided->Owner()));
    EXPECT_TRUE(h.StepUntil([&] { return main.IsTutorialPauseTime(); }, 10, "the next step"));
}

TEST(BattleTutorialSteps, EveryOperationWritesItsOwnLine) {
    RunnerBattle b(
        "1_1|2_3_4_0|3_1_2_1|4_0|5|6_1500|7_1|8_0|9_2_3|10_70_2|11_1_2|12_4_5|13_1|14_0|15|"
        "16_2|17_3|18|19_1|20|21_1|22_1|23|24|25|26|27|0|31",
        0);
    ASSERT_TRUE(b.RunStep2());
    const std::vector<std::string> expected = {
        "===== ブロック全ての操作ロック状態を変更：True =====",
        "===== 指定ブロック(3,4)のタッチ操作ロック状態を変更：False =====",
        "===== 指定ブロック(1,2)のスライド操作ロック状態を変更：True =====",
        "===== 勇者の進行ロック状態を変更：False =====",
        "===== 時間経過：1500 =====",
        "===== ブロック全ての落下ロック状態を変更：True =====",
        "===== 魔物の攻撃ロック状態を変更：False =====",
        "===== 指定ブロック(2,3)に勇者の攻撃によるターゲット予約 =====",
        "===== 魔王様のアドバイス(textId：70-faceType：2) =====",
        "===== 指定ブロック(1,2)にタッチガイドを表示 =====",
        "===== 指定ブロック(4,5)にスライドガイドを表示 =====",
        "===== メーターガイドの表示：True =====",
        "===== 勇者のHPガイドの表示：False =====",
        "===== 魔物のスキルを使用可能にする Level：2 =====",
        "===== 魔物のスキルガイドの表示 Level：3 =====",
        "===== 次の勇者がやってくるまで待つ =====",
        "===== 勇者の攻撃ガイドの表示 =====",
        "===== フィーバーゲージ MAX =====",
        "===== フィーバーゲージガイドの表示 =====",
        "===== フィーバーのロック =====",
        "===== ブロック全てを落下 =====",
        "===== リザルト2(魔物のレベルアップ画面)まで待つ =====",
        "===== リザルト2(魔物のレベルアップ画面)から次に進む =====",
        "===== リザルト3(捕獲した勇者表示画面)まで待つ =====",
        "===== リザルト3(捕獲した勇者表示画面)から次に進む =====",
    };
    std::vector<std::string> lines;
    bool inStep = false;
    for (const auto& entry : b.log.Entries()) {
        if (entry.text.starts_with(StepLine(2))) {
            inStep = true;
            continue;
        }
        if (inStep && entry.text.starts_with("=====") &&
            entry.text.find("進行度") == std::string::npos)
            lines.push_back(entry.text);
    }
    EXPECT_EQ(lines, expected);
}

TEST(BattleTutorialScript, ABattleBeforeNoScriptedStateShowsTheStageStartAndRunsNoStep) {
    // Main state 0: the next state is the demon lord's talk, not a battle of the tutorial.
    BattleHarness h({.mainTutorialState = 0});
    eng::LogCapture log;
    ASSERT_TRUE(h.LoadPuzzle());
    ASSERT_TRUE(
        h.StepUntil([&] { return h.Main()->State() == S::PuzzleStateStart; }, 300, "the start"));
    EXPECT_TRUE(h.Main()->GetBoard()->IsTutorialBoard());
    EXPECT_FALSE(h.Main()->HasTutorialScript());
    EXPECT_EQ(h.Main()->GetMessageWindow()->GetText(), h.Main()->GetMaouMsgStageStart());
    EXPECT_FALSE(Puzzle::PuzzleTutorialBlockDataManager::Instance().IsExistData());
    ASSERT_TRUE(h.StepUntilState(S::PuzzleStateGame, 300));
    h.StepReading(60);
    EXPECT_FALSE(log.Contains("チュートリアル進行度"));
}

TEST(BattleTutorialScript, ScriptedBlocksTheLessonLeftNeverReachTheNextBattle) {
    BattleHarness h({.mainTutorialState = 2});
    ASSERT_TRUE(h.LoadPuzzle());
    auto& queue = Puzzle::PuzzleTutorialBlockDataManager::Instance();
    ASSERT_TRUE(queue.IsExistData()) << "the first script is longer than its board";
    // The lesson ends (here by leaving for another scene): what it did not use goes.
    ASSERT_TRUE(h.LoadScene("WorldMapNew"));
    h.Step(2);
    EXPECT_FALSE(queue.IsExistData());

    // Even a queue left standing (all Level5, which a stage's first board never draws)
    // shows in no normal battle.
    std::string cell;
    for (int i = 0; i < 60; ++i) cell += "4_0|";
    queue.SetTableTextForTests("id,queue\n3," + cell + "\n");
    queue.Initialize(3);
    GlobalVariable::LoginUserInfo info = GlobalVariable::Instance()->GetLoginUserInfo().value();
    info.maintutorial = "19";
    GlobalVariable::Instance()->SetLoginUserInfo(info);
    ASSERT_TRUE(h.LoadPuzzle());
    Puzzle::PuzzleBase& board = *h.Main()->GetBoard();
    EXPECT_FALSE(board.IsTutorialBoard());
    for (int x = 0; x < 7; ++x)
        for (int y = 0; y < 6; ++y) EXPECT_NE(board.GetBlock(x, y)->getType(), BlockTypeLevel5);
    ASSERT_TRUE(h.StepUntilState(S::PuzzleStateGame, 300));
    h.StepReading(60);
    for (int x = 0; x < 7; ++x)
        for (int y = 0; y < 6; ++y) EXPECT_NE(board.GetBlock(x, y)->getType(), BlockTypeLevel5);
}

// The script's holds on the result: leaving the level-up page waits for the next step's
// go-ahead, and so does the captured-hero hold; without the go-ahead the page stays.
TEST(BattleTutorialResult, TheLevelUpAndCapturedHeroHoldsWaitForTheirGoAhead) {
    struct Case {
        const char* levelUpNext;  // the step fetched on leaving the level-up page
        bool released;
    };
    const Case cases[] = {{"25", true}, {"11_6_4", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levelUpNext);
        BattleHarness h({.mainTutorialState = 2});
        TutorialProgressManager::Instance().SetTableTextForTests(
            std::string(kHeader) + "3,1,24,0\n3,2," + c.levelUpNext + ",0\n3,3,26,0\n3,4,27,0\n");
        ASSERT_TRUE(h.LoadPuzzle());
        EndlessMain& main = *h.Main();
        EndlessResult& result = *main.GetResult();
        result.SetResultSender([](EndlessResult&, bool) {});
        ASSERT_TRUE(h.StepUntilState(S::PuzzleStateGame, 300));
        EXPECT_TRUE(main.IsTutorialResultMonsterLevelUpWait());
        for (int hero = 0; hero < 3 && result.GetPhase() == R::ResultPhaseNone; ++hero) {
            h.Field()->Defeat();
            for (int i = 0; i < 600 && result.GetPhase() == R::ResultPhaseNone; ++i) {
                h.StepReading();
                if (main.State() == S::PuzzleStateGame && i > 0) break;
            }
        }
        ASSERT_TRUE(h.StepUntil([&] { return result.GetPhase() == R::ResultPhaseConnecting; }, 600,
                                "the result sent"));
        result.OnResultAnswered();
        ASSERT_TRUE(h.StepUntil([&] { return result.GetPhase() == R::ResultPhasePage1Wait; }, 400,
                                "the score page"));
        h.StepReading(5);
        ASSERT_TRUE(h.Tap(std::string(kResult) + "/Score/Button"));
        ASSERT_TRUE(h.StepUntil([&] { return result.GetPhase() == R::ResultPhasePage2Wait; }, 120,
                                "the level-up page"));
        h.StepReading(3);
        ASSERT_TRUE(h.Tap(std::string(kResult) + "/Exp/Button"));
        EXPECT_EQ(result.GetPhase(), R::ResultPhasePage2Tutorial);
        EXPECT_FALSE(main.IsTutorialResultMonsterLevelUpWait());
        std::vector<int> phases;
        for (int i = 0; i < 300 && result.GetPhase() != R::ResultPhaseWait; ++i) {
            if (phases.empty() || phases.back() != result.GetPhase())
                phases.push_back(result.GetPhase());
            h.StepReading();
        }
        auto passed = [&](int phase) {
            return std::find(phases.begin(), phases.end(), phase) != phases.end();
        };
        if (c.released) {
            EXPECT_EQ(result.GetPhase(), R::ResultPhaseWait);
            EXPECT_TRUE(passed(R::ResultPhaseHeroCatchTutorialNext));
            EXPECT_FALSE(main.IsTutorialResultHeroCatchWait());
            EXPECT_FALSE(main.IsTutorialResultHeroCatchNext()) << "the go-ahead was taken";
        } else {
            EXPECT_EQ(result.GetPhase(), R::ResultPhasePage2Tutorial);
            EXPECT_EQ(phases, std::vector<int>{R::ResultPhasePage2Tutorial});
        }
    }
}

// --- The shipped scripts ---

struct ScriptRows {
    std::vector<Puzzle::PuzzleTutolialBlockData> queue;
    std::vector<TutorialProgressManagementResource::Step> steps;
};

ScriptRows ReadScript(int id) {
    ScriptRows rows;
    CSVReader blocks;
    EXPECT_TRUE(blocks.Read(Puzzle::PuzzleTutorialBlockResource::kPath, true));
    const std::string& cell = blocks.GetByKeyS(id, 1);
    const auto queue = Puzzle::PuzzleTutorialBlockDataManager::ParseQueue(cell);
    rows.queue.assign(queue.begin(), queue.end());
    TutorialProgressManagementResource table;
    EXPECT_TRUE(table.Read());
    for (int step = 1; const auto* row = table.Get(id, step); ++step) rows.steps.push_back(*row);
    return rows;
}

TEST(BattleTutorialScript, TheFourScriptsTogetherUseEveryBattleOperation) {
    BattleHarness h({.mainTutorialState = 2});
    std::set<int> used;
    for (int id : {3, 5, 11, 15}) {
        const ScriptRows rows = ReadScript(id);
        EXPECT_FALSE(rows.steps.empty()) << id;
        for (const auto& step : rows.steps)
            for (const auto& op : step.operations) used.insert(static_cast<int>(op.OperationType));
    }
    for (int type = 1; type <= 27; ++type) EXPECT_TRUE(used.contains(type)) << "operation " << type;
}

class ShippedScript : public ::testing::TestWithParam<int> {};

// Plays the script as a player following it: reads and touches the advice, closes the help
// panel, digs, slides and presses exactly what a guide points at, defeats a hero when the
// script waits for the next, and walks the result screen; checks every guided cell holds its
// scripted block when its guide shows.
TEST_P(ShippedScript, ReachesItsLastStepFollowingItsGuides) {
    const int id = GetParam();
    BattleHarness h({.mainTutorialState = id - 1});
    eng::LogCapture log;
    ASSERT_TRUE(h.LoadPuzzle());
    EndlessMain& main = *h.Main();
    ASSERT_EQ(main.TutorialScriptId(), id);
    const ScriptRows rows = ReadScript(id);
    ASSERT_GT(rows.queue.size(), 42u);
    ASSERT_FALSE(rows.steps.empty());
    // The level-1 skill is one with a turn, so its button can be made ready.
    if (auto* skills = Domain::Core::GlobalData::Instance().MonsterSkillEntity()) {
        skills->InitializeBlockType({"1,110,0", "1,0,0", "1,0,0", "1,0,0", "1,0,0"});
        skills->SetBlockTypeSkillLevel(0, 1);
    }
    main.GetResult()->SetResultSender([](EndlessResult&, bool) {});
    Puzzle::PuzzleBase& board = *main.GetBoard();
    // The cells whose blocks the battle has not moved since the first board.
    std::array<std::array<bool, 6>, 7> untouched{};
    for (auto& column : untouched) column.fill(true);
    auto checkScripted = [&](int x, int y, const char* what) {
        EXPECT_TRUE(untouched[x][y]) << what << " guide on a cell already moved: " << x << "," << y;
        const auto& entry = rows.queue[static_cast<size_t>(x * 6 + y)];
        const Puzzle::PuzzleBlock* block = board.GetBlock(x, y);
        EXPECT_EQ(block->getType(), entry.blockType) << what << " guide at " << x << "," << y;
        EXPECT_EQ(block->getIsNutrient(), entry.isNutrient)
            << what << " guide at " << x << "," << y;
    };
    // The lines said while a lit block waits for the player, by their text id.
    std::set<int> namedLit;
    auto whileLit = [&](eng::GameObject& guide) {
        if (main.IsAdviceClosed()) return;
        const std::string& said = main.GetMessageWindow()->GetText();
        for (const auto& step : rows.steps)
            for (const auto& op : step.operations)
                if (op.OperationType == TutorialOperationType::MaouAdvice && !op.Params.empty() &&
                    PuzzleTextResource::Instance()->Get(op.Params[0]) == said)
                    namedLit.insert(op.Params[0]);
        ExpectLitBlockInSight(h, guide);
    };
    bool heroDefeated = false;
    bool resultStarted = false;
    const std::string last = StepLine(static_cast<int>(rows.steps.size()));
    for (int frame = 0; frame < 4000; ++frame) {
        if (log.Contains(last) && !main.HasPendingTutorialProgress() &&
            (!main.IsTutorialResultHeroCatchNext() || resultStarted))
            break;
        const S state = main.State();
        const R::ResultPhase phase = main.GetResult()->GetPhase();
        if (state == S::PuzzleStateTutorialMaouAdvice) {
            if (!main.IsAdviceClosed()) main.GetMessageWindow()->ForceMessageFinish();
            h.TapAt(kNeutralPoint);
            continue;
        }
        if (state == S::PuzzleStateTutorialTipsDisplay) {
            eng::GameObject* panel = TutorialManager::Instance()->PanelObject();
            auto* manager = panel ? panel->GetComponent<TutorialPanelManager>() : nullptr;
            if (manager && manager->GetState() == TutorialPanelManager::State::Wait &&
                manager->_closeButton)
                manager->_closeButton->OnSelectCallback();
            h.Step();
            continue;
        }
        if (phase == R::ResultPhaseConnecting) {
            main.GetResult()->OnResultAnswered();
        } else if (phase == R::ResultPhasePage1Wait || phase == R::ResultPhasePage2Wait) {
            h.StepReading(3);
            (void)h.Tap(std::string(kResult) +
                        (phase == R::ResultPhasePage1Wait ? "/Score/Button" : "/Exp/Button"));
            continue;
        }
        // A script waiting for the next hero, or done with the battle: the hero falls.
        const bool battleDone = main.IsTutorialResultMonsterLevelUpWait() && !resultStarted;
        if (state == S::PuzzleStateGame &&
            ((main.IsTutorialRestartWait() && !heroDefeated) || battleDone)) {
            heroDefeated = true;
            h.Field()->Defeat();
        }
        if (phase != R::ResultPhaseNone) resultStarted = true;
        bool acted = false;
        // A dig waits for the board to stand; a slide goes while the dug column shakes.
        const bool still = board.MovingCount() == 0;
        if (state == S::PuzzleStateGame) {
            for (int x = 0; x < 7 && !acted; ++x)
                for (int y = 0; y < 5 && !acted; ++y) {
                    Puzzle::PuzzleBlock* block = board.GetBlock(x, y);
                    const eng::Vec2 at = h.ScreenPointOf(block->Owner());
                    if (still && block->TouchGuide() && block->TouchGuide()->ActiveSelf()) {
                        checkScripted(x, y, "dig");
                        whileLit(*block->TouchGuide());
                        for (int above = y; above < 6; ++above) untouched[x][above] = false;
                        h.TapAt(at);
                        acted = true;
                    } else if (block->SlideGuide() && block->SlideGuide()->ActiveSelf()) {
                        checkScripted(x, y, "slide");
                        whileLit(*block->SlideGuide());
                        // Towards the neighbour with a hole at this height.
                        int dir = 0;
                        for (int side : {-1, 1}) {
                            const Puzzle::PuzzleColumn* column = board.GetBlockColumn(x + side);
                            if (!column) continue;
                            bool hole = true;
                            for (const auto* b : column->Blocks())
                                hole = hole && std::fabs(b->getY() - block->getY()) >=
                                                   Puzzle::PuzzleBase::blockSizeV;
                            if (hole) dir = side;
                        }
                        ASSERT_NE(dir, 0) << "no hole beside the slide guide";
                        for (int above = y; above < 6; ++above) {
                            untouched[x][above] = false;
                            untouched[x + dir][above] = false;
                        }
                        h.DragAt(at, at + eng::Vec2{40.f * static_cast<float>(dir), 0}, 1);
                        acted = true;
                    }
                }
            for (int level = 0; level < 5 && !acted; ++level) {
                Puzzle::PuzzleSkillUI* button = main.GetPuzzleSkill()->GetSkillUI(level);
                if (button && button->TutorialGuide() && button->TutorialGuide()->ActiveSelf() &&
                    button->GetUIState() == Puzzle::PuzzleSkillUI::SkillIcon) {
                    (void)h.Press("UI Root/Camera/Panel/SkillIconPanel/Skill" +
                                  std::to_string(level + 1) + "/Button");
                    acted = true;
                }
            }
        }
        if (!acted) h.StepReading();
    }
    EXPECT_TRUE(log.Contains(last)) << "script " << id << " stopped short in state " << main.State()
                                    << ", result phase " << main.GetResult()->GetPhase();
    EXPECT_FALSE(TutorialProgressManager::Instance().IsExistData());
    // The lines that name a lit block ("touch the lit block", "slide the lit block", "dig
    // blocks") are said while it waits for the player.
    const std::map<int, std::set<int>> named = {{3, {70}}, {5, {73}}, {11, {}}, {15, {1}}};
    EXPECT_EQ(namedLit, named.at(id));
    if (id == 3) {
        EXPECT_GT(main.MonsterNum(), 0u) << "the guided dig united nothing";
    }
}

INSTANTIATE_TEST_SUITE_P(Scripts, ShippedScript, ::testing::Values(3, 5, 11, 15));

}  // namespace
}  // namespace Qel::Battle

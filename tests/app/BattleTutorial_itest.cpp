// The first battle of the main tutorial against the local game server, in process: an account
// at main state 2 starts "Puzzle" as the start scene's way out, plays the lesson following its
// guides (advice read and touched, the help panel closed, the guided block dug) and then digs
// on to a won result; the server holds main state 3 and heard exactly one tutorial report.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/ClientFlowFixture.h"
#include "battle/controller/EndlessMain.h"
#include "battle/result/EndlessResult.h"
#include "core/assets/PuzzleTextResource.h"
#include "core/libdef.h"
#include "engine/Random.h"
#include "puzzle/board/PuzzleBase.h"
#include "puzzle/board/PuzzleBlock.h"
#include "puzzle/scene/PuzzleTask.h"
#include "support/FrameCapture.h"
#include "support/UiProbe.h"
#include "ui/MenuButton.h"
#include "ui/MessageWindow.h"
#include "ui/PuzzleMessage.h"
#include "ui/TutorialManager.h"
#include "ui/TutorialPanelManager.h"

namespace {

using Qel::StandaloneSceneStartupManager;
using Qel::Battle::EndlessResult;
using S = Qel::Puzzle::PuzzleMain::PuzzleState;
constexpr eng::Vec2 kNeutralPoint{360, 60};

class BattleTutorialFlowTest : public apptest::ClientFlowFixture {
protected:
    Qel::Battle::EndlessMain* Main() const {
        auto* task = eng::FindObjectOfType<Qel::Puzzle::PuzzleTask>();
        return task ? task->MainTask() : nullptr;
    }
    StandaloneSceneStartupManager* Manager() {
        return eng::Scenes::ActiveRoot<StandaloneSceneStartupManager>();
    }
    int Sent(const std::string& path) {
        auto paths = server->Paths();
        return static_cast<int>(std::count(paths.begin(), paths.end(), path));
    }
};

TEST_F(BattleTutorialFlowTest, TheFirstLessonPlaysToItsResultAndReportsTheNextStateOnce) {
    StubScenes({"WorldMapNew", "MainMenu"});
    ASSERT_TRUE(h.LoadScene(StandaloneSceneStartupManager::kSceneName));
    ASSERT_TRUE(
        Await([&] { return h.IsActive("UI Root/SceneButtonCanvas/MainMenu"); }, "scene list"));
    ASSERT_TRUE(
        server->Control("POST", "account", {{"status", {{"maintutorial", "2"}}}}).is_object());
    bool loaded = false;
    Qel::StandaloneStartupHooks::Get().loginAndLoadHomeData([&] { loaded = true; });
    ASSERT_TRUE(Await([&] { return loaded; }, "home data"));
    const auto& info = Qel::GlobalVariable::Instance()->GetLoginUserInfo();
    ASSERT_TRUE(info.has_value());
    ASSERT_EQ(info->maintutorial, "2");

    eng::Random::Seed(1);
    Qel::libdef::SeedRandom(1);
    server->ClearLog();
    Manager()->LoadScene("Puzzle");
    ASSERT_TRUE(Await([] { return eng::Scenes::ActiveName() == "Puzzle"; }, "Puzzle"));
    ASSERT_TRUE(Await([&] { return Main() != nullptr; }, "the battle"));
    ASSERT_EQ(Main()->TutorialScriptId(), 3);
    Qel::TutorialManager* tutorial = Qel::TutorialManager::Instance();
    ASSERT_NE(tutorial, nullptr);

    bool guideChecked = false;
    int digs = 0;
    int frame = 0;
    for (; frame < 12000; ++frame) {
        Qel::Battle::EndlessMain* main = Main();
        if (!main) break;
        EndlessResult* result = main->GetResult();
        if (result && result->GetPhase() == EndlessResult::ResultPhasePage1Wait) break;
        if (result && result->GetPhase() != EndlessResult::ResultPhaseNone) {
            ASSERT_TRUE(
                Await([&] { return result->GetPhase() == EndlessResult::ResultPhasePage1Wait; },
                      "the score page"));
            break;
        }
        const S state = main->State();
        if (state == S::PuzzleStateTutorialMaouAdvice) {
            if (!main->IsAdviceClosed()) main->GetMessageWindow()->ForceMessageFinish();
            h.TapAt(kNeutralPoint);
            continue;
        }
        if (state == S::PuzzleStateTutorialTipsDisplay) {
            eng::GameObject* panel = tutorial->PanelObject();
            auto* manager = panel ? panel->GetComponent<Qel::TutorialPanelManager>() : nullptr;
            if (manager && manager->GetState() == Qel::TutorialPanelManager::State::Wait &&
                manager->_closeButton)
                manager->_closeButton->OnSelectCallback();
            h.Step();
            continue;
        }
        // A line beside a lit block waits for the block; others are read at once.
        if (!main->IsAdviceClosed() && !main->IsAdviceHeldByGuide())
            main->GetMessageWindow()->ForceMessageFinish();
        Qel::Puzzle::PuzzleBase* board = main->GetBoard();
        bool acted = false;
        if (state == S::PuzzleStateGame && board && board->MovingCount() == 0) {
            // The guided block first; once the lesson has let go of the board, dig along the
            // bottom rows as a player would.
            for (int x = 0; x < 7 && !acted; ++x)
                for (int y = 0; y < 5 && !acted; ++y) {
                    Qel::Puzzle::PuzzleBlock* block = board->GetBlock(x, y);
                    if (!block->TouchGuide() || !block->TouchGuide()->ActiveSelf()) continue;
                    if (!guideChecked) {
                        guideChecked = true;
                        h.Step(3);  // the guide's own frames drawn
                        qeltest::FrameCapture capture(h);
                        ASSERT_TRUE(capture.Capture());
                        const eng::Vec2 at = h.ScreenPointOf(block->Owner());
                        const auto guide =
                            qeltest::UiProbe::ScreenRect(*block->TouchGuide()->Find("Frame"));
                        ASSERT_TRUE(guide);
                        EXPECT_LT(std::abs(guide->x + guide->w / 2 - at.x), 2.f);
                        EXPECT_LT(std::abs(guide->y + guide->h / 2 - at.y), 2.f);
                        // The guide's yellow tint lies over the block's own colours.
                        const eng::Color px = capture.At({at.x, at.y + guide->h / 2 - 6});
                        EXPECT_GT(px.r, px.b + 0.1f) << "no guide drawn over its block";
                        EXPECT_FALSE(main->IsAdviceClosed()) << "the line that names it";
                        EXPECT_EQ(main->GetMessageWindow()->GetText(),
                                  Qel::PuzzleTextResource::Instance()->Get(70));
                        EXPECT_EQ(x, 3);
                        EXPECT_EQ(y, 0);
                    }
                    h.TapAt(h.ScreenPointOf(block->Owner()));
                    acted = true;
                }
            if (!acted && !main->IsTutorialPauseTime() && frame % 5 == 0) {
                ++digs;
                Qel::Puzzle::PuzzleBlock* block = board->GetBlock(digs % 7, digs % 3);
                if (!block->IsTouchLock()) {
                    h.TapAt(h.ScreenPointOf(block->Owner()));
                    acted = true;
                }
            }
        }
        if (!acted) h.Step();
    }
    EXPECT_TRUE(guideChecked) << "the lesson showed no guide";
    ASSERT_NE(Main(), nullptr);
    EXPECT_LT(frame, 12000) << "no result; state " << Main()->State() << ", digs " << digs;
    ASSERT_NE(Main(), nullptr);
    ASSERT_NE(Main()->GetResult(), nullptr);
    EXPECT_EQ(Main()->GetResult()->GetPhase(), EndlessResult::ResultPhasePage1Wait);
    EXPECT_NE(Main()->GetResult()->GetRank(), Qel::Domain::Hero::ResultRank_Z);
    EXPECT_EQ(Sent("tutorial_update"), 1);
    EXPECT_EQ(tutorial->GetMainState(), Qel::MainTutorialState::Puzzle01);
    const auto state = server->Control("GET", "account")["state"];
    const auto& account = state["status"]["maintutorial"];
    EXPECT_TRUE(account == "3" || account == 3) << account.dump();
    // The lesson's first hero is caught, though no capture skill raised its ratio: the dig's
    // lessons put caught heroes to work.
    EXPECT_EQ(state["heroes"].size(), 1u) << state["heroes"].dump();
}

}  // namespace

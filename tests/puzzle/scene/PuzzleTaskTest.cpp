// The puzzle scene's root: the scene as laid out, its phases from the start task to the
// battle's end, the unsent-result marker at entry and the single-instance look-up.
#include <gtest/gtest.h>

#include "core/savedata/LocalStorage.h"
#include "core/savedata/LocalStorageKeys.h"
#include "core/scenes/SceneManager.h"
#include "domain/GlobalData.h"
#include "domain/HeroEntity.h"
#include "domain/HeroList.h"
#include "puzzle/scene/PuzzleSerializeFieldManager.h"
#include "puzzle/scene/PuzzleStartTask.h"
#include "support/battle/BattleHarness.h"

namespace Qel::Puzzle {
namespace {

using qeltest::BattleHarness;

// Loads the puzzle scene in a battle harness and checks its root object from entry to the end of
// the battle. Every test makes its own harness, and those that vary the start make one per case,
// so no scene carries over. The root gives access to the registry of scene references, the start
// task with its heroes and the main task of the battle. Tests that need a running scene call
// LoadPuzzle; those that watch the entry itself load the scene by name and step until the moment
// they want to see.
TEST(PuzzleScene, EveryReferenceResolvesAndTheHeroPanelSitsWhereTheCorridorLooksForIt) {
    BattleHarness h;
    ASSERT_TRUE(h.LoadPuzzle());
    PuzzleSerializeFieldManager* registry = h.Task()->Registry();
    ASSERT_NE(registry, nullptr);
    EXPECT_EQ(registry->MissingReferences(), std::vector<std::string>{});
    EXPECT_FALSE(h.Log().Contains("could not be loaded")) << h.Log().Joined();
    EXPECT_FALSE(h.Log().Contains("not used by this component")) << h.Log().Joined();
    for (const char* path :
         {"UI Root/Camera/Panel/Introduction/HeroPanel/ScrollObj/TileMain/HangoutTile",
          "UI Root/Camera/Panel/Introduction/HeroPanel/ScrollObjHeroMain",
          "UI Root/Camera/Panel/Puzzle/BlockPanel/effect/Change"})
        EXPECT_NE(h.Find(path), nullptr) << path;
    // The board's panel units: cell centres x 347..947, y 58..558 land on the screen.
    for (eng::Vec3 cell : {eng::Vec3{347, 58, 0}, eng::Vec3{947, 558, 0}}) {
        // The two points are opposite corners of the board. On a panel that is not rotated, all
        // cell centres between them land between these two results, so the corners are enough.
        const eng::Vec3 world = registry->GetBlockPanelObj()->TransformPoint(cell);
        EXPECT_GT(world.x, -360) << cell.x;
        EXPECT_LT(world.x, 360) << cell.x;
        EXPECT_GT(world.y, -620) << cell.y;
        EXPECT_LT(world.y, 620) << cell.y;
    }
}

TEST(PuzzleScene, StartTaskEndsOnItsSecondFrameWithThreeHiddenHeroes) {
    struct Case {
        std::vector<int> heroIds;  // normal ids 1..3, SuperRare 27, UltraRare 29
        std::vector<bool> glow;
    };
    for (const Case& c :
         {Case{{1, 2, 3}, {false, false, false}}, Case{{1, 27, 29}, {false, true, true}}}) {
        BattleHarness h({.heroIds = c.heroIds});
        // Loaded by name with the start data, so that the test can stop while the start task is
        // still there to be read.
        ASSERT_TRUE(
            h.LoadScene(PuzzleTask::kSceneName, eng::SceneArgs::Of(PuzzleStartData::Current())));
        // The task pointer is tested first because it can still be null in the first frames.
        ASSERT_TRUE(
            h.StepUntil([&] { return h.Task()->StartTask() && h.Task()->StartTask()->IsLoaded(); },
                        10, "the start task loaded"));
        // Its first frame ran with its loading; the second ends it.
        PuzzleStartTask* start = h.Task()->StartTask();
        EXPECT_FALSE(start->IsFinish());
        EXPECT_EQ(start->GetPhase(), PuzzleStartTask::PhaseFadeOut);
        h.Step();
        ASSERT_TRUE(start->IsFinish());
        auto* roster = Domain::Core::GlobalData::Instance().HeroEntity()->GetHeroList();
        for (int i = 0; i < 3; ++i) {
            eng::GameObject* hero = start->HeroObject(i);
            ASSERT_NE(hero, nullptr);
            EXPECT_EQ(hero->Name(), "Hero" + std::to_string(i));
            EXPECT_FALSE(hero->ActiveSelf());
            // The global roster and the start task must hold the same object, not two copies of
            // one hero.
            EXPECT_EQ(roster->GetHeroObj(i), hero);
            // The hero is inactive, so the effect's own flag is read; it tells whether the glow
            // will show once the hero does. Only the SuperRare and UltraRare heroes have it on.
            EXPECT_EQ(hero->Find("RareEffect")->ActiveSelf(), c.glow[static_cast<size_t>(i)])
                << "hero " << i << " of roster " << c.heroIds[static_cast<size_t>(i)];
        }
    }
}

TEST(PuzzleScene, EndPhasesFollowTheStageAndTheEvent) {
    using P = PuzzleTask::PhaseArea;
    struct Case {
        int dungeonId, stageId, eventId;
        bool paused;
        bool catchSet, ending;
        P last;
    };
    // Among these cases the ending phase comes only when both flags are set. Stage 8-8 in event 5
    // has IsEnding true but no catch, and stops at PhaseAreaFinish like the ordinary stages.
    for (const Case& c : {Case{8, 8, 0, false, true, true, P::PhaseAreaEnding},
                          Case{8, 7, 0, false, true, false, P::PhaseAreaFinish},
                          Case{1, 1, 0, false, true, false, P::PhaseAreaFinish},
                          Case{8, 8, 5, false, false, true, P::PhaseAreaFinish},
                          Case{8, 8, 0, true, false, false, P::PhaseAreaFinish}}) {
        BattleHarness h;
        // Static data that the scene starts from, so it is written before LoadPuzzle;
        // IsEventBattle below shows that the event id has arrived.
        PuzzleStartData::SetPuzzleStartData(1, c.dungeonId, c.stageId, c.eventId, "1", "0", "D",
                                            "S", 1, 0);
        ASSERT_TRUE(h.LoadPuzzle());
        EXPECT_EQ(h.Task()->IsEventBattle(), c.eventId != 0);
        ASSERT_TRUE(h.StepUntilState(PuzzleMain::PuzzleStateGame));
        h.Step();
        // Pausing right before the clear is what sets this case apart: the stage is 8-8 as in the
        // first case, yet neither flag gets set.
        if (c.paused) h.Main()->SetGamePause(true);
        // The task's finish alone: the controller's own ProcClear also loads the next
        // scene, which would take the root away before its end phases could be read.
        h.Main()->PuzzleMain::ProcClear();
        // Within six frames the main task is gone and the last phase is reached. The flags, the
        // phase and the total time are therefore read from the root, which is still there.
        h.Step(6);
        EXPECT_EQ(h.Task()->MainTask(), nullptr);
        EXPECT_EQ(h.Task()->IsCatch(), c.catchSet)
            << c.dungeonId << "-" << c.stageId << " event " << c.eventId;
        EXPECT_EQ(h.Task()->IsEnding(), c.ending) << c.dungeonId << "-" << c.stageId;
        EXPECT_EQ(h.Task()->GetPhase(), c.last);
        EXPECT_GT(h.Task()->TotalTime(), 0.f);
    }
}

TEST(PuzzleScene, AnUnsentResultSendsThePlayerToTheWorldMap) {
    // Both cases end in the same scene; they differ only in which stored keys are left.
    for (bool withBody : {false, true}) {
        BattleHarness h;
        LocalStorage::SetPlayerPrefs(LocalStorageKeys::GetPuzzleGameEnd(), 1);
        if (withBody) LocalStorage::SetPlayerPrefs(LocalStorageKeys::GetPuzzleGameEndBody(), "{}");
        // The entry itself sends the player on, so the wait is for the other scene and not for the
        // puzzle scene asked for here.
        SceneManager::LoadScene(PuzzleTask::kSceneName, PuzzleStartData::Current());
        EXPECT_TRUE(h.StepUntilSceneLoaded(PuzzleTask::kUnsentResultScene));
        // The rest of the entry frame's step still ran: the root prepared the scene.
        EXPECT_TRUE(h.Log().Contains("PuzzleTask: the scene's services are prepared"));
        // A bare marker is done with; a stored body keeps both for the report to resend.
        EXPECT_EQ(LocalStorage::HasKeyPlayerPrefs(LocalStorageKeys::GetPuzzleGameEnd()), withBody);
        // No body was written in the bare case, so this also shows that the entry does not create
        // one.
        EXPECT_EQ(LocalStorage::HasKeyPlayerPrefs(LocalStorageKeys::GetPuzzleGameEndBody()),
                  withBody);
    }
}

TEST(PuzzleScene, InstanceWithoutTheRootLogsAnError) {
    BattleHarness h;
    ASSERT_TRUE(h.LoadScene("EmptyScene"));
    // A missing root gives null and a log line, not a crash, so a caller has to be ready for null.
    EXPECT_EQ(PuzzleTask::Instance(), nullptr);
    EXPECT_TRUE(h.Log().Contains("PuzzleTask Instance Error")) << h.Log().Joined();
}

#ifdef QEL_DEBUG_TOOLS
TEST(PuzzleScene, ADebugBuildAttachesItsListAndAHiddenPauseDebugButton) {
    BattleHarness h;
    ASSERT_TRUE(h.LoadPuzzle());
    PuzzleSerializeFieldManager* registry = h.Task()->Registry();
    EXPECT_NE(registry->GetDebugMenuManager(), nullptr);
    EXPECT_FALSE(registry->DebugMenuHolder()->ActiveSelf());
    // Fatal on null, because the next line goes through this pointer.
    ASSERT_NE(registry->GetPausePanel()->debugButton.Get(), nullptr);
    EXPECT_FALSE(registry->GetPausePanel()->debugButton->gameObject()->ActiveSelf());
}
#endif

}  // namespace
}  // namespace Qel::Puzzle

// The battle's music, read from the sound manager's "PlayBGM : <file>" log lines: the stage
// and boss music by dungeon and stage, the clear jingle of the world's last stage, and the
// stage music that is not restarted while it plays.
#include <gtest/gtest.h>

#include <string>

#include "battle/controller/EndlessMain.h"
#include "core/sound/SoundManager.h"
#include "puzzle/PuzzleStartData.h"
#include "puzzle/scene/PuzzleSerializeFieldManager.h"
#include "puzzle/ui/PuzzleFeverManager.h"
#include "support/battle/BattleHarness.h"

namespace Qel::Battle {
namespace {

using qeltest::BattleHarness;
using S = Puzzle::PuzzleMain::PuzzleState;

int Plays(BattleHarness& h, const std::string& file) {
    return h.Log().Count("PlayBGM : " + file + " ");
}

TEST(BattleMusic, TheFilesFollowTheDungeonAndStage) {
    const std::string stage[] = {"04_Area1-1", "04_Area1-1", "05_Area1-2", "05_Area1-2",
                                 "06_Area2-1", "07_Area2-2", "08_Area3-1", "09_Area3-2"};
    for (int dungeon = 0; dungeon < 8; ++dungeon)
        EXPECT_EQ(EndlessMain::StageBgmName(dungeon), stage[dungeon]) << dungeon;
    EXPECT_EQ(EndlessMain::StageBgmName(8), "");
    EXPECT_EQ(EndlessMain::StageBgmName(-1), "");

    struct Case {
        int dungeonNo, stageNo;  // 0-based
        std::string boss;
    };
    for (const Case& c :
         {Case{7, 7, SoundManager::BGM_HERO_BOSS_3}, Case{7, 6, SoundManager::BGM_HERO_BOSS_2},
          Case{5, 4, SoundManager::BGM_HERO_BOSS_2}, Case{4, 7, SoundManager::BGM_HERO_BOSS_2},
          Case{3, 7, SoundManager::BGM_HERO_BOSS_1}, Case{2, 7, SoundManager::BGM_HERO_BOSS_1}})
        EXPECT_EQ(EndlessMain::BossBgmName(c.dungeonNo, c.stageNo), c.boss)
            << c.dungeonNo << "-" << c.stageNo;
    // All clear only for the boss of a world's last stage.
    EXPECT_EQ(EndlessMain::ClearJingleName(7, 2), SoundManager::JINGLE_ALLCLEAR);
    EXPECT_EQ(EndlessMain::ClearJingleName(7, 1), SoundManager::JINGLE_STAGECLEAR);
    EXPECT_EQ(EndlessMain::ClearJingleName(6, 2), SoundManager::JINGLE_STAGECLEAR);
}

// Three heroes defeated in a battle of the given 0-based dungeon and stage.
void WinBattle(BattleHarness& h, int dungeonNo, int stageNo) {
    h.PrepareBattle();
    PuzzleStartData::DungeonNo = dungeonNo;
    PuzzleStartData::StageNo = stageNo;
    ASSERT_TRUE(h.StartGame());
    for (int hero = 0; hero < 3; ++hero) {
        h.Field()->Defeat();
        bool next = false;
        for (int i = 0; i < 900 && !next; ++i) {
            h.StepReading();
            const S now = h.Main()->State();
            next = now == S::PuzzleStateResult ||
                   (now == S::PuzzleStateGame && h.Main()->HeroIndex() == hero + 1);
        }
        ASSERT_TRUE(next) << "stuck after hero " << hero << " in state " << h.Main()->State();
    }
}

TEST(BattleMusic, TheBossAndTheClearPlayByDungeonAndStageInTheRunningBattle) {
    struct Case {
        int dungeonNo, stageNo;
        std::string stage, boss, clear;
    };
    for (const Case& c :
         {Case{7, 7, "09_Area3-2", SoundManager::BGM_HERO_BOSS_3, SoundManager::JINGLE_ALLCLEAR},
          Case{2, 7, "05_Area1-2", SoundManager::BGM_HERO_BOSS_1, SoundManager::JINGLE_ALLCLEAR},
          Case{5, 4, "07_Area2-2", SoundManager::BGM_HERO_BOSS_2,
               SoundManager::JINGLE_STAGECLEAR}}) {
        BattleHarness h;
        WinBattle(h, c.dungeonNo, c.stageNo);
        const std::string where =
            std::to_string(c.dungeonNo + 1) + "-" + std::to_string(c.stageNo + 1);
        EXPECT_EQ(Plays(h, SoundManager::JINGLE_HERO_APPEAR), 1) << where;
        EXPECT_GE(Plays(h, c.stage), 1) << where;
        EXPECT_EQ(Plays(h, SoundManager::JINGLE_HERO_CAUTION), 1) << where;
        EXPECT_EQ(Plays(h, c.boss), 1) << where;
        EXPECT_EQ(Plays(h, c.clear), 1) << where;
    }
}

TEST(BattleMusic, TheStageMusicIsAskedForAgainOnlyAfterMusicThatReplacedIt) {
    BattleHarness h;
    ASSERT_TRUE(h.StartGame());
    EndlessMain& main = *h.Main();
    const std::string stage = "04_Area1-1";
    EXPECT_EQ(Plays(h, stage), 1);
    // The fever music leaves the flag: a stage request during it changes nothing.
    main.PlayFeverBGM();
    EXPECT_EQ(Plays(h, SoundManager::BGM_PUZZLE_FEVER), 1);
    main.PlayStageBGM();
    EXPECT_EQ(Plays(h, stage), 1);
    main.PlayFeverEndBGM();
    EXPECT_EQ(Plays(h, stage), 2);
    // The time-limit music clears it: the meter's reset brings the stage music back.
    main.PlayTimeLimitBGM();
    EXPECT_EQ(Plays(h, SoundManager::BGM_PUZZLE_TIMELIMIT), 1);
    main.PlayStageBGM();
    EXPECT_EQ(Plays(h, stage), 3);
}

TEST(BattleMusic, TheFeverStartAndEndPlayTheirMusic) {
    BattleHarness h;
    ASSERT_TRUE(h.StartGame());
    auto* fever = h.Task()->Registry()->GetFeverManager();
    fever->BeginFever();
    h.Step();
    EXPECT_EQ(Plays(h, SoundManager::BGM_PUZZLE_FEVER), 1);
    fever->HoldGame(false);
    fever->EndFever();
    ASSERT_TRUE(h.StepUntil([&] { return Plays(h, "04_Area1-1") == 2; }, 300,
                            "the stage music after the fever"));
}

}  // namespace
}  // namespace Qel::Battle

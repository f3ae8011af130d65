// The battle's music and jingles. The stage music is asked for at every hero's start and
// after every fever; it is not restarted while it plays, so only music that replaced it (a
// jingle, the caution, the time limit, the boss) lets the next request start it again.
#include <array>

#include "battle/controller/EndlessMain.h"
#include "battle/controller/WorldDataUtility.h"
#include "core/sound/SoundManager.h"
#include "puzzle/PuzzleStartData.h"

namespace Qel::Battle {

// dungeonNo counts from 0: 0 and 1 share the first track, 2 and 3 the second, and 4 to 7 have one
// each. A number outside 0 to 7 gives an empty name.
std::string EndlessMain::StageBgmName(int dungeonNo) {
    static const std::array<const std::string*, 8> byDungeon{
        &SoundManager::BGM_PUZZLE_01, &SoundManager::BGM_PUZZLE_01, &SoundManager::BGM_PUZZLE_02,
        &SoundManager::BGM_PUZZLE_02, &SoundManager::BGM_PUZZLE_03, &SoundManager::BGM_PUZZLE_04,
        &SoundManager::BGM_PUZZLE_05, &SoundManager::BGM_PUZZLE_06};
    if (dungeonNo < 0 || dungeonNo >= static_cast<int>(byDungeon.size())) return {};
    return *byDungeon[static_cast<size_t>(dungeonNo)];
}

// WorldDataUtility counts dungeons and stages from 1, hence the added ones. The last stage is
// tested first, so it keeps its own track even in a dungeon of the latter half.
std::string EndlessMain::BossBgmName(int dungeonNo, int stageNo) {
    if (WorldDataUtility::IsLastDungeonStage(dungeonNo + 1, stageNo + 1))
        return SoundManager::BGM_HERO_BOSS_3;
    if (WorldDataUtility::IsLatterHalfDungeon(dungeonNo + 1)) return SoundManager::BGM_HERO_BOSS_2;
    return SoundManager::BGM_HERO_BOSS_1;
}

// Both conditions must hold: on the last stage, any heroIndex other than HERO_MAX_NUM still gets
// the stage clear jingle.
std::string EndlessMain::ClearJingleName(int stageNo, int heroIndex) {
    return WorldDataUtility::IsLastStage(stageNo + 1) && heroIndex == HERO_MAX_NUM
               ? SoundManager::JINGLE_ALLCLEAR
               : SoundManager::JINGLE_STAGECLEAR;
}

void EndlessMain::PlayBgm(BGM_LIST slot, const std::string& file, bool loop) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayBGM(slot, file, loop, false, 0);
}

void EndlessMain::StopMusic(float fade) {
    if (SoundManager* sound = SoundManager::Instance()) sound->StopBGM(fade);
}

void EndlessMain::PlayStartBGM() {
    PlayBgm(BGM_LIST::BATTLE_MAIN, SoundManager::JINGLE_HERO_APPEAR, false);
    // The jingle took the stage music's slot, so the flag is cleared to let the next PlayStageBGM
    // start it.
    _isPlayBgm = false;
}

void EndlessMain::PlayStageBGM() {
    if (_isPlayBgm) return;
    PlayBgm(BGM_LIST::BATTLE_MAIN, StageBgmName(PuzzleStartData::DungeonNo), true);
    _isPlayBgm = true;
}

void EndlessMain::PlayBossBGM() {
    PlayBgm(BGM_LIST::BATTLE_MAIN,
            BossBgmName(PuzzleStartData::DungeonNo, PuzzleStartData::StageNo), true);
    _isPlayBgm = false;
}

void EndlessMain::PlayCautionBGM() {
    PlayBgm(BGM_LIST::BATTLE_RUSH, SoundManager::JINGLE_HERO_CAUTION, true);
    _isPlayBgm = false;
}

// Leaves _isPlayBgm alone: if it was set, a PlayStageBGM request during the fever returns early
// and the fever music keeps playing.
void EndlessMain::PlayFeverBGM() {
    PlayBgm(BGM_LIST::BATTLE_MAIN, SoundManager::BGM_PUZZLE_FEVER, true);
}

void EndlessMain::PlayFeverEndBGM() {
    if (IsBoss()) {
        PlayBossBGM();
        return;
    }
    // The flag may still be set from before the fever. Without clearing it, PlayStageBGM would
    // return at once and the fever music would go on.
    _isPlayBgm = false;
    PlayStageBGM();
}

void EndlessMain::PlayTimeLimitBGM() {
    PlayBgm(BGM_LIST::BATTLE_MAIN, SoundManager::BGM_PUZZLE_TIMELIMIT, true);
    _isPlayBgm = false;
}

void EndlessMain::PlayClearBGM() {
    PlayBgm(BGM_LIST::RESULT, ClearJingleName(PuzzleStartData::StageNo, _heroIndex), false);
    _isPlayBgm = false;
}

void EndlessMain::PlayGameOverBGM() {
    PlayBgm(BGM_LIST::RESULT, SoundManager::JINGLE_GAMEOVER, false);
    _isPlayBgm = false;
}

}  // namespace Qel::Battle

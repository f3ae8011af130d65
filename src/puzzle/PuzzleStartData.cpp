/*
 * Keeps one set of battle start data in class-wide fields and converts between them and a
 * PuzzleStartArgs value. SetPuzzleStartData fills the fields from list ids, Current copies them
 * out for a scene load, and FromActiveScene writes the scene's argument back over them before
 * answering.
 */
#include "puzzle/PuzzleStartData.h"

#include <utility>

#include "engine/ProcessState.h"
#include "engine/Scenes.h"

namespace Qel {

void PuzzleStartData::SetPuzzleStartData(int landId, int dungeonId, int stageId, int eventId,
                                         std::string dataKind, std::string dailyKind,
                                         std::string dungeonName, std::string stageName,
                                         int pickaxeNum, int hiscore) {
    // Ids counted from 1 are stored from 0, so stage 3 becomes 2; eventId is stored as given.
    // s_difficulty has no argument here and keeps its value.
    LandNo = landId - 1;
    DungeonNo = dungeonId - 1;
    StageNo = stageId - 1;
    EventId = eventId;
    s_dataKind = std::move(dataKind);
    s_dailyId = std::move(dailyKind);
    s_dungeonName = std::move(dungeonName);
    s_stageName = std::move(stageName);
    s_iUsePickNum = pickaxeNum;
    s_HiScore = hiscore;
}

void PuzzleStartData::ResetForTests() {
    LandNo = StageNo = EventId = 0;
    DungeonNo = 1;
    s_dataKind.clear();
    s_dailyId.clear();
    s_dungeonName.clear();
    s_stageName.clear();
    s_iUsePickNum = s_HiScore = s_difficulty = 0;
}

PuzzleStartArgs PuzzleStartData::Current() {
    // Filled by position, so this order must follow the members of PuzzleStartArgs.
    return {LandNo,        DungeonNo,   StageNo,       EventId,   s_dataKind,  s_dailyId,
            s_dungeonName, s_stageName, s_iUsePickNum, s_HiScore, s_difficulty};
}

void PuzzleStartData::Apply(const PuzzleStartArgs& args) {
    LandNo = args.LandNo;
    DungeonNo = args.DungeonNo;
    StageNo = args.StageNo;
    EventId = args.EventId;
    s_dataKind = args.dataKind;
    s_dailyId = args.dailyId;
    s_dungeonName = args.dungeonName;
    s_stageName = args.stageName;
    s_iUsePickNum = args.usePickNum;
    s_HiScore = args.hiScore;
    s_difficulty = args.difficulty;
}

PuzzleStartArgs PuzzleStartData::FromActiveScene() {
    // Without such an argument the pointer is null and the fields stay.
    if (const auto* args = eng::Scenes::ActiveArgs<PuzzleStartArgs>()) Apply(*args);
    return Current();
}

}  // namespace Qel

namespace {
// Part of eng::ResetProcessState: PuzzleStartData.
[[maybe_unused]] const bool kPuzzleStartDataReset =
    eng::AddProcessReset("PuzzleStartData", [] { Qel::PuzzleStartData::ResetForTests(); });
}  // namespace

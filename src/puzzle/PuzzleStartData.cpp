#include "puzzle/PuzzleStartData.h"

#include <utility>

namespace Qel {

void PuzzleStartData::SetPuzzleStartData(int landId, int dungeonId, int stageId, int eventId,
                                         std::string dataKind, std::string dailyKind,
                                         std::string dungeonName, std::string stageName,
                                         int pickaxeNum, int hiscore) {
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
    LandNo = DungeonNo = StageNo = EventId = 0;
    s_dataKind.clear();
    s_dailyId.clear();
    s_dungeonName.clear();
    s_stageName.clear();
    s_iUsePickNum = s_HiScore = s_difficulty = 0;
}

}  // namespace Qel

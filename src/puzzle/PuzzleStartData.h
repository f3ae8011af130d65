// The next battle's start data, kept class-wide until the puzzle scene reads them. The
// scenes that lead into a battle fill them; the puzzle scene's root task inherits this
// holder, so both name the same fields (PuzzleTask::LandNo, PuzzleTask::SetPuzzleStartData).
#pragma once

#include <string>

namespace Qel {

struct PuzzleStartData {
    // Land, dungeon and stage are held counted from 0; the stage-start answer adds 1 back.
    static inline int LandNo = 0;
    static inline int DungeonNo = 0;
    static inline int StageNo = 0;
    static inline int EventId = 0;
    static inline std::string s_dataKind;
    static inline std::string s_dailyId;
    static inline std::string s_dungeonName;
    static inline std::string s_stageName;
    static inline int s_iUsePickNum = 0;  // pickaxes the start costs
    static inline int s_HiScore = 0;
    static inline int s_difficulty = 0;  // 1: the stage's dark variant

    // Ids counted from 1, as the stage lists give them.
    static void SetPuzzleStartData(int landId, int dungeonId, int stageId, int eventId,
                                   std::string dataKind, std::string dailyKind,
                                   std::string dungeonName, std::string stageName, int pickaxeNum,
                                   int hiscore);
    static void ResetForTests();
};

}  // namespace Qel

// The next battle's start data. A scene that leads into a battle hands them over as the
// load's argument (SceneManager::LoadScene("Puzzle", PuzzleStartData::Current())); the
// class-wide fields stay as the facade the battle's classes read (PuzzleTask inherits this
// holder: PuzzleTask::LandNo, PuzzleTask::SetPuzzleStartData), refreshed from the argument
// by FromActiveScene when the puzzle scene's root wakes.
#pragma once

#include <string>

namespace Qel {

// The start data as one value, counted as the class-wide fields are (land, dungeon and
// stage from 0).
struct PuzzleStartArgs {
    int LandNo = 0;
    int DungeonNo = 1;
    int StageNo = 0;
    int EventId = 0;
    std::string dataKind;
    std::string dailyId;
    std::string dungeonName;
    std::string stageName;
    int usePickNum = 0;
    int hiScore = 0;
    int difficulty = 0;
    bool operator==(const PuzzleStartArgs&) const = default;
};

struct PuzzleStartData {
    // Land, dungeon and stage are held counted from 0; the stage-start answer adds 1 back.
    static inline int LandNo = 0;
    static inline int DungeonNo = 1;  // 1 until the first start data is set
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

    // The class-wide fields as one value, and back.
    static PuzzleStartArgs Current();
    static void Apply(const PuzzleStartArgs& args);
    // The active scene's argument when it carries start data (the fields are set from it),
    // else the fields as they stand.
    static PuzzleStartArgs FromActiveScene();
};

}  // namespace Qel

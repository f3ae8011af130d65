// The stages of hierarchy events (kind 8) ("puzzle_hierarchy_stage.csv"), loaded when the event's
// dungeon is shown, with the stage and dungeon counts the event screens walk.
#pragma once

#include <string_view>

#include "masterdata/MasterCsvPuzzleHierarchyStageRecord.h"
#include "masterdata/StageTableSupport.h"

namespace Qel::Data::Master::Csv {

class MasterCsvPuzzleHierarchyStage final
    : public PuzzleEventStageTable<MasterCsvPuzzleHierarchyStage,
                                   MasterCsvPuzzleHierarchyStageRecord> {
public:
    static constexpr std::string_view kTableName = "MasterCsvPuzzleHierarchyStage";
};

}  // namespace Qel::Data::Master::Csv

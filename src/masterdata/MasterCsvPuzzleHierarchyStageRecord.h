// One stage of hierarchy events (kind 8) ("puzzle_hierarchy_stage.csv"), keyed by event, land,
// dungeon and stage.
#pragma once

#include "masterdata/StageRecordBase.h"

namespace Qel::Data::Master::Csv {

struct MasterCsvPuzzleHierarchyStageRecord : PuzzleEventStageRecordBase {
    using PuzzleEventStageRecordBase::PuzzleEventStageRecordBase;
};

}  // namespace Qel::Data::Master::Csv

// One stage of guerrilla events (kind 7) ("puzzle_guerrilla_stage.csv"), keyed by event, land,
// dungeon and stage.
#pragma once

#include "masterdata/StageRecordBase.h"

namespace Qel::Data::Master::Csv {

struct MasterCsvPuzzleGuerrillaStageRecord : PuzzleEventStageRecordBase {
    using PuzzleEventStageRecordBase::PuzzleEventStageRecordBase;
};

}  // namespace Qel::Data::Master::Csv

// One stage of the daily dungeons ("puzzle_daily_stage.csv"), keyed by event, land, dungeon and
// stage.
#pragma once

#include "masterdata/StageRecordBase.h"

namespace Qel::Data::Master::Csv {

struct MasterCsvPuzzleDailyStageRecord : PuzzleEventStageRecordBase {
    using PuzzleEventStageRecordBase::PuzzleEventStageRecordBase;
};

}  // namespace Qel::Data::Master::Csv

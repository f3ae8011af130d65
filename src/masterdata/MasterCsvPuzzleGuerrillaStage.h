// The stages of guerrilla events (kind 7) ("puzzle_guerrilla_stage.csv"), loaded when the event's
// dungeon is shown, with the stage and dungeon counts the event screens walk.
#pragma once

#include <string_view>

#include "masterdata/MasterCsvPuzzleGuerrillaStageRecord.h"
#include "masterdata/StageTableSupport.h"

namespace Qel::Data::Master::Csv {

class MasterCsvPuzzleGuerrillaStage final
    : public PuzzleEventStageTable<MasterCsvPuzzleGuerrillaStage,
                                   MasterCsvPuzzleGuerrillaStageRecord> {
public:
    static constexpr std::string_view kTableName = "MasterCsvPuzzleGuerrillaStage";
};

}  // namespace Qel::Data::Master::Csv

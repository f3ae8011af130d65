// The stages of the ordinary dungeons ("puzzle_stage.csv"), keyed by land, dungeon and stage.
#pragma once

#include <string>
#include <string_view>

#include "masterdata/MasterCsvPuzzleStageRecord.h"
#include "masterdata/MasterCsvTable.h"

namespace Qel::Data::Master::Csv {

class MasterCsvPuzzleStage final
    : public MasterCsvTable<MasterCsvPuzzleStage, MasterCsvPuzzleStageRecord,
                            MasterCsvCompositeKey<3>> {
    using Base =
        MasterCsvTable<MasterCsvPuzzleStage, MasterCsvPuzzleStageRecord, MasterCsvCompositeKey<3>>;

public:
    static constexpr std::string_view kTableName = "MasterCsvPuzzleStage";
    static constexpr bool IS_EXISTENCE_COLUMN_NAME = true;
    static Key KeyOf(const Record& r, const MasterCsvRow&) {
        return Key{{r.landId, r.dungeonId, r.stageId}};
    }
    // Find(landId, dungeonId, stageId), FindByIndex and GetDataNum come from the base.

    static std::string GetRecordKey(int landId, int dungeonId, int stageId) {
        return Key{{landId, dungeonId, stageId}}.Text();
    }

    // A repeated key also writes the stage tables' own duplicate line.
    bool Parse(std::string_view text, std::string* error = nullptr);
};

}  // namespace Qel::Data::Master::Csv

// The stages of the daily dungeons ("puzzle_daily_stage.csv"), keyed by event, land, dungeon
// and stage.
#pragma once

#include <string>
#include <string_view>

#include "masterdata/MasterCsvPuzzleDailyStageRecord.h"
#include "masterdata/MasterCsvTable.h"

namespace Qel::Data::Master::Csv {

class MasterCsvPuzzleDailyStage final
    : public MasterCsvTable<MasterCsvPuzzleDailyStage, MasterCsvPuzzleDailyStageRecord,
                            MasterCsvCompositeKey<4>> {
    using Base = MasterCsvTable<MasterCsvPuzzleDailyStage, MasterCsvPuzzleDailyStageRecord,
                                MasterCsvCompositeKey<4>>;

public:
    static constexpr std::string_view kTableName = "MasterCsvPuzzleDailyStage";
    static constexpr bool IS_EXISTENCE_COLUMN_NAME = true;
    static Key KeyOf(const Record& r, const MasterCsvRow&) {
        return Key{{r.eventId, r.landId, r.dungeonId, r.stageId}};
    }
    // Find(eventId, landId, dungeonId, stageId), FindByIndex and GetDataNum come from the base.

    static std::string GetRecordKey(int eventId, int landId, int dungeonId, int stageId) {
        return Key{{eventId, landId, dungeonId, stageId}}.Text();
    }

    // A repeated key also writes the stage tables' own duplicate line.
    bool Parse(std::string_view text, std::string* error = nullptr);
};

}  // namespace Qel::Data::Master::Csv

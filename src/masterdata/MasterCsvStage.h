// The general stage table ("stage.csv"), keyed by land, event, dungeon and stage; the stage
// look-up of the domain reads it for every event that is neither guerrilla nor hierarchy.
#pragma once

#include <string_view>

#include "masterdata/MasterCsvStageRecord.h"
#include "masterdata/MasterCsvTable.h"

namespace Qel::Data::Master::Csv {

class MasterCsvStage final
    : public MasterCsvTable<MasterCsvStage, MasterCsvStageRecord, MasterCsvCompositeKey<4>> {
    using Base = MasterCsvTable<MasterCsvStage, MasterCsvStageRecord, MasterCsvCompositeKey<4>>;

public:
    static constexpr std::string_view kTableName = "MasterCsvStage";
    static constexpr bool IS_EXISTENCE_COLUMN_NAME = true;
    static Key KeyOf(const Record& r, const MasterCsvRow&) {
        return Key{{r.landId, r.eventId, r.dungeonId, r.stageId}};
    }

    // The event comes last here although the key holds it second (land_event_dungeon_stage).
    const Record* Find(int landId, int dungeonId, int stageId, int eventId) const {
        return Base::Find(landId, eventId, dungeonId, stageId);
    }
    // GetDataNum comes from the base.
};

}  // namespace Qel::Data::Master::Csv

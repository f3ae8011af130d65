// The dungeon names ("dungeon.csv"), keyed by land, event and dungeon.
#pragma once

#include <string>
#include <string_view>

#include "masterdata/MasterCsvDungeonRecord.h"
#include "masterdata/MasterCsvTable.h"

namespace Qel::Data::Master::Csv {

class MasterCsvDungeon final
    : public MasterCsvTable<MasterCsvDungeon, MasterCsvDungeonRecord, MasterCsvCompositeKey<3>> {
    using Base = MasterCsvTable<MasterCsvDungeon, MasterCsvDungeonRecord, MasterCsvCompositeKey<3>>;

public:
    static constexpr std::string_view kTableName = "MasterCsvDungeon";
    static constexpr bool IS_EXISTENCE_COLUMN_NAME = true;
    static Key KeyOf(const Record& r, const MasterCsvRow&) {
        return Key{{r.landId, r.eventId, r.dungeonId}};
    }

    // Find(landId, eventId, dungeonId) and GetDataNum come from the base.
    using Base::Find;
    // A dungeon of the world map: Find(landId, 0, dungeonId).
    const Record* Find(int landId, int dungeonId) const { return Base::Find(landId, 0, dungeonId); }

    static std::string GetRecordKey(int landId, int eventId, int dungeonId) {
        return Key{{landId, eventId, dungeonId}}.Text();
    }
};

}  // namespace Qel::Data::Master::Csv

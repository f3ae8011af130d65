// The missions ("mission.csv"), keyed by mission id; the file has no header line.
#pragma once

#include <string_view>
#include <vector>

#include "masterdata/MasterCsvMissionRecord.h"
#include "masterdata/MasterCsvTable.h"

namespace Qel::Data::Master::Csv {

class MasterCsvMission final
    : public MasterCsvTable<MasterCsvMission, MasterCsvMissionRecord, int> {
public:
    static constexpr std::string_view kTableName = "MasterCsvMission";
    static constexpr bool IS_EXISTENCE_COLUMN_NAME = false;
    static Key KeyOf(const Record& r, const MasterCsvRow&) { return r.missionId; }

    // Every mission in file order, as a new list for the caller.
    std::vector<const Record*> GetAll() const {
        std::vector<const Record*> all;
        all.reserve(GetRecords().size());
        for (const Record& r : GetRecords()) all.push_back(&r);
        return all;
    }
};

}  // namespace Qel::Data::Master::Csv

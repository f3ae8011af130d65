// The texts of the hierarchy events ("event_hierarchy_text.csv"), keyed by event id.
#pragma once

#include <string_view>

#include "masterdata/MasterCsvEventHierarchyTextRecord.h"
#include "masterdata/MasterCsvTable.h"

namespace Qel::Data::Master::Csv {

class MasterCsvEventHierarchyText final
    : public MasterCsvTable<MasterCsvEventHierarchyText, MasterCsvEventHierarchyTextRecord, int> {
public:
    static constexpr std::string_view kTableName = "MasterCsvEventHierarchyText";
    static constexpr bool IS_EXISTENCE_COLUMN_NAME = true;
    static Key KeyOf(const Record& r, const MasterCsvRow&) { return r.eventId; }
};

}  // namespace Qel::Data::Master::Csv

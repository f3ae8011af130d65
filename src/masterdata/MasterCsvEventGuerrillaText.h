// The texts of the guerrilla events ("event_guerrilla_text.csv"), keyed by event id.
#pragma once

#include <string_view>

#include "masterdata/MasterCsvEventGuerrillaTextRecord.h"
#include "masterdata/MasterCsvTable.h"

namespace Qel::Data::Master::Csv {

class MasterCsvEventGuerrillaText final
    : public MasterCsvTable<MasterCsvEventGuerrillaText, MasterCsvEventGuerrillaTextRecord, int> {
public:
    static constexpr std::string_view kTableName = "MasterCsvEventGuerrillaText";
    static constexpr bool IS_EXISTENCE_COLUMN_NAME = true;
    static Key KeyOf(const Record& r, const MasterCsvRow&) { return r.eventId; }
};

}  // namespace Qel::Data::Master::Csv

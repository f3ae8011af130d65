// The dungeon name and rule page of one event, as the guerrilla and the hierarchy events
// both list them (one row per event, the same five columns).
#pragma once

#include <string>

#include "masterdata/MasterCsvRow.h"

namespace Qel::Data::Master::Csv {

struct MasterCsvEventTextRecordBase {
    static constexpr int kFieldCount = 5;
    explicit MasterCsvEventTextRecordBase(const MasterCsvRow& row)
        : eventId(row.Int(0)),
          dungeonName(row.Text(1)),
          ruleUrl(row.Text(2)),
          createTime(row.Text(3)),
          updateTime(row.Text(4)) {}

    int eventId;
    MasterText dungeonName;
    MasterText ruleUrl;     // downloaded data: to be opened only as an https address
    MasterText createTime;  // not read
    MasterText updateTime;  // not read
};

}  // namespace Qel::Data::Master::Csv

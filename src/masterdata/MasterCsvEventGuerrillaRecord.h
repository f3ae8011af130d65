// One opening window of a guerrilla event ("event_guerrilla.csv"); windows count from 1.
#pragma once

#include <string>

#include "masterdata/MasterCsvRow.h"

namespace Qel::Data::Master::Csv {

struct MasterCsvEventGuerrillaRecord {
    static constexpr int kFieldCount = 6;
    explicit MasterCsvEventGuerrillaRecord(const MasterCsvRow& row)
        : eventId(row.Int(0)),
          no(row.Int(1)),
          startTime(row.Text(2)),
          endTime(row.Text(3)),
          createTime(row.Text(4)),
          updateTime(row.Text(5)) {}

    int eventId;
    int no;
    MasterText startTime;   // empty: open since always
    MasterText endTime;     // empty: open for ever
    MasterText createTime;  // not read
    MasterText updateTime;  // not read
};

}  // namespace Qel::Data::Master::Csv

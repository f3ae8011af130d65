// The price of ending a dig early that has at most sec seconds left
// ("dig_shortening_stone.csv").
#pragma once

#include <string>

#include "masterdata/MasterCsvRow.h"

namespace Qel::Data::Master::Csv {

struct MasterCsvDigShorteningStoneRecord {
    static constexpr int kFieldCount = 5;
    explicit MasterCsvDigShorteningStoneRecord(const MasterCsvRow& row)
        : sec(row.Int(0)),
          gold(row.Int(1)),
          silver(row.Int(2)),
          created(row.Text(3)),
          updated(row.Text(4)) {}

    int sec;
    int gold;
    int silver;
    MasterText created;  // not read
    MasterText updated;  // not read
};

}  // namespace Qel::Data::Master::Csv

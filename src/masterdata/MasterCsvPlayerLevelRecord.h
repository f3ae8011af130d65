// One player level with its range of total experience ("player_level.csv").
#pragma once

#include <string>
#include <string_view>

#include "core/ConvertClass.h"
#include "masterdata/MasterCsvRow.h"

namespace Qel::Data::Master::Csv {

struct MasterCsvPlayerLevelRecord {
    static constexpr int kFieldCount = 7;
    explicit MasterCsvPlayerLevelRecord(const MasterCsvRow& row)
        : level(row.Int(0)),
          axe(row.Int(1)),
          cost(row.Int(2)),
          expFrom(row.Int(3)),
          expTo(row.Int(4)),
          created(row.Text(5)),
          updated(row.Text(6)) {}

    static float TryParseFloat(std::string_view s) { return ConvertClass::TryParseFloat(s); }

    int level;
    int axe;      // not read
    int cost;     // not read
    int expFrom;  // both ends belong to the level
    int expTo;
    MasterText created;  // not read
    MasterText updated;  // not read
};

}  // namespace Qel::Data::Master::Csv

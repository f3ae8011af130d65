// The name of one dungeon of a land, of the world map (event 0) or of an event
// ("dungeon.csv").
#pragma once

#include <string>

#include "masterdata/MasterCsvRow.h"

namespace Qel::Data::Master::Csv {

struct MasterCsvDungeonRecord {
    static constexpr int kFieldCount = 6;
    explicit MasterCsvDungeonRecord(const MasterCsvRow& row)
        : landId(row.Int(0)),
          eventId(row.Int(1)),
          dungeonId(row.Int(2)),
          name(row.Text(3)),
          created(row.Text(4)),
          updated(row.Text(5)) {}

    int landId;
    int eventId;  // 0: a dungeon of the world map
    int dungeonId;
    MasterText name;
    MasterText created;  // not read
    MasterText updated;  // not read
};

}  // namespace Qel::Data::Master::Csv

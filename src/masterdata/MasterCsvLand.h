// The lands (continents) of the world map, keyed by land id ("land.csv").
#pragma once

#include <string>
#include <string_view>

#include "masterdata/MasterCsvTable.h"
#include "masterdata/MasterText.h"

namespace Qel::Data::Master::Csv {

struct MasterCsvLandRecord {
    static constexpr int kFieldCount = 5;
    explicit MasterCsvLandRecord(const MasterCsvRow& row)
        : landId(row.Int(0)),
          updateTime(row.Text(1)),
          landName(row.Text(2)),
          publicFlg(row.Int(3)),
          darkFlg(row.Int(4)) {}

    int landId;
    MasterText updateTime;  // server-side bookkeeping; not read by the client
    MasterText landName;
    int publicFlg;  // not read by the client
    int darkFlg;    // not read by the client
};

class MasterCsvLand final : public MasterCsvTable<MasterCsvLand, MasterCsvLandRecord, int> {
public:
    static constexpr std::string_view kTableName = "MasterCsvLand";
    static constexpr bool IS_EXISTENCE_COLUMN_NAME = true;
    static Key KeyOf(const Record& r, const MasterCsvRow&) { return r.landId; }
};

}  // namespace Qel::Data::Master::Csv

// Names and descriptions of the countable items (picks, power, stones), keyed by item id and
// kind together ("item.csv"). The file has no header line: its first line is a record.
#pragma once

#include <string>
#include <string_view>

#include "masterdata/MasterCsvTable.h"
#include "masterdata/MasterText.h"

namespace Qel::Data::Master::Csv {

struct MasterCsvItemRecord {
    static constexpr int kFieldCount = 4;
    explicit MasterCsvItemRecord(const MasterCsvRow& row)
        : itemId(row.Int(0)),
          itemKind(row.Int(1)),
          itemName(row.Text(2)),
          itemDetail(row.Text(3)) {}

    int itemId;    // the id within its kind
    int itemKind;  // an ItemKindID value; this table serves Pick, Power and Stone
    MasterText itemName;
    MasterText itemDetail;
};

class MasterCsvItem final
    : public MasterCsvTable<MasterCsvItem, MasterCsvItemRecord, MasterCsvCompositeKey<2>> {
public:
    static constexpr std::string_view kTableName = "MasterCsvItem";
    static constexpr bool IS_EXISTENCE_COLUMN_NAME = false;
    static Key KeyOf(const Record& r, const MasterCsvRow&) { return Key{{r.itemId, r.itemKind}}; }
    // Find(itemId, itemKind): the key text is itemId "_" itemKind.
};

}  // namespace Qel::Data::Master::Csv

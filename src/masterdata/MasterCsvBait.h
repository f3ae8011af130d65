// The bait table ("bait.csv"): the materials fed to monsters, keyed by bait id (server data
// names them by this id with the item kind Item).
#pragma once

#include <string_view>

#include "masterdata/MasterCsvBaitRecord.h"
#include "masterdata/MasterCsvTable.h"

namespace Qel::Data::Master::Csv {

class MasterCsvBait final : public MasterCsvTable<MasterCsvBait, MasterCsvBaitRecord, int> {
public:
    static constexpr std::string_view kTableName = "MasterCsvBait";
    static constexpr bool IS_EXISTENCE_COLUMN_NAME = true;
    static Key KeyOf(const Record& r, const MasterCsvRow&) { return r.baitID; }
};

}  // namespace Qel::Data::Master::Csv

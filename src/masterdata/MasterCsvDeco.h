// The decorations ("deco.csv"), keyed by decoration id.
#pragma once

#include <string_view>

#include "masterdata/MasterCsvDecoRecord.h"
#include "masterdata/MasterCsvTable.h"

namespace Qel::Data::Master::Csv {

// Supplies the base with what differs per table: name, header flag and key.
class MasterCsvDeco final : public MasterCsvTable<MasterCsvDeco, MasterCsvDecoRecord, int> {
public:
    static constexpr std::string_view kTableName = "MasterCsvDeco";
    // Has to agree with the deco.csv entry in the catalog, which also says true.
    static constexpr bool IS_EXISTENCE_COLUMN_NAME = true;
    static Key KeyOf(const Record& r, const MasterCsvRow&) { return r.decoId; }
};

}  // namespace Qel::Data::Master::Csv

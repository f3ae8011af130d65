// The decorations' image sizes ("decoImage.csv"), keyed by decoration id.
#pragma once

#include <string_view>

#include "masterdata/MasterCsvDecoImageRecord.h"
#include "masterdata/MasterCsvTable.h"

namespace Qel::Data::Master::Csv {

class MasterCsvDecoImage final
    : public MasterCsvTable<MasterCsvDecoImage, MasterCsvDecoImageRecord, int> {
public:
    static constexpr std::string_view kTableName = "MasterCsvDecoImage";
    static constexpr bool IS_EXISTENCE_COLUMN_NAME = true;
    static Key KeyOf(const Record& r, const MasterCsvRow&) { return r.decoId; }
};

}  // namespace Qel::Data::Master::Csv

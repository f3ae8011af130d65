// The hero text table ("hero_text.csv"), keyed by hero id like the hero table.
#pragma once

#include <string_view>

#include "masterdata/MasterCsvHeroTextRecord.h"
#include "masterdata/MasterCsvTable.h"

namespace Qel::Data::Master::Csv {

class MasterCsvHeroText final
    : public MasterCsvTable<MasterCsvHeroText, MasterCsvHeroTextRecord, int> {
public:
    static constexpr std::string_view kTableName = "MasterCsvHeroText";
    static constexpr bool IS_EXISTENCE_COLUMN_NAME = true;
    static Key KeyOf(const Record& r, const MasterCsvRow&) { return r.heroID; }
};

}  // namespace Qel::Data::Master::Csv

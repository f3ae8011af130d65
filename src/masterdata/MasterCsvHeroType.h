// The hero-type table ("heroType.csv"), keyed by type id, and the look-up of a type by the
// name that hero records carry. Find and FindByType only.
#pragma once

#include <string_view>

#include "masterdata/MasterCsvHeroTypeRecord.h"
#include "masterdata/MasterCsvTable.h"

namespace Qel::Data::Master::Csv {

class MasterCsvHeroType final
    : public MasterCsvTable<MasterCsvHeroType, MasterCsvHeroTypeRecord, int> {
    using Base = MasterCsvTable<MasterCsvHeroType, MasterCsvHeroTypeRecord, int>;

public:
    static constexpr std::string_view kTableName = "MasterCsvHeroType";
    static constexpr bool IS_EXISTENCE_COLUMN_NAME = true;
    static Key KeyOf(const Record& r, const MasterCsvRow&) { return r.heroTypeID; }

    // The first record in file order whose heroType equals typeName exactly (case counts);
    // nothing when none does.
    const MasterCsvHeroTypeRecord* FindByType(std::string_view typeName) const;

private:
    using Base::FindByIndex;
    using Base::GetDataNum;
    using Base::GetRecords;
};

}  // namespace Qel::Data::Master::Csv

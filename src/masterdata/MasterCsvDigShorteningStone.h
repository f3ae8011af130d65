// The stone prices of ending a running dig at once ("dig_shortening_stone.csv"), by the time
// the dig has left.
#pragma once

#include <string_view>
#include <vector>

#include "masterdata/MasterCsvDigShorteningStoneRecord.h"
#include "masterdata/MasterCsvTable.h"

namespace Qel::Data::Master::Csv {

class MasterCsvDigShorteningStone final
    : public MasterCsvTable<MasterCsvDigShorteningStone, MasterCsvDigShorteningStoneRecord, int> {
public:
    static constexpr std::string_view kTableName = "MasterCsvDigShorteningStone";
    static constexpr bool IS_EXISTENCE_COLUMN_NAME = true;
    static Key KeyOf(const Record& r, const MasterCsvRow&) { return r.sec; }

    // Every record in file order, as a new list for the caller.
    std::vector<const Record*> FindAll() const {
        std::vector<const Record*> all;
        all.reserve(GetRecords().size());
        for (const Record& r : GetRecords()) all.push_back(&r);
        return all;
    }
    // The price row of a dig with restSec seconds left: the first row in file order whose sec
    // is not below it, or the last row when the dig has longer left than every row; nothing
    // for an empty table (so the shop shows no price instead of reading past the end).
    const Record* FindByRestSec(int restSec) const {
        for (const Record& r : GetRecords()) {
            if (r.sec >= restSec) return &r;
        }
        return GetRecords().empty() ? nullptr : &GetRecords().back();
    }
};

}  // namespace Qel::Data::Master::Csv

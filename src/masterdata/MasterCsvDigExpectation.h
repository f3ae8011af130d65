// The dig comments by rank and grade ("m_dig_expectation.csv"), keyed by line number from 1.
#pragma once

#include <string_view>

#include "masterdata/MasterCsvDigExpectationRecord.h"
#include "masterdata/MasterCsvTable.h"

namespace Qel::Data::Master::Csv {

class MasterCsvDigExpectation final
    : public MasterCsvTable<MasterCsvDigExpectation, MasterCsvDigExpectationRecord, int> {
public:
    static constexpr std::string_view kTableName = "MasterCsvDigExpectation";
    static constexpr bool IS_EXISTENCE_COLUMN_NAME = true;
    // The first line after the header is 1, whatever its id column says.
    static Key KeyOf(const Record&, const MasterCsvRow& row) { return row.DataIndex() + 1; }

    // The first record in file order with both rank and grade; nothing when none has.
    const Record* FindByRankAndGrade(int digRank, int digGrade) const {
        for (const Record& r : GetRecords()) {
            if (r.digRank == digRank && r.digGrade == digGrade) return &r;
        }
        return nullptr;
    }
};

}  // namespace Qel::Data::Master::Csv

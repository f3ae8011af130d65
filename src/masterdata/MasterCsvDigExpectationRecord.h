// Which comment answers a team's dig rank and grade ("m_dig_expectation.csv").
#pragma once

#include "masterdata/MasterCsvRow.h"

namespace Qel::Data::Master::Csv {

struct MasterCsvDigExpectationRecord {
    static constexpr int kFieldCount = 4;
    explicit MasterCsvDigExpectationRecord(const MasterCsvRow& row)
        : id(row.Int(0)), digRank(row.Int(1)), digGrade(row.Int(2)), textId(row.Int(3)) {}

    int id;  // not the key: the table keys by line
    int digRank;
    int digGrade;
    int textId;  // 0: no comment
};

}  // namespace Qel::Data::Master::Csv

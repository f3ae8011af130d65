// One line of the dig comments by text id ("m_dig_expectation_text.csv"); it lives only while its
// line is parsed.
#pragma once

#include <string>

#include "masterdata/MasterCsvRow.h"

namespace Qel::Data::Master::Csv {

struct MasterCsvDigExpectationTextRecord {
    static constexpr int kFieldCount = 2;
    explicit MasterCsvDigExpectationTextRecord(const MasterCsvRow& row)
        : textId(row.Int(0)), expectationText(row.Text(1)) {}

    int textId;
    MasterText expectationText;
};

}  // namespace Qel::Data::Master::Csv

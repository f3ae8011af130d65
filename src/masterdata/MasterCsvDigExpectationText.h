// The dig comments by text id ("m_dig_expectation_text.csv"): id to text.
#pragma once

#include <string_view>

#include "masterdata/MasterCsvDigExpectationTextRecord.h"
#include "masterdata/MasterCsvIdTextTable.h"

namespace Qel::Data::Master::Csv {

class MasterCsvDigExpectationText final
    : public MasterCsvIdTextTable<MasterCsvDigExpectationTextRecord> {
public:
    static constexpr std::string_view kTableName = "MasterCsvDigExpectationText";
};

}  // namespace Qel::Data::Master::Csv

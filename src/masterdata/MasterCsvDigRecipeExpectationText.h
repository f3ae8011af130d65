// The comments for teams that match a dig recipe, by recipe id ("m_recipe_expectation_text.csv"):
// id to text.
#pragma once

#include <string_view>

#include "masterdata/MasterCsvDigRecipeExpectationTextRecord.h"
#include "masterdata/MasterCsvIdTextTable.h"

namespace Qel::Data::Master::Csv {

class MasterCsvDigRecipeExpectationText final
    : public MasterCsvIdTextTable<MasterCsvDigRecipeExpectationTextRecord> {
public:
    static constexpr std::string_view kTableName = "MasterCsvDigRecipeExpectationText";
};

}  // namespace Qel::Data::Master::Csv

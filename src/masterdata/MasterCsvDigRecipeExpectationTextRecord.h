// One line of the comments for teams that match a dig recipe, by recipe id
// ("m_recipe_expectation_text.csv"); it lives only while its line is parsed.
#pragma once

#include <string>

#include "masterdata/MasterCsvRow.h"

namespace Qel::Data::Master::Csv {

struct MasterCsvDigRecipeExpectationTextRecord {
    static constexpr int kFieldCount = 2;
    explicit MasterCsvDigRecipeExpectationTextRecord(const MasterCsvRow& row)
        : textId(row.Int(0)), expectationText(row.Text(1)) {}

    int textId;
    MasterText expectationText;
};

}  // namespace Qel::Data::Master::Csv

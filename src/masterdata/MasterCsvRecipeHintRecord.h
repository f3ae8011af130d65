// One hint of a recipe mission ("m_recipe_hint.csv", no header line).
#pragma once

#include <string>

#include "masterdata/MasterCsvRow.h"

namespace Qel::Data::Master::Csv {

struct MasterCsvRecipeHintRecord {
    static constexpr int kFieldCount = 3;
    explicit MasterCsvRecipeHintRecord(const MasterCsvRow& row)
        : recipeId(row.Int(0)), hintIndex(row.Int(1)), hintText(row.Text(2)) {}

    int recipeId;
    int hintIndex;        // not read
    MasterText hintText;  // quotes and "\n" kept: the advice window cleans them when shown
};

}  // namespace Qel::Data::Master::Csv

// The recipe missions' hints ("m_recipe_hint.csv", no header line), keyed by line number
// from 0, several per recipe.
#pragma once

#include <string_view>
#include <vector>

#include "masterdata/MasterCsvRecipeHintRecord.h"
#include "masterdata/MasterCsvTable.h"

namespace Qel::Data::Master::Csv {

class MasterCsvRecipeHint final
    : public MasterCsvTable<MasterCsvRecipeHint, MasterCsvRecipeHintRecord, int> {
public:
    static constexpr std::string_view kTableName = "MasterCsvRecipeHint";
    static constexpr bool IS_EXISTENCE_COLUMN_NAME = false;
    static Key KeyOf(const Record&, const MasterCsvRow& row) { return row.DataIndex(); }

    // Every hint of the recipe in line order, as a new list; empty when it has none.
    std::vector<const Record*> FindList(int recipeId) const {
        std::vector<const Record*> list;
        for (const Record& r : GetRecords()) {
            if (r.recipeId == recipeId) list.push_back(&r);
        }
        return list;
    }
};

}  // namespace Qel::Data::Master::Csv

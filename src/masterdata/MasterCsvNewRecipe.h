// The dig recipes ("recipe.csv"), keyed by recipe id.
#pragma once

#include <string_view>

#include "masterdata/MasterCsvNewRecipeRecord.h"
#include "masterdata/MasterCsvTable.h"

namespace Qel::Data::Master::Csv {

class MasterCsvNewRecipe final
    : public MasterCsvTable<MasterCsvNewRecipe, MasterCsvNewRecipeRecord, int> {
public:
    static constexpr std::string_view kTableName = "MasterCsvNewRecipe";
    static constexpr bool IS_EXISTENCE_COLUMN_NAME = true;
    static Key KeyOf(const Record& r, const MasterCsvRow&) { return r.recipeId; }

    // The first recipe in file order whose key hero is heroId (one record); nothing if none.
    const Record* FindsByKeyHero(int heroId) const {
        for (const Record& r : GetRecords()) {
            if (r.keyHeroId == heroId) return &r;
        }
        return nullptr;
    }
};

}  // namespace Qel::Data::Master::Csv

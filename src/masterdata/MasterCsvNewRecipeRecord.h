// One dig recipe: the heroes that, dug together, yield a monster, and how likely
// ("recipe.csv").
#pragma once

#include <string>

#include "masterdata/MasterCsvRow.h"

namespace Qel::Data::Master::Csv {

struct MasterCsvNewRecipeRecord {
    static constexpr int kFieldCount = 13;
    explicit MasterCsvNewRecipeRecord(const MasterCsvRow& row)
        : recipeId(row.Int(0)),
          keyHeroId(row.Int(1)),
          heroId1(row.Int(2)),
          heroId2(row.Int(3)),
          heroId3(row.Int(4)),
          digTime(row.Int(5)),
          monsterId(row.Int(6)),
          rate1(row.Float(7)),
          rate2(row.Float(8)),
          rate3(row.Float(9)),
          rate4(row.Float(10)),
          created(row.Text(11)),
          updated(row.Text(12)) {}

    int recipeId;
    int keyHeroId;  // a team holding this hero is matched against the recipe
    int heroId1;
    int heroId2;
    int heroId3;
    int digTime;  // not read
    int monsterId;
    float rate1;  // success rate in percent with 1 to 4 heroes digging
    float rate2;
    float rate3;
    float rate4;
    MasterText created;  // not read
    MasterText updated;  // not read
};

}  // namespace Qel::Data::Master::Csv

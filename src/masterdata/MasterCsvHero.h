// The hero table ("hero.csv"), keyed by hero id, with the lists the hero book and the stage
// roster's rarity counts are made from.
#pragma once

#include <string_view>
#include <vector>

#include "masterdata/MasterCsvHeroRecord.h"
#include "masterdata/MasterCsvTable.h"

namespace Qel::Data::Master::Csv {

// Heroes per rarity type over the whole table.
struct HeroRarityCount {
    int normal = 0;
    int rare = 0;
    int superRare = 0;
    int ultraRare = 0;
};

class MasterCsvHero final : public MasterCsvTable<MasterCsvHero, MasterCsvHeroRecord, int> {
public:
    static constexpr std::string_view kTableName = "MasterCsvHero";
    static constexpr bool IS_EXISTENCE_COLUMN_NAME = true;
    static Key KeyOf(const Record& r, const MasterCsvRow&) { return r.heroID; }

    // The heroes in use (isEnable exactly 1), in file order: a new list for the caller,
    // holding the table's own records.
    std::vector<const MasterCsvHeroRecord*> GetEnableHeros() const;
    // Counts every record by its rarity type. Walks the records themselves, so ids need
    // not run 1 to N without gaps.
    HeroRarityCount CountHeroesByRarity() const;
};

}  // namespace Qel::Data::Master::Csv

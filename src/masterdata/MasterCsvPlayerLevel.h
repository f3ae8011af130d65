// The player levels ("player_level.csv"), keyed by level, with the level a total
// experience stands for.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "masterdata/MasterCsvPlayerLevelRecord.h"
#include "masterdata/MasterCsvTable.h"

namespace Qel::Data::Master::Csv {

class MasterCsvPlayerLevel final
    : public MasterCsvTable<MasterCsvPlayerLevel, MasterCsvPlayerLevelRecord, int> {
    using Base = MasterCsvTable<MasterCsvPlayerLevel, MasterCsvPlayerLevelRecord, int>;

public:
    static constexpr std::string_view kTableName = "MasterCsvPlayerLevel";
    static constexpr bool IS_EXISTENCE_COLUMN_NAME = true;
    static Key KeyOf(const Record& r, const MasterCsvRow&) { return r.level; }

    // The record of the highest level in the file; nothing for an empty table.
    const Record* GetMaxLevel() const { return Find(maxLevel_); }
    // The first record in file order whose range holds exp; nothing when none does.
    const Record* FindByBetweenExp(int64_t exp) const;
    // The level of a total that may lie past the top: capped at the top level's expTo first,
    // as the level estimate after a gain does. Nothing for an empty table (where there is no
    // top to cap at) or a total below every range.
    const Record* FindByCappedExp(int64_t exp) const;

    bool Parse(std::string_view text, std::string* error = nullptr);

private:
    int maxLevel_ = 0;
};

}  // namespace Qel::Data::Master::Csv

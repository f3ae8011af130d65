// The monster table ("monster.csv"), keyed by monster id. Server data, the evolution, image
// and skill tables all name monsters by this id.
#pragma once

#include <string_view>
#include <vector>

#include "masterdata/MasterCsvMonsterRecord.h"
#include "masterdata/MasterCsvTable.h"

namespace Qel::Data::Master::Csv {

class MasterCsvMonster final
    : public MasterCsvTable<MasterCsvMonster, MasterCsvMonsterRecord, int> {
public:
    static constexpr std::string_view kTableName = "MasterCsvMonster";
    static constexpr bool IS_EXISTENCE_COLUMN_NAME = true;
    static Key KeyOf(const Record& r, const MasterCsvRow&) { return r.monsterID; }

    // The monsters that exist in the game (isEnable exactly 1), in file order: a new list
    // for the caller, holding the table's own records. The monster book sorts it by `no`.
    std::vector<const MasterCsvMonsterRecord*> GetEnableMonsters() const;
};

}  // namespace Qel::Data::Master::Csv

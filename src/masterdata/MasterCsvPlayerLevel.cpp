/*
 * Loads the player levels, remembers the highest one while parsing, and finds the level for an
 * experience total by scanning the ranges in file order.
 */
#include "masterdata/MasterCsvPlayerLevel.h"

#include <algorithm>

#include "masterdata/MasterCsvManager.h"

namespace Qel::Data::Master::Csv {

QEL_MASTER_CSV_LOADER(MasterCsvPlayerLevel, LoadMasterCsvPlayerLevel);

bool MasterCsvPlayerLevel::Parse(std::string_view text, std::string* error) {
    // Cleared first so that a failed parse does not keep the previous table's top level.
    maxLevel_ = 0;
    if (!Base::Parse(text, error)) return false;
    for (const Record& r : GetRecords()) maxLevel_ = std::max(maxLevel_, r.level);
    return true;
}

const MasterCsvPlayerLevelRecord* MasterCsvPlayerLevel::FindByBetweenExp(int64_t exp) const {
    for (const Record& r : GetRecords()) {
        if (r.expFrom <= exp && exp <= r.expTo) return &r;
    }
    return nullptr;
}

// With a top expTo of 5000, a total of 9000 is looked up as 5000 and finds the top level.
const MasterCsvPlayerLevelRecord* MasterCsvPlayerLevel::FindByCappedExp(int64_t exp) const {
    const Record* top = GetMaxLevel();
    if (!top) return nullptr;
    return FindByBetweenExp(std::min<int64_t>(exp, top->expTo));
}

}  // namespace Qel::Data::Master::Csv

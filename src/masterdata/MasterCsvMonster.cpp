/*
 * Defines the monster table's loader and the filter for enabled monsters, whose returned pointers
 * are valid only while the table lives.
 */
#include "masterdata/MasterCsvMonster.h"

#include "masterdata/MasterCsvManager.h"

namespace Qel::Data::Master::Csv {

QEL_MASTER_CSV_LOADER(MasterCsvMonster, LoadMasterCsvMonster);

std::vector<const MasterCsvMonsterRecord*> MasterCsvMonster::GetEnableMonsters() const {
    std::vector<const MasterCsvMonsterRecord*> list;
    for (const auto& r : GetRecords())
        if (r.isEnable == 1) list.push_back(&r);
    return list;
}

}  // namespace Qel::Data::Master::Csv

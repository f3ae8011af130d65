/*
 * Defines the hero-type table's loader and a name search that scans the records one by one, since
 * names are not the key.
 */
#include "masterdata/MasterCsvHeroType.h"

#include "masterdata/MasterCsvManager.h"

namespace Qel::Data::Master::Csv {

QEL_MASTER_CSV_LOADER(MasterCsvHeroType, LoadMasterCsvHeroType);

const MasterCsvHeroTypeRecord* MasterCsvHeroType::FindByType(std::string_view typeName) const {
    for (const auto& r : GetRecords())
        if (r.heroType == typeName) return &r;
    return nullptr;
}

}  // namespace Qel::Data::Master::Csv

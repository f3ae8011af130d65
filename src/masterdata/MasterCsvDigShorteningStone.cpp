/*
 * Hooks the price table into the manager's loading; price lookups are header-only.
 */
#include "masterdata/MasterCsvDigShorteningStone.h"

#include "masterdata/MasterCsvManager.h"

namespace Qel::Data::Master::Csv {

QEL_MASTER_CSV_LOADER(MasterCsvDigShorteningStone, LoadMasterCsvDigShorteningStone);

}  // namespace Qel::Data::Master::Csv

/*
 * Emits the loader for the hero text table through the shared macro.
 */
#include "masterdata/MasterCsvHeroText.h"

#include "masterdata/MasterCsvManager.h"

namespace Qel::Data::Master::Csv {

QEL_MASTER_CSV_LOADER(MasterCsvHeroText, LoadMasterCsvHeroText);

}  // namespace Qel::Data::Master::Csv

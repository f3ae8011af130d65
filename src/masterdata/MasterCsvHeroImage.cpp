/*
 * Emits the loader for the hero image table through the shared macro.
 */
#include "masterdata/MasterCsvHeroImage.h"

#include "masterdata/MasterCsvManager.h"

namespace Qel::Data::Master::Csv {

QEL_MASTER_CSV_LOADER(MasterCsvHeroImage, LoadMasterCsvHeroImage);

}  // namespace Qel::Data::Master::Csv

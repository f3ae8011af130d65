/*
 * Provides the loader that fills the dig recipe table.
 */
#include "masterdata/MasterCsvNewRecipe.h"

#include "masterdata/MasterCsvManager.h"

namespace Qel::Data::Master::Csv {

QEL_MASTER_CSV_LOADER(MasterCsvNewRecipe, LoadMasterCsvNewRecipe);

}  // namespace Qel::Data::Master::Csv

/*
 * Registers the recipe hint loader; the catalog entry must agree on no header line and three
 * fields.
 */
#include "masterdata/MasterCsvRecipeHint.h"

#include "masterdata/MasterCsvManager.h"

namespace Qel::Data::Master::Csv {

QEL_MASTER_CSV_LOADER(MasterCsvRecipeHint, LoadMasterCsvRecipeHint);

}  // namespace Qel::Data::Master::Csv

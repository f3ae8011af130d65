/*
 * Registers the snack-bar loader; the catalog entry must agree on a header line and four fields.
 */
#include "masterdata/MasterCsvSnackBar.h"

#include "masterdata/MasterCsvManager.h"

namespace Qel::Data::Master::Csv {

QEL_MASTER_CSV_LOADER(MasterCsvSnackBar, LoadMasterCsvSnackBar);

}  // namespace Qel::Data::Master::Csv

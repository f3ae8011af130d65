/*
 * Defines the land table's loader; parsing and swapping happen in LoadTable.
 */
#include "masterdata/MasterCsvLand.h"

#include "masterdata/MasterCsvManager.h"

namespace Qel::Data::Master::Csv {

QEL_MASTER_CSV_LOADER(MasterCsvLand, LoadMasterCsvLand);

}  // namespace Qel::Data::Master::Csv

/*
 * Defines the item table's loader, which runs the manager's shared load path.
 */
#include "masterdata/MasterCsvItem.h"

#include "masterdata/MasterCsvManager.h"

namespace Qel::Data::Master::Csv {

QEL_MASTER_CSV_LOADER(MasterCsvItem, LoadMasterCsvItem);

}  // namespace Qel::Data::Master::Csv

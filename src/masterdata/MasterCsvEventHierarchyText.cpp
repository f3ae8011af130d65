/*
 * Emits the loader for the hierarchy event text table through the shared macro.
 */
#include "masterdata/MasterCsvEventHierarchyText.h"

#include "masterdata/MasterCsvManager.h"

namespace Qel::Data::Master::Csv {

QEL_MASTER_CSV_LOADER(MasterCsvEventHierarchyText, LoadMasterCsvEventHierarchyText);

}  // namespace Qel::Data::Master::Csv

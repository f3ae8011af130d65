/*
 * Registers the hierarchy stage table's loader; a header flag or field count that differs from the
 * catalog fails its check.
 */
#include "masterdata/MasterCsvPuzzleHierarchyStage.h"

#include "masterdata/MasterCsvManager.h"

namespace Qel::Data::Master::Csv {

QEL_MASTER_CSV_LOADER(MasterCsvPuzzleHierarchyStage, LoadMasterCsvPuzzleHierarchyStage);

}  // namespace Qel::Data::Master::Csv

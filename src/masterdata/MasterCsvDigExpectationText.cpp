/*
 * Provides the manager's load function for the text table, which adds no lookups.
 */
#include "masterdata/MasterCsvDigExpectationText.h"

#include "masterdata/MasterCsvManager.h"

namespace Qel::Data::Master::Csv {

QEL_MASTER_CSV_LOADER(MasterCsvDigExpectationText, LoadMasterCsvDigExpectationText);

}  // namespace Qel::Data::Master::Csv

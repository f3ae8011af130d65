/*
 * Joins the comment table to the manager's loading; its lookups stay inline.
 */
#include "masterdata/MasterCsvDigExpectation.h"

#include "masterdata/MasterCsvManager.h"

namespace Qel::Data::Master::Csv {

QEL_MASTER_CSV_LOADER(MasterCsvDigExpectation, LoadMasterCsvDigExpectation);

}  // namespace Qel::Data::Master::Csv

/*
 * Registers the general stage loader; the catalog entry must agree on a header line and 31 fields.
 */
#include "masterdata/MasterCsvStage.h"

#include "masterdata/MasterCsvManager.h"

namespace Qel::Data::Master::Csv {

QEL_MASTER_CSV_LOADER(MasterCsvStage, LoadMasterCsvStage);

}  // namespace Qel::Data::Master::Csv

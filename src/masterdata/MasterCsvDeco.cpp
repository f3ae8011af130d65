/*
 * Ties the decoration table to its loader; the table base does the rest.
 */
#include "masterdata/MasterCsvDeco.h"

#include "masterdata/MasterCsvManager.h"

namespace Qel::Data::Master::Csv {

QEL_MASTER_CSV_LOADER(MasterCsvDeco, LoadMasterCsvDeco);

}  // namespace Qel::Data::Master::Csv

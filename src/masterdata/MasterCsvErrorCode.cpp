/*
 * Hooks the result-code messages into loading; keys stay exact text.
 */
#include "masterdata/MasterCsvErrorCode.h"

#include "masterdata/MasterCsvManager.h"

namespace Qel::Data::Master::Csv {

QEL_MASTER_CSV_LOADER(MasterCsvErrorCode, LoadMasterCsvErrorCode);

}  // namespace Qel::Data::Master::Csv

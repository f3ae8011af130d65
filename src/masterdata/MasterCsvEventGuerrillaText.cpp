/*
 * Hooks the guerrilla texts into the manager's loading; the class adds no lookups.
 */
#include "masterdata/MasterCsvEventGuerrillaText.h"

#include "masterdata/MasterCsvManager.h"

namespace Qel::Data::Master::Csv {

QEL_MASTER_CSV_LOADER(MasterCsvEventGuerrillaText, LoadMasterCsvEventGuerrillaText);

}  // namespace Qel::Data::Master::Csv

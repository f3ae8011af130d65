/*
 * Registers the guerrilla stage table's loader, whose header flag and minimum field count must
 * match the catalog entry.
 */
#include "masterdata/MasterCsvPuzzleGuerrillaStage.h"

#include "masterdata/MasterCsvManager.h"

namespace Qel::Data::Master::Csv {

QEL_MASTER_CSV_LOADER(MasterCsvPuzzleGuerrillaStage, LoadMasterCsvPuzzleGuerrillaStage);

}  // namespace Qel::Data::Master::Csv

/*
 * Hooks the dungeon names into loading; key building stays inline.
 */
#include "masterdata/MasterCsvDungeon.h"

#include "masterdata/MasterCsvManager.h"

namespace Qel::Data::Master::Csv {

QEL_MASTER_CSV_LOADER(MasterCsvDungeon, LoadMasterCsvDungeon);

}  // namespace Qel::Data::Master::Csv

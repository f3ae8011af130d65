/*
 * Provides the loader that fills the monster skill table.
 */
#include "masterdata/MasterCsvMonsterSkill.h"

#include "masterdata/MasterCsvManager.h"

namespace Qel::Data::Master::Csv {

QEL_MASTER_CSV_LOADER(MasterCsvMonsterSkill, LoadMasterCsvMonsterSkill);

}  // namespace Qel::Data::Master::Csv

/*
 * Hooks the skill table into loading; rank lookup stays inline.
 */
#include "masterdata/MasterCsvDigSkill.h"

#include "masterdata/MasterCsvManager.h"

namespace Qel::Data::Master::Csv {

QEL_MASTER_CSV_LOADER(MasterCsvDigSkill, LoadMasterCsvDigSkill);

}  // namespace Qel::Data::Master::Csv

/*
 * Defines the mission table's loader; its static_assert ties the name to the catalog.
 */
#include "masterdata/MasterCsvMission.h"

#include "masterdata/MasterCsvManager.h"

namespace Qel::Data::Master::Csv {

QEL_MASTER_CSV_LOADER(MasterCsvMission, LoadMasterCsvMission);

}  // namespace Qel::Data::Master::Csv

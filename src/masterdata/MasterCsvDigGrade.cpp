/*
 * Joins the grade table to loading; range lookup stays inline.
 */
#include "masterdata/MasterCsvDigGrade.h"

#include "masterdata/MasterCsvManager.h"

namespace Qel::Data::Master::Csv {

QEL_MASTER_CSV_LOADER(MasterCsvDigGrade, LoadMasterCsvDigGrade);

}  // namespace Qel::Data::Master::Csv

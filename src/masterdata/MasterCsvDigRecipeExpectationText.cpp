/*
 * Defines the load function for recipe comments; the table class itself is data-only.
 */
#include "masterdata/MasterCsvDigRecipeExpectationText.h"

#include "masterdata/MasterCsvManager.h"

namespace Qel::Data::Master::Csv {

QEL_MASTER_CSV_LOADER(MasterCsvDigRecipeExpectationText, LoadMasterCsvDigRecipeExpectationText);

}  // namespace Qel::Data::Master::Csv

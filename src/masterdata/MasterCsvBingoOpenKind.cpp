/*
 * Ties the bingo open kind table to its loader; lookup and parsing come from the table base.
 */
#include "masterdata/MasterCsvBingoOpenKind.h"

#include "masterdata/MasterCsvManager.h"

namespace Qel::Data::Master::Csv {

QEL_MASTER_CSV_LOADER(MasterCsvBingoOpenKind, LoadMasterCsvBingoOpenKind);

}  // namespace Qel::Data::Master::Csv

/*
 * Ties the decoration image table to its loader, as for the decorations.
 */
#include "masterdata/MasterCsvDecoImage.h"

#include "masterdata/MasterCsvManager.h"

namespace Qel::Data::Master::Csv {

QEL_MASTER_CSV_LOADER(MasterCsvDecoImage, LoadMasterCsvDecoImage);

}  // namespace Qel::Data::Master::Csv

/*
 * Loads the sheet-layout table and builds sheet names; the padding widths are minimums, so a
 * longer number is not cut.
 */
#include "masterdata/MasterCsvMonsterImage.h"

#include <fmt/format.h>

#include "masterdata/MasterCsvManager.h"

namespace Qel::Data::Master::Csv {

QEL_MASTER_CSV_LOADER(MasterCsvMonsterImage, LoadMasterCsvMonsterImage);

std::string MasterCsvMonsterImage::SheetName(int textureId, int no) {
    return fmt::format("{:07d}_{:02d}", textureId, no);
}

}  // namespace Qel::Data::Master::Csv

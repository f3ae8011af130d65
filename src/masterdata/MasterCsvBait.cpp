/*
 * Ties the bait table to its loader and turns a bait's texture id into an image file name.
 */
#include "masterdata/MasterCsvBait.h"

#include <fmt/format.h>

#include "masterdata/MasterCsvManager.h"

namespace Qel::Data::Master::Csv {

QEL_MASTER_CSV_LOADER(MasterCsvBait, LoadMasterCsvBait);

std::string MasterCsvBaitRecord::GetImageFileName() const {
    // Five digits is a minimum width: 123456 gives 123456.png, and text that is no number gives
    // 00000.png.
    return fmt::format("{:05d}.png", TryParse(textureId));
}

}  // namespace Qel::Data::Master::Csv

/*
 * Registers the ordinary stage table's loader and logs after a failed base parse, still returning
 * false.
 */
#include "masterdata/MasterCsvPuzzleStage.h"

#include "masterdata/MasterCsvManager.h"
#include "masterdata/StageTableSupport.h"

namespace Qel::Data::Master::Csv {

QEL_MASTER_CSV_LOADER(MasterCsvPuzzleStage, LoadMasterCsvPuzzleStage);

bool MasterCsvPuzzleStage::Parse(std::string_view text, std::string* error) {
    if (Base::Parse(text, error)) return true;
    // Every parse failure comes through here, a line with too few fields as well as a repeated
    // key.
    LogStageDuplicateKey<Record>(text, false);
    return false;
}

}  // namespace Qel::Data::Master::Csv

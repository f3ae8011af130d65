/*
 * Registers the daily stage table's loader and extends the base parse with a log step on failure.
 */
#include "masterdata/MasterCsvPuzzleDailyStage.h"

#include "masterdata/MasterCsvManager.h"
#include "masterdata/StageTableSupport.h"

namespace Qel::Data::Master::Csv {

QEL_MASTER_CSV_LOADER(MasterCsvPuzzleDailyStage, LoadMasterCsvPuzzleDailyStage);

bool MasterCsvPuzzleDailyStage::Parse(std::string_view text, std::string* error) {
    if (Base::Parse(text, error)) return true;
    // The failed parse has already emptied the records, so the search gets the raw text.
    LogStageDuplicateKey<Record>(text, true);
    return false;
}

}  // namespace Qel::Data::Master::Csv

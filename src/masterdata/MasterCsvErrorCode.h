// The message and buttons of the error dialog for every result code ("error_code.csv", and
// the built-in "data/CSV/error_code" read before anything is downloaded). Keyed by the
// code's text exactly: "1" does not find "0001".
#pragma once

#include <string>
#include <string_view>

#include "masterdata/MasterCsvTable.h"
#include "masterdata/MasterText.h"

namespace Qel::Data::Master::Csv {

struct MasterCsvErrorCodeRecord {
    static constexpr int kFieldCount = 3;
    explicit MasterCsvErrorCodeRecord(const MasterCsvRow& row)
        : errorCode(row.Text(0)), dialogMessage(row.TextNl(1)), buttonType(row.Text(2)) {}

    MasterText errorCode;      // four digits as text, "0001"
    MasterText dialogMessage;  // "\n" in the file is a line break
    // Button flags separated by "|", in the order Title, Retry, Close, Store, Support,
    // HomePage, AppEnd; the error dialog reads them.
    MasterText buttonType;
};

class MasterCsvErrorCode final
    : public MasterCsvTable<MasterCsvErrorCode, MasterCsvErrorCodeRecord, std::string> {
public:
    static constexpr std::string_view kTableName = "MasterCsvErrorCode";
    static constexpr bool IS_EXISTENCE_COLUMN_NAME = true;
    static Key KeyOf(const Record& r, const MasterCsvRow&) { return r.errorCode; }
};

}  // namespace Qel::Data::Master::Csv

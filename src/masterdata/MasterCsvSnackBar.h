// The texts of the snack-bar notices, keyed by SnackBarId ("snack_bar.csv").
#pragma once

#include <string>
#include <string_view>

#include "masterdata/MasterCsvTable.h"
#include "masterdata/MasterText.h"

namespace Qel::Data::Master::Csv {

struct MasterCsvSnackBarRecord {
    static constexpr int kFieldCount = 4;
    explicit MasterCsvSnackBarRecord(const MasterCsvRow& row)
        : snackBarId(row.Int(0)),
          snackBarText(row.TextNl(1)),
          buttonText(row.TextNl(2)),
          buttonType(row.Int(3)) {}

    int snackBarId;  // SnackBarId: None 0, CanNotBack 1
    MasterText snackBarText;
    MasterText buttonText;
    int buttonType;  // not read by the client
};

class MasterCsvSnackBar final
    : public MasterCsvTable<MasterCsvSnackBar, MasterCsvSnackBarRecord, int> {
public:
    static constexpr std::string_view kTableName = "MasterCsvSnackBar";
    static constexpr bool IS_EXISTENCE_COLUMN_NAME = true;
    static Key KeyOf(const Record& r, const MasterCsvRow&) { return r.snackBarId; }
};

}  // namespace Qel::Data::Master::Csv

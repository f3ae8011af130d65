// The kinds of bingo square conditions ("bingo_open_kind.csv"), keyed by open kind.
#pragma once

#include <string_view>

#include "masterdata/MasterCsvBingoOpenKindRecord.h"
#include "masterdata/MasterCsvTable.h"

namespace Qel::Data::Master::Csv {

class MasterCsvBingoOpenKind final
    : public MasterCsvTable<MasterCsvBingoOpenKind, MasterCsvBingoOpenKindRecord, int> {
public:
    static constexpr std::string_view kTableName = "MasterCsvBingoOpenKind";
    static constexpr bool IS_EXISTENCE_COLUMN_NAME = true;
    static Key KeyOf(const Record& r, const MasterCsvRow&) { return r.openKind; }
};

}  // namespace Qel::Data::Master::Csv

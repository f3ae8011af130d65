// The picture and the two text templates of one kind of square condition
// ("bingo_open_kind.csv").
#pragma once

#include <string>

#include "masterdata/MasterCsvRow.h"

namespace Qel::Data::Master::Csv {

struct MasterCsvBingoOpenKindRecord {
    static constexpr int kFieldCount = 4;
    explicit MasterCsvBingoOpenKindRecord(const MasterCsvRow& row)
        : openKind(row.Int(0)),
          panelKind(row.Int(1)),
          squareText(row.Text(2)),
          infoText(row.Text(3)) {}

    int openKind;
    int panelKind;  // 1 the named hero's picture, 2 the named monster's, 3 and 4 fixed ones
    // Templates: "\n" and "|" break lines, "$1$".."$3$" take the parameters, "#KEY#" names;
    // the open-kind text utility fills them, so they are kept here as written.
    MasterText squareText;
    MasterText infoText;
};

}  // namespace Qel::Data::Master::Csv

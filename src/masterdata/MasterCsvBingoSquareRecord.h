// The condition of one square variant of a bingo square set ("bingo_square.csv").
#pragma once

#include <string>

#include "masterdata/MasterCsvRow.h"

namespace Qel::Data::Master::Csv {

struct MasterCsvBingoSquareRecord {
    static constexpr int kFieldCount = 10;
    explicit MasterCsvBingoSquareRecord(const MasterCsvRow& row)
        : dataId(row.Int(0)),
          squareNo(row.Int(1)),
          no(row.Int(2)),
          openKind(row.Int(3)),
          param1(row.Text(4)),
          param2(row.Text(5)),
          param3(row.Text(6)),
          rate(row.Int(7)),
          createTime(row.Text(8)),
          updateTime(row.Text(9)) {}

    int dataId;
    int squareNo;
    int no;
    int openKind;  // 0: a free square
    MasterText param1;
    MasterText param2;
    MasterText param3;
    int rate;               // not read
    MasterText createTime;  // not read
    MasterText updateTime;  // not read
};

}  // namespace Qel::Data::Master::Csv

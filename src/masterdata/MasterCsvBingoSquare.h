// The bingo squares' conditions ("bingo_square.csv"), keyed by square set, position and
// variant, and the target count a square's gauge runs to.
#pragma once

#include <string>
#include <string_view>

#include "masterdata/MasterCsvBingoSquareRecord.h"
#include "masterdata/MasterCsvTable.h"

namespace Qel::Data::Master::Csv {

class MasterCsvBingoSquare final
    : public MasterCsvTable<MasterCsvBingoSquare, MasterCsvBingoSquareRecord,
                            MasterCsvCompositeKey<3>> {
public:
    static constexpr std::string_view kTableName = "MasterCsvBingoSquare";
    static constexpr bool IS_EXISTENCE_COLUMN_NAME = true;
    static Key KeyOf(const Record& r, const MasterCsvRow&) {
        return Key{{r.dataId, r.squareNo, r.no}};
    }

    static std::string GetRecordKey(int dataId, int squareNo, int no) {
        return Key{{dataId, squareNo, no}}.Text();
    }
    // The count by the square's open kind: 1 for kinds 5 to 15, param1 for 16 to 20 and 22
    // to 28, param2 otherwise. 0 for a square the table lacks or a parameter that is no
    // number, so a stale table shows an empty gauge rather than stopping the screen.
    int GetProgressMaxValue(int dataId, int squareNo, int no) const;
};

}  // namespace Qel::Data::Master::Csv

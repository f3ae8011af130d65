/*
 * Ties the bingo square table to its loader and works out the target count of a square's gauge
 * from its open kind.
 */
#include "masterdata/MasterCsvBingoSquare.h"

#include "core/ConvertClass.h"
#include "masterdata/MasterCsvManager.h"

namespace Qel::Data::Master::Csv {

QEL_MASTER_CSV_LOADER(MasterCsvBingoSquare, LoadMasterCsvBingoSquare);

int MasterCsvBingoSquare::GetProgressMaxValue(int dataId, int squareNo, int no) const {
    const Record* r = Find(dataId, squareNo, no);
    if (!r) return 0;
    const int kind = r->openKind;
    if (kind >= 5 && kind <= 15) return 1;
    // Kind 21 lies between the two ranges and so reads param2, as do kinds below 5 and above 28.
    const bool byParam1 = (kind >= 16 && kind <= 20) || (kind >= 22 && kind <= 28);
    return ConvertClass::TryParseInt(byParam1 ? r->param1 : r->param2);
}

}  // namespace Qel::Data::Master::Csv

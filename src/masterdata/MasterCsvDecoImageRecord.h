// A decoration's image size and touch area ("decoImage.csv").
#pragma once

#include "masterdata/MasterCsvRow.h"

namespace Qel::Data::Master::Csv {

struct MasterCsvDecoImageRecord {
    static constexpr int kFieldCount = 5;
    explicit MasterCsvDecoImageRecord(const MasterCsvRow& row)
        : decoId(row.Int(0)),
          horizontalSize(row.Int(1)),
          verticalSize(row.Int(2)),
          horizontalCollision(row.Int(3)),
          verticalCollision(row.Int(4)) {}

    int decoId;
    int horizontalSize;  // pixels
    int verticalSize;
    int horizontalCollision;  // touch area, in the units of the image size
    int verticalCollision;
};

}  // namespace Qel::Data::Master::Csv

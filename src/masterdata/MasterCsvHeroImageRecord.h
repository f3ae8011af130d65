// One hero picture id of "heroImage.csv": where the hero's animations lie on its sheets
// and its attack effect.
#pragma once

#include <string>

#include "masterdata/MasterCsvHeroAnimation.h"
#include "masterdata/MasterCsvRow.h"

namespace Qel::Data::Master::Csv {

struct MasterCsvHeroImageRecord : MasterCsvHeroAnimationSet {
    static constexpr int kFieldCount = 2 + MasterCsvHeroAnimationSet::kColumnCount;
    explicit MasterCsvHeroImageRecord(const MasterCsvRow& row)
        : MasterCsvHeroAnimationSet(row, 2), textureId(row.Int(0)), effFileName(row.Text(1)) {}

    int textureId;           // a hero's textureId read as a number
    MasterText effFileName;  // attack-effect base name; "none" for no effect
};

}  // namespace Qel::Data::Master::Csv

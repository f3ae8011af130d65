// One hero type of "heroType.csv": its name as hero records write it, its picture folder,
// where its animations lie and its attack effect.
#pragma once

#include <string>

#include "masterdata/MasterCsvHeroAnimation.h"
#include "masterdata/MasterCsvRow.h"

namespace Qel::Data::Master::Csv {

struct MasterCsvHeroTypeRecord : MasterCsvHeroAnimationSet {
    static constexpr int kFieldCount = 4 + MasterCsvHeroAnimationSet::kColumnCount;
    explicit MasterCsvHeroTypeRecord(const MasterCsvRow& row)
        : MasterCsvHeroAnimationSet(row, 4),
          heroTypeID(row.Int(0)),
          heroType(row.Text(1)),
          fileName(row.Text(2)),
          effFileName(row.Text(3)) {}

    int heroTypeID;          // HeroType: HeroTypeHero 0 .. HeroTypeMaou 10
    MasterText heroType;     // the name in the hero records' type column
    MasterText fileName;     // picture folder and file stem
    MasterText effFileName;  // attack-effect base name; "none" for no effect
};

}  // namespace Qel::Data::Master::Csv

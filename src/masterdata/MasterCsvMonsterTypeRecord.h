// One monster file type of "monsterType.csv": where the six animations of the monsters of
// that type lie on their built-in sprite sheets.
#pragma once

#include <string>

#include "masterdata/MasterCsvMonsterAnimation.h"
#include "masterdata/MasterCsvRow.h"

namespace Qel::Data::Master::Csv {

struct MasterCsvMonsterTypeRecord : MasterCsvMonsterAnimationLayout {
    static constexpr int kFieldCount = 2 + MasterCsvMonsterAnimationLayout::kColumnCount;
    explicit MasterCsvMonsterTypeRecord(const MasterCsvRow& row)
        : MasterCsvMonsterAnimationLayout(row, 2),
          monsterTypeID(row.Int(0)),
          fileName(row.Text(1)) {}

    int monsterTypeID;    // a MonsterFileType value; a monster's fileName leads here
    MasterText fileName;  // carried only
};

}  // namespace Qel::Data::Master::Csv

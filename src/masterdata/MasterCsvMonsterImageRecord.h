// One monster image id of "monsterImage.csv": where the six animations lie on the
// monster's downloaded sheets.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/ConvertClass.h"
#include "masterdata/MasterCsvMonsterAnimation.h"
#include "masterdata/MasterCsvRow.h"

namespace Qel::Data::Master::Csv {

struct MasterCsvMonsterImageRecord : MasterCsvMonsterAnimationLayout {
    static constexpr int kFieldCount = 1 + MasterCsvMonsterAnimationLayout::kColumnCount;
    explicit MasterCsvMonsterImageRecord(const MasterCsvRow& row)
        : MasterCsvMonsterAnimationLayout(row, 1), textureId(row.Int(0)) {}

    static int32_t TryParse(std::string_view text) { return ConvertClass::TryParseInt(text); }

    int textureId;  // the number a monster's textureId text holds
};

}  // namespace Qel::Data::Master::Csv

// One item fed to monsters ("bait.csv"): evolution, composition or skill-inheritance
// material, with its rank, block level, conversion power and image id.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/ConvertClass.h"
#include "masterdata/MasterCsvRow.h"

namespace Qel::Data::Master::Csv {

struct MasterCsvBaitRecord {
    static constexpr int kFieldCount = 12;
    explicit MasterCsvBaitRecord(const MasterCsvRow& row)
        : baitID(row.Int(0)),
          baitKind(row.Int(1)),
          baitName(row.Text(2)),
          exp(row.Int(3)),
          changePower(row.Int(4)),
          rank(row.Int(5)),
          typeName(row.Int(6)),
          blockLv(row.Int(7)),
          text(row.TextNl(8)),
          textureId(row.Text(9)),
          created(row.Text(10)),
          updated(row.Text(11)) {}

    static int32_t TryParse(std::string_view text) { return ConvertClass::TryParseInt(text); }

    // The item's image file in the bait image bundle: textureId read as a number, in five
    // digits, plus ".png" (7 gives 00007.png).
    std::string GetImageFileName() const;

    int baitID;
    int baitKind;  // ItemType: Evolve 1, Compose 2, SkillCompose 3
    MasterText baitName;
    int exp;  // carried only
    int changePower;
    int rank;              // stars; also the item's cost in the box
    int typeName;          // carried only
    int blockLv;           // 1 to 5
    MasterText text;       // "\n" in the file is a line break
    MasterText textureId;  // decimal text
    MasterText created;    // carried only
    MasterText updated;    // carried only
};

}  // namespace Qel::Data::Master::Csv

// One row of "monster_level.csv": a monster level of one block level and evolution stage,
// with its attack multiplier, bad-status and nutrient chances and starting experience.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/ConvertClass.h"
#include "masterdata/MasterCsvRow.h"

namespace Qel::Data::Master::Csv {

struct MasterCsvMonsterLevelRecord {
    static constexpr int kFieldCount = 10;
    explicit MasterCsvMonsterLevelRecord(const MasterCsvRow& row)
        : level(row.Int(0)),
          blockType(row.Int(1)),
          rarity(row.Int(2)),
          attackBonus(row.Float(3)),
          badStatePercent(row.Float(4)),
          rareBlockPercent(row.Float(5)),
          expFrom(row.Int(6)),
          expTo(row.Int(7)),
          created(row.Text(8)),
          updated(row.Text(9)) {}

    static int32_t TryParseInt(std::string_view text) { return ConvertClass::TryParseInt(text); }
    static float TryParseFloat(std::string_view text) { return ConvertClass::TryParseFloat(text); }

    int level;               // 1 to 10
    int blockType;           // the monster's blockLv, 1 to 5
    int rarity;              // the monster's evolution stage, 0 to 5
    float attackBonus;       // multiplies the base attack
    float badStatePercent;   // read from blockType 1 rows only
    float rareBlockPercent;  // nutrient chance added by Rare monsters; blockType 1 rows only
    int expFrom;             // total experience at which the level begins
    int expTo;               // carried only
    MasterText created;      // carried only
    MasterText updated;      // carried only
};

}  // namespace Qel::Data::Master::Csv

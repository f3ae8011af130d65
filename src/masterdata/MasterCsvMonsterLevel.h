// The monster level table ("monster_level.csv"), keyed by level, block type and stage
// together, and the level grids the battle's monster definitions are filled from.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "masterdata/MasterCsvMonsterLevelRecord.h"
#include "masterdata/MasterCsvTable.h"

namespace Qel::Data::Master::Csv {

// The values of every stage 0 to 5, level 1 to 10 and block type 1 to 5, indexed from 0:
// attackBonus[stage][level - 1][blockType - 1].
struct MonsterLevelGrids {
    static constexpr int kRarities = 6;
    static constexpr int kLevels = 10;
    static constexpr int kBlockTypes = 5;
    // What a combination missing from the table reads as: an attack left as it is, no bad
    // status, no nutrient bonus.
    static constexpr float kDefaultAttackBonus = 1.0f;

    std::array<std::array<std::array<float, kBlockTypes>, kLevels>, kRarities> attackBonus{};
    std::array<std::array<int, kLevels>, kRarities> statusRate{};  // badStatePercent, truncated
    std::array<std::array<float, kLevels>, kRarities> nutrientBonus{};  // rareBlockPercent
    int missingCombinations = 0;
};

class MasterCsvMonsterLevel final
    : public MasterCsvTable<MasterCsvMonsterLevel, MasterCsvMonsterLevelRecord,
                            MasterCsvCompositeKey<3>> {
    using Base = MasterCsvTable<MasterCsvMonsterLevel, MasterCsvMonsterLevelRecord,
                                MasterCsvCompositeKey<3>>;

public:
    static constexpr std::string_view kTableName = "MasterCsvMonsterLevel";
    static constexpr bool IS_EXISTENCE_COLUMN_NAME = true;
    static Key KeyOf(const Record& r, const MasterCsvRow&) {
        return Key{{r.level, r.blockType, r.rarity}};
    }

    // The key text of a combination: "level_blockType_rarity" (3_2_0).
    static std::string GenerateKey(int level, int blockType, int rarity) {
        return Key{{level, blockType, rarity}}.Text();
    }
    // Find(level, blockType, rarity), FindByIndex and GetDataNum come from the base.

    // Every record in file order: a new list for the caller, holding the table's records.
    std::vector<const MasterCsvMonsterLevelRecord*> GetList() const;

    // Reads the 300 combinations the battle needs: attackBonus of block types 1 to 5,
    // badStatePercent and rareBlockPercent of block type 1. A combination the table lacks
    // takes the defaults of MonsterLevelGrids and is logged, instead of stopping the load.
    MonsterLevelGrids BuildLevelGrids() const;

private:
    using Base::GetRecords;
};

}  // namespace Qel::Data::Master::Csv

/*
 * Loads the monster level table, tells the load hook about it, and turns its rows into the fixed
 * grids of the battle. BuildLevelGrids asks Find for each combination by its composite key, so the
 * rows need not be sorted. Gaps take default values and are reported together in one log line.
 */
#include "masterdata/MasterCsvMonsterLevel.h"

#include "engine/Log.h"
#include "masterdata/MasterCsvLoadHooks.h"
#include "masterdata/MasterCsvManager.h"

namespace Qel::Data::Master::Csv {

namespace {
// The percentage as a whole number; a value no int holds (inf, nan, 1e30) reads as 0
// rather than overflowing the conversion.
int TruncatePercent(float v) {
    // 12.9 gives 12. Both comparisons are false for nan, and the upper bound is 2^31 because a
    // float cannot hold the largest int exactly.
    return v > -2147483648.0f && v < 2147483648.0f ? static_cast<int>(v) : 0;
}
}  // namespace

// The battle's level grids are rebuilt whenever a new level table is in force.
bool MasterCsvManager::LoadMasterCsvMonsterLevel(std::string_view text) {
    if (!LoadTable<::Qel::Data::Master::Csv::MasterCsvMonsterLevel,
                   MasterCsvTableId::MasterCsvMonsterLevel>(text))
        return false;
    // Reached only after a successful load, so a refused text triggers no rebuild.
    MasterCsvLoadHooks::NotifyMonsterLevelTableLoaded(*MasterCsvMonsterLevel());
    return true;
}
static_assert(MasterCsvTableInfoOf(MasterCsvTableId::MasterCsvMonsterLevel).loaderName ==
              "LoadMasterCsvMonsterLevel");

std::vector<const MasterCsvMonsterLevelRecord*> MasterCsvMonsterLevel::GetList() const {
    std::vector<const MasterCsvMonsterLevelRecord*> list;
    list.reserve(GetRecords().size());
    for (const auto& r : GetRecords()) list.push_back(&r);
    return list;
}

MonsterLevelGrids MasterCsvMonsterLevel::BuildLevelGrids() const {
    MonsterLevelGrids g;
    std::string firstMissing;
    for (int rarity = 0; rarity < MonsterLevelGrids::kRarities; ++rarity) {
        for (int level = 1; level <= MonsterLevelGrids::kLevels; ++level) {
            const size_t r = static_cast<size_t>(rarity);
            const size_t l = static_cast<size_t>(level - 1);
            for (int block = 1; block <= MonsterLevelGrids::kBlockTypes; ++block) {
                const Record* rec = Find(level, block, rarity);
                if (!rec) {
                    if (g.missingCombinations++ == 0)
                        firstMissing = GenerateKey(level, block, rarity);
                }
                // Stage is already counted from 0, while level and block type shift down by one:
                // stage 2, level 10, block type 5 fills attackBonus[2][9][4].
                g.attackBonus[r][l][static_cast<size_t>(block - 1)] =
                    rec ? rec->attackBonus : MonsterLevelGrids::kDefaultAttackBonus;
                // These two grids have no block type index, so a missing block type 1 row zeroes
                // both, while a gap in types 2 to 5 only affects attackBonus.
                if (block == 1) {
                    g.statusRate[r][l] = rec ? TruncatePercent(rec->badStatePercent) : 0;
                    g.nutrientBonus[r][l] = rec ? rec->rareBlockPercent : 0.0f;
                }
            }
        }
    }
    if (g.missingCombinations > 0) {
        // The 300 is 6 stages x 10 levels x 5 block types written out as text, so it must change
        // along with those constants.
        eng::Log::Error("MasterCsvMonsterLevel: " + std::to_string(g.missingCombinations) +
                        " of the 300 level, block type and stage rows are missing (first " +
                        firstMissing +
                        "); they read as attack bonus 1, no bad status, no nutrient");
    }
    return g;
}

}  // namespace Qel::Data::Master::Csv

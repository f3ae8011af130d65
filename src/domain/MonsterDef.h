// The monster level grids (attack bonus, bad-status rate and nutrient bonus by evolution
// stage and level) and the nutrient-block roll of the board. A persistent component on the
// object tagged "MonsterManager"; the grids are refilled whenever a level table arrives.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "core/CRandom.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "masterdata/MasterCsvMonsterLevel.h"

namespace Qel {

class MonsterDef : public eng::Component {
public:
    struct MonsterRank {
        static constexpr int Max = 6;
    };
    struct MonsterLevel {
        static constexpr int Max = 10;
    };
    static constexpr const char* kTag = "MonsterManager";
    // Nutrient percent by block type 0 to 8 (the five levels, then the special blocks).
    static constexpr float m_pNutrientRate[9] = {7.5f, 1.65f, 0.9f, 0.75f, 0.65f,
                                                 0.f,  0.f,   0.f,  0.f};

    // Found by type; null when there is none, with "MonsterDef Instance Error" as an info
    // line of the debug log (callers ask where it may well be absent).
    static MonsterDef* Instance();

    // Makes the grids, all zero.
    void Initialize();
    // Fills the grids from the level table in force; nothing when none is loaded.
    void LoadLevelData();
    void LoadLevelData(const Data::Master::Csv::MasterCsvMonsterLevel& table);

    // Levels above the last clamp to it (and below the first to it); a stage or block type
    // outside the grids, or grids not yet made, read 0.
    float GetAttackBonus(int evo, int level, int blockType) const;
    int GetStatusRate(int evo, int level) const;
    float GetNutrientBonus(int evo, int level) const;

    // Whether a new block of blockType (0 to 8) carries a nutrient mark: true with the
    // block's nutrient percent, plus the rank's bonus for a rare-type monster. False for a
    // block type outside 0 to 8.
    bool CalcNutrientRate(CRandom& random, int blockType, int monsterType, int evo,
                          int level) const;
    // The same roll with the 0..32767 draws taken from nextI, for scripted tests.
    bool CalcNutrientRate(const std::function<int32_t()>& nextI, int blockType, int monsterType,
                          int evo, int level) const;

    // The percent the roll uses (0 for no chance).
    float NutrientPercent(int blockType, int monsterType, int evo, int level) const;

protected:
    void Awake() override;

private:
    std::unique_ptr<Data::Master::Csv::MonsterLevelGrids> grids_;
    static inline eng::Ref<MonsterDef> instance;
};

}  // namespace Qel

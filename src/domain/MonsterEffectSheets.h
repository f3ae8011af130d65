// The attack-effect sheets of the four effect families, as the battle's monsters and the
// home's mine both play them: each a picture path with its cell count, grid and frames a cell.
#pragma once

namespace Qel::Domain::Monster {

struct MonsterEffectSheet {
    const char* path;
    int cells, columns, rows, interval;
};

inline constexpr MonsterEffectSheet kLongFlameSheets[] = {
    {"Monster/Long_dra_flame_first", 9, 5, 2, 2}, {"Monster/Long_dra_flame", 6, 3, 2, 2}};
inline constexpr MonsterEffectSheet kFlameSheets[] = {
    {"Monster/dragonflame_a_first", 4, 4, 1, 2},  {"Monster/dragonflame_a_middle", 3, 3, 1, 3},
    {"Monster/dragonflame_a_end", 3, 3, 1, 2},    {"Monster/dragonflame_b_first", 3, 3, 1, 3},
    {"Monster/dragonflame_b_middle", 3, 3, 1, 4}, {"Monster/dragonflame_c_first", 3, 3, 1, 3},
    {"Monster/dragonflame_c_middle", 4, 4, 1, 2}};
inline constexpr MonsterEffectSheet kWaterSheets[] = {{"Monster/zappan_small", 16, 4, 4, 1}};
inline constexpr MonsterEffectSheet kMandraSheets[] = {{"Monster/Mandra_branch", 18, 6, 3, 4}};

}  // namespace Qel::Domain::Monster

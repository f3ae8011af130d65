/*
 * Loads the monster-type table and composes resource names for built-in animations. The name
 * starts with the folder and stem, both fileName, and the animation value picks the suffix.
 */
#include "masterdata/MasterCsvMonsterType.h"

#include <fmt/format.h>

#include "masterdata/MasterCsvManager.h"

namespace Qel::Data::Master::Csv {

QEL_MASTER_CSV_LOADER(MasterCsvMonsterType, LoadMasterCsvMonsterType);

std::string MasterCsvMonsterType::AnimationResourceName(std::string_view fileName, int animation,
                                                        int combinedSheetNo) {
    std::string name = fmt::format("{}/{}", fileName, fileName);
    switch (animation) {
        case MonsterAnimationAttackUp:
            return name + "_attack_u";
        case MonsterAnimationAttackLR:
            return name + "_attack_h";
        case MonsterAnimationDead:
            return name + "_dead";
        case MonsterAnimationWalkUp:
            return name + "_walk_u";
        case MonsterAnimationWalkLR:
            return name + "_walk_h";
        case MonsterAnimationWalkDown:
            return name + "_walk_f";
        // The only case that uses combinedSheetNo: fileName "abc" with sheet 3 gives
        // "abc/abc_all_03".
        case MonsterAnimationAll:
            return name + fmt::format("_all_{:02d}", combinedSheetNo);
        default:
            return name;
    }
}

}  // namespace Qel::Data::Master::Csv

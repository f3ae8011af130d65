#include "domain/MonsterTypeUtility.h"

#include "domain/MonsterImageUtility.h"
#include "masterdata/MasterCsvManager.h"
#include "masterdata/MasterCsvMonsterType.h"

namespace Qel::Domain::Monster {

namespace {
const Data::Master::Csv::MasterCsvMonsterAnimationGroup* TypeGroup(int typeIndex, int animType) {
    // MonsterAnimationAll shares the attacking-upwards group for its sheet number only;
    // it has no geometry of its own.
    if (animType < MonsterAnimationAttackUp || animType > MonsterAnimationWalkDown) return nullptr;
    auto table = Data::Master::Csv::MasterCsvManager::Instance().MasterCsvMonsterType();
    const auto* row = table ? table->Find(typeIndex) : nullptr;
    return row ? row->GetAnimation(animType) : nullptr;
}
}  // namespace

int MonsterTypeUtility::GetAnimInfo(int typeIndex, int animType, int ofs) {
    return MonsterImageUtility::GroupInfo(TypeGroup(typeIndex, animType), ofs);
}

int MonsterTypeUtility::GetAnimNum(int typeIndex, int animType, int ofs) {
    return MonsterImageUtility::GroupNum(TypeGroup(typeIndex, animType), ofs);
}

}  // namespace Qel::Domain::Monster

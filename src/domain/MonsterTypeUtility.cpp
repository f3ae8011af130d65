#include "domain/MonsterTypeUtility.h"

#include "masterdata/MasterCsvManager.h"
#include "masterdata/MasterCsvMonsterType.h"

namespace Qel::Domain::Monster {

namespace {
const Data::Master::Csv::MasterCsvMonsterAnimationGroup* Group(int typeIndex, int animType) {
    // MonsterAnimationAll shares the attacking-upwards group for its sheet number only;
    // it has no geometry of its own.
    if (animType < MonsterAnimationAttackUp || animType > MonsterAnimationWalkDown) return nullptr;
    auto table = Data::Master::Csv::MasterCsvManager::Instance().MasterCsvMonsterType();
    const auto* row = table ? table->Find(typeIndex) : nullptr;
    return row ? row->GetAnimation(animType) : nullptr;
}
}  // namespace

int MonsterTypeUtility::GetAnimInfo(int typeIndex, int animType, int ofs) {
    const auto* g = Group(typeIndex, animType);
    if (!g) return 0;
    switch (ofs) {
        case 0:
            return g->No;
        case 1:
            return g->PosX;
        case 2:
            return g->PosY;
        case 3:
            return g->Width;
        case 4:
            return g->Height;
        default:
            return 0;
    }
}

int MonsterTypeUtility::GetAnimNum(int typeIndex, int animType, int ofs) {
    const auto* g = Group(typeIndex, animType);
    if (!g) return 0;
    switch (ofs) {
        case 0:
            return g->TotalNum;
        case 1:
            return g->NumH;
        case 2:
            return g->NumV;
        default:
            return 0;
    }
}

}  // namespace Qel::Domain::Monster

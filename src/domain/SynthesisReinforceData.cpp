/*
 * Groups the monster-level table by block type and rarity, then answers lookups by scanning those
 * groups in order. The build adds rows through RankOf; FindNeedExps returns null until a build has
 * found the table.
 */
#include "domain/SynthesisReinforceData.h"

#include "masterdata/MasterCsvManager.h"
#include "masterdata/MasterCsvMonsterLevel.h"

namespace Qel::Domain::Monster {

// A rarity seen for the first time gets its rank at the end. Use the reference at once: another
// new rarity can move the vector's elements.
NeedExpRank& NeedExpList::RankOf(int rarity) {
    for (auto& rank : _needExpRanks) {
        if (rank.Rarity() == rarity) return rank;
    }
    return _needExpRanks.emplace_back(rarity);
}

void SynthesisReinforceData::CreateSynthesisReinforceData() {
    if (_created) return;
    auto table = Data::Master::Csv::MasterCsvManager::Instance().MasterCsvMonsterLevel();
    if (!table) return;
    for (const auto* rowPtr : table->GetList()) {
        const auto& row = *rowPtr;
        NeedExpList* list = nullptr;
        for (auto& l : _needExpLists) {
            if (l.BlockType() == row.blockType) list = &l;
        }
        if (!list) list = &_needExpLists.emplace_back(row.blockType);
        list->RankOf(row.rarity).Add(NeedExp(row.level, row.expFrom));
    }
    // From here on the lists no longer change, so pointers from FindNeedExps stay valid.
    _created = true;
}

const std::vector<NeedExp>* SynthesisReinforceData::FindNeedExps(int blockType,
                                                                 int rarity) const {
    for (const auto& list : _needExpLists) {
        if (list.BlockType() != blockType) continue;
        for (const auto& rank : list.GetNeedExpRanks())
            if (rank.Rarity() == rarity) return &rank.GetNeedExps();
        return nullptr;
    }
    return nullptr;
}

}  // namespace Qel::Domain::Monster

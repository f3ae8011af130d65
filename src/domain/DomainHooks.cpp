#include "domain/DomainHooks.h"

#include "core/ServerSaveData.h"
#include "domain/GlobalData.h"
#include "domain/MonsterDef.h"
#include "masterdata/MasterCsvLoadHooks.h"

namespace Qel::Domain {

void DomainHooks::Install() {
    using Data::Master::Csv::MasterCsvLoadHooks;
    MasterCsvLoadHooks::SetMonsterLevelTableLoaded([](const Data::Master::Csv::MasterCsvMonsterLevel& table) {
        // Without the persistent component the grids are filled when it initialises.
        if (MonsterDef* def = MonsterDef::Instance()) def->LoadLevelData(table);
    });
    SaveDataMonsterMaster::SetLookup([](int monsterId) -> std::optional<SaveDataMonsterMasterInfo> {
        const auto* entity = Core::GlobalData::Instance().MonsterEntity();
        const auto* record = entity ? entity->FindFromMaster(monsterId) : nullptr;
        if (!record) return std::nullopt;
        return SaveDataMonsterMasterInfo{record->activeSkillID, record->passiveSkillID, record->rarity,
                                         record->blockLv - 1};
    });
}

void DomainHooks::Uninstall() {
    Data::Master::Csv::MasterCsvLoadHooks::SetMonsterLevelTableLoaded({});
    SaveDataMonsterMaster::SetLookup({});
}

}  // namespace Qel::Domain

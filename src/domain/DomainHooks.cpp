#include "domain/DomainHooks.h"

#include "core/ServerSaveData.h"
#include "domain/GlobalData.h"
#include "domain/HeroList.h"
#include "domain/MonsterDef.h"
#include "masterdata/MasterCsvLoadHooks.h"

namespace Qel::Domain {

void DomainHooks::Install() {
    using Data::Master::Csv::MasterCsvLoadHooks;
    MasterCsvLoadHooks::SetMonsterLevelTableLoaded(
        [](const Data::Master::Csv::MasterCsvMonsterLevel& table) {
            // The component is made and initialised at start-up, before any download.
            if (MonsterDef* def = MonsterDef::Instance()) def->LoadLevelData(table);
        });
    MasterCsvLoadHooks::SetHeroTableLoaded([](const Data::Master::Csv::MasterCsvHero& table) {
        const auto* heroes = Core::GlobalData::Instance().HeroEntity();
        if (auto* roster = heroes ? heroes->GetHeroList() : nullptr) roster->ReadHeroData(table);
    });
    SaveDataMonsterMaster::SetLookup([](int monsterId) -> std::optional<SaveDataMonsterMasterInfo> {
        const auto* entity = Core::GlobalData::Instance().MonsterEntity();
        const auto* record = entity ? entity->FindFromMaster(monsterId) : nullptr;
        if (!record) return std::nullopt;
        return SaveDataMonsterMasterInfo{record->activeSkillID, record->passiveSkillID,
                                         record->rarity, record->blockLv - 1};
    });
}

void DomainHooks::Uninstall() {
    Data::Master::Csv::MasterCsvLoadHooks::SetMonsterLevelTableLoaded({});
    Data::Master::Csv::MasterCsvLoadHooks::SetHeroTableLoaded({});
    SaveDataMonsterMaster::SetLookup({});
}

}  // namespace Qel::Domain

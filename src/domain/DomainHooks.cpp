/*
 * Fills the callback slots of the master-table loader, the save record and the texture loader with
 * lambdas that read the domain model, and empties them again. The lambdas capture nothing, and
 * those that need an entity ask GlobalData for it at call time. The slots can therefore be filled
 * before the entities exist, and an entity replaced later is picked up without a new Install. In
 * return, each entity lookup has to cope with a null pointer.
 */
#include "domain/DomainHooks.h"

#include "core/HookSlots.h"
#include "core/assets/TextureLoadManager.h"
#include "core/savedata/ServerSaveData.h"
#include "domain/GlobalData.h"
#include "domain/HeroList.h"
#include "domain/HeroTypeUtility.h"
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
        // A table that arrives while there is no hero entity or no roster is passed over here.
        const auto* heroes = Core::GlobalData::Instance().HeroEntity();
        if (auto* roster = heroes ? heroes->GetHeroList() : nullptr) roster->ReadHeroData(table);
    });
    SaveDataMonsterMaster::SetLookup([](int monsterId) -> std::optional<SaveDataMonsterMasterInfo> {
        const auto* entity = Core::GlobalData::Instance().MonsterEntity();
        const auto* record = entity ? entity->FindFromMaster(monsterId) : nullptr;
        // A missing entity and an unknown monster id give the same answer.
        if (!record) return std::nullopt;
        // The last field is one lower than the table's blockLv: 3 is handed over as 2.
        return SaveDataMonsterMasterInfo{record->activeSkillID, record->passiveSkillID,
                                         record->rarity, record->blockLv - 1};
    });

    // The bundle unload belongs to the asset-bundle manager, which installs it itself.
    TextureLoadHooks& textures = TextureLoadManager::Hooks();
    textures.heroTypeAt = [](int index) {
        const auto* heroes = Core::GlobalData::Instance().HeroEntity();
        const auto* roster = heroes ? heroes->GetHeroList() : nullptr;
        // A stage roster holds three heroes; an index past it reads as the first type.
        if (!roster || index < 0 || index >= roster->GetNum()) return 0;
        // The cast makes this return an int like the one above, since the lambda deduces a single
        // return type.
        return static_cast<int>(roster->GetType(index));
    };
    textures.hasAttackEffect = [](int heroType) {
        return Hero::HeroTypeUtility::HasAttackEffect(heroType);
    };
    textures.effectFileName = [](int heroType) {
        // A hero type without an effect file gives an empty name instead of an empty optional.
        return Hero::HeroTypeUtility::GetEffectFileName(heroType).value_or(std::string());
    };
    textures.monsterEffectId = [](int monsterId) {
        const auto* monsters = Core::GlobalData::Instance().MonsterEntity();
        return monsters ? monsters->GetEffectId(monsterId) : 0;
    };
}

std::vector<std::string> DomainHooks::Verify() {
    return HookSlots("DomainHooks")
        .Check("saveDataMonsterMaster", SaveDataMonsterMaster::HasLookup())
        .Missing();
}

// Empties the slots Install fills and no others, so the bundle unload hook stays with its owner.
void DomainHooks::Uninstall() {
    Data::Master::Csv::MasterCsvLoadHooks::SetMonsterLevelTableLoaded({});
    Data::Master::Csv::MasterCsvLoadHooks::SetHeroTableLoaded({});
    SaveDataMonsterMaster::SetLookup({});
    TextureLoadHooks& textures = TextureLoadManager::Hooks();
    textures.heroTypeAt = {};
    textures.hasAttackEffect = {};
    textures.effectFileName = {};
    textures.monsterEffectId = {};
}

}  // namespace Qel::Domain

/*
 * Loads the hero table, announces it to the load hooks, and derives two results by walking its
 * records. Both walks read the records in place and change nothing.
 */
#include "masterdata/MasterCsvHero.h"

#include "masterdata/MasterCsvLoadHooks.h"
#include "masterdata/MasterCsvManager.h"

namespace Qel::Data::Master::Csv {

// The stage roster recounts the heroes by rarity whenever a new hero table is in force.
bool MasterCsvManager::LoadMasterCsvHero(std::string_view text) {
    // The type is named from the global scope because, inside the manager, the bare name
    // MasterCsvHero is the accessor called below.
    if (!LoadTable<::Qel::Data::Master::Csv::MasterCsvHero, MasterCsvTableId::MasterCsvHero>(text))
        return false;
    // Reached only after a successful load, so a failed one sends no notice.
    MasterCsvLoadHooks::NotifyHeroTableLoaded(*MasterCsvHero());
    return true;
}
static_assert(MasterCsvTableInfoOf(MasterCsvTableId::MasterCsvHero).loaderName ==
              "LoadMasterCsvHero");

// The pointers refer to the table's own records, so they must not outlive them.
std::vector<const MasterCsvHeroRecord*> MasterCsvHero::GetEnableHeros() const {
    std::vector<const MasterCsvHeroRecord*> list;
    for (const auto& r : GetRecords())
        if (r.isEnable == 1) list.push_back(&r);
    return list;
}

// Unknown rarity codes come back as Normal, so the four counts add up to the number of records.
HeroRarityCount MasterCsvHero::CountHeroesByRarity() const {
    HeroRarityCount count;
    for (const auto& r : GetRecords()) {
        switch (r.GetRarityType()) {
            case HeroRarityType::Normal:
                ++count.normal;
                break;
            case HeroRarityType::Rare:
                ++count.rare;
                break;
            case HeroRarityType::SuperRare:
                ++count.superRare;
                break;
            case HeroRarityType::UltraRare:
                ++count.ultraRare;
                break;
        }
    }
    return count;
}

}  // namespace Qel::Data::Master::Csv

/*
 * Gives the local notifications a way to look up hero names without depending on the master tables
 * themselves.
 */
#include "masterdata/MasterCsvCoreHooks.h"

#include "core/HookSlots.h"
#include "core/notifications/LocalNotificationUtility.h"
#include "masterdata/MasterCsvHero.h"
#include "masterdata/MasterCsvManager.h"

namespace Qel::Data::Master::Csv {

void MasterCsvCoreHooks::Install() {
    LocalNotificationUtility::SetHeroNameLookup([](int heroId) -> std::optional<std::string> {
        // The table is fetched at each call, not at Install, so the hook can be installed before
        // the heroes are loaded; until then the answer is nullopt.
        const auto table = MasterCsvManager::Instance().MasterCsvHero();
        const auto* record = table ? table->Find(heroId) : nullptr;
        if (!record) return std::nullopt;
        return record->heroName;
    });
}

void MasterCsvCoreHooks::Uninstall() {
    // An empty function clears the slot, after which Verify should list heroNameLookup.
    LocalNotificationUtility::SetHeroNameLookup({});
}

std::vector<std::string> MasterCsvCoreHooks::Verify() {
    return HookSlots("MasterCsvCoreHooks")
        .Check("heroNameLookup", LocalNotificationUtility::HasHeroNameLookup())
        .Missing();
}

}  // namespace Qel::Data::Master::Csv

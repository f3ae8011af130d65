#include "masterdata/MasterCsvCoreHooks.h"

#include "core/notifications/LocalNotificationUtility.h"
#include "masterdata/MasterCsvHero.h"
#include "masterdata/MasterCsvManager.h"

namespace Qel::Data::Master::Csv {

void MasterCsvCoreHooks::Install() {
    LocalNotificationUtility::SetHeroNameLookup([](int heroId) -> std::optional<std::string> {
        const auto table = MasterCsvManager::Instance().MasterCsvHero();
        const auto* record = table ? table->Find(heroId) : nullptr;
        if (!record) return std::nullopt;
        return record->heroName;
    });
}

void MasterCsvCoreHooks::Uninstall() {
    LocalNotificationUtility::SetHeroNameLookup({});
}

}  // namespace Qel::Data::Master::Csv

/*
 * Keeps two callbacks in one process-wide store and passes a loaded table to the matching one.
 * Installing a callback replaces the one before it. With an empty slot a notification does
 * nothing, so a table can load before the domain is installed. A process reset empties both slots.
 */
#include "masterdata/MasterCsvLoadHooks.h"

#include <utility>

#include "core/HookSlots.h"
#include "engine/ProcessState.h"

namespace Qel::Data::Master::Csv {

namespace {
struct Hooks {
    MasterCsvLoadHooks::HeroTableLoaded hero;
    MasterCsvLoadHooks::MonsterLevelTableLoaded monsterLevel;
};
// A function-local static is built on first use, so it is ready even for a call made during static
// initialisation.
Hooks& Installed() {
    static Hooks hooks;
    return hooks;
}
}  // namespace

void MasterCsvLoadHooks::SetHeroTableLoaded(HeroTableLoaded hook) {
    Installed().hero = std::move(hook);
}
void MasterCsvLoadHooks::SetMonsterLevelTableLoaded(MonsterLevelTableLoaded hook) {
    Installed().monsterLevel = std::move(hook);
}
std::vector<std::string> MasterCsvLoadHooks::Verify() {
    return HookSlots("MasterCsvLoadHooks")
        .Check("heroTableLoaded", Installed().hero)
        .Check("monsterLevelTableLoaded", Installed().monsterLevel)
        .Missing();
}

void MasterCsvLoadHooks::NotifyHeroTableLoaded(const MasterCsvHero& table) {
    if (Installed().hero) Installed().hero(table);
}
void MasterCsvLoadHooks::NotifyMonsterLevelTableLoaded(const MasterCsvMonsterLevel& table) {
    if (Installed().monsterLevel) Installed().monsterLevel(table);
}

}  // namespace Qel::Data::Master::Csv

namespace {
// Part of eng::ResetProcessState: MasterCsvLoadHooks.
[[maybe_unused]] const bool kMasterCsvLoadHooksReset =
    eng::AddProcessReset("MasterCsvLoadHooks", [] {
        // A null pointer makes an empty std::function, which the notify methods test as false.
        Qel::Data::Master::Csv::MasterCsvLoadHooks::SetHeroTableLoaded(nullptr);
        Qel::Data::Master::Csv::MasterCsvLoadHooks::SetMonsterLevelTableLoaded(nullptr);
    });
}  // namespace

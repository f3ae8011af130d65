// What the domain model does when certain tables arrive: the stage roster recounts heroes
// by rarity after each hero table, the monster definitions refill their level grids after
// each level table. The domain installs these at start-up (it sits above this layer);
// tests install fakes. A hook runs only after its table was put in force.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Qel::Data::Master::Csv {

class MasterCsvHero;
class MasterCsvMonsterLevel;

class MasterCsvLoadHooks {
public:
    using HeroTableLoaded = std::function<void(const MasterCsvHero&)>;
    using MonsterLevelTableLoaded = std::function<void(const MasterCsvMonsterLevel&)>;

    MasterCsvLoadHooks() = delete;

    // An empty function removes the hook.
    static void SetHeroTableLoaded(HeroTableLoaded hook);
    static void SetMonsterLevelTableLoaded(MonsterLevelTableLoaded hook);

    // The hooks nothing has installed.
    static std::vector<std::string> Verify();

    // Called by the tables' loaders after a successful load.
    static void NotifyHeroTableLoaded(const MasterCsvHero& table);
    static void NotifyMonsterLevelTableLoaded(const MasterCsvMonsterLevel& table);
};

}  // namespace Qel::Data::Master::Csv

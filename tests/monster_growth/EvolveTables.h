// Small master tables for the evolution tests: monsters with their stage, block level,
// attack, cost and skill; evolution rows of up to four routes; heroes with or without their
// text row; baits.
#pragma once

#include <string>
#include <vector>

#include "domain/GlobalData.h"
#include "masterdata/MasterCsvManager.h"
#include "masterdata/MasterCsvTestLines.h"

namespace evotest {

using Qel::Data::Master::Csv::MasterCsvManager;
using Qel::Data::Master::Csv::testlines::File;
using Qel::Data::Master::Csv::testlines::Line;

// One evolution route. The default is an empty one: destination -1 and no pieces. EvoRow writes at
// most five heroes and five baits and ignores any beyond that.
struct Route {
    int evo = -1;
    std::vector<int> heroes{}, baits{};
};

// A monster_evolution row of up to four routes; unnamed pieces read -1.
inline std::string EvoRow(int id, std::vector<Route> routes) {
    std::vector<std::pair<int, std::string>> set{{0, std::to_string(id)}, {1, "n"}, {6, "1"}};
    // Makes exactly four routes: missing ones become empty routes, extra ones are dropped.
    routes.resize(4);
    for (int r = 0; r < 4; ++r) {
        // Each route takes 12 columns starting at 7: five baits, five heroes, the destination and
        // an empty one. Route 1 starts at 19, with baits at 19 to 23, heroes at 24 to 28 and its
        // destination at 29.
        const int base = 7 + 12 * r;
        const Route& route = routes[static_cast<size_t>(r)];
        for (size_t i = 0; i < 5; ++i) {
            const int at = base + static_cast<int>(i);
            set.push_back({at, std::to_string(i < route.baits.size() ? route.baits[i] : -1)});
            set.push_back({at + 5, std::to_string(i < route.heroes.size() ? route.heroes[i] : -1)});
        }
        set.push_back({base + 10, std::to_string(route.evo)});
        set.push_back({base + 11, ""});
    }
    // The fourth route ends at column 54, so these two complete the 57.
    set.push_back({55, ""});
    set.push_back({56, ""});
    return Line(57, set);
}

// Only the id lacks a default, so a test can write {12} and name further fields in this order when
// they matter.
struct Monster {
    int id;
    int stage = 0;  // evolutionCurrent
    int max = 2;    // evolutionMax
    int block = 1;  // blockLv
    int attack = 100;
    int cost = 5;
    int skill = 0;
};

inline std::string MonsterRow(const Monster& m) {
    // The stage goes to column 7 and the maximum to column 6, the reverse of the struct's order.
    return Line(27, {{0, std::to_string(m.id)}, {1, "Nijiri"}, {2, "Normal"},
                     {3, "M" + std::to_string(m.id)}, {4, std::to_string(m.block)}, {5, "1"},
                     {6, std::to_string(m.max)}, {7, std::to_string(m.stage)}, {8, "1"},
                     {9, std::to_string(m.attack)}, {10, std::to_string(m.skill)},
                     {12, std::to_string(m.cost)}, {21, "1"}, {22, "1"}, {24, std::to_string(m.id)}});
}

// Loads the tables; heroes in `heroes` get both rows, those in `heroesWithoutText` only the
// hero row.
inline bool LoadTables(const std::vector<Monster>& monsters, const std::vector<std::string>& evolutions,
                       const std::vector<int>& heroes, const std::vector<int>& heroesWithoutText,
                       const std::vector<int>& baits) {
    auto& m = MasterCsvManager::Instance();
    std::vector<std::string> monsterLines, heroLines, textLines, baitLines;
    for (const auto& monster : monsters) monsterLines.push_back(MonsterRow(monster));
    // EvolutionDataTest relies on these values: level "7" from the hero row and "森" from the text
    // row.
    for (int id : heroes) {
        heroLines.push_back(Line(44, {{0, std::to_string(id)}, {1, "H" + std::to_string(id)}, {2, "N"},
                                      {3, "7"}, {39, "1"}}));
        textLines.push_back(Line(15, {{0, std::to_string(id)}, {12, "森"}}));
    }
    for (int id : heroesWithoutText)
        heroLines.push_back(Line(44, {{0, std::to_string(id)}, {1, "H"}, {2, "N"}, {3, "1"}}));
    for (int id : baits)
        baitLines.push_back(Line(12, {{0, std::to_string(id)}, {1, "1"}, {2, "B" + std::to_string(id)},
                                      {8, "餌"}}));
    // The first load that fails stops the chain, leaving the later tables unloaded. Initilize
    // still runs, so callers have to check the result.
    const bool ok = m.LoadMasterCsvMonster(File(monsterLines)) &&
                    m.LoadMasterCsvMonsterEvolution(File(evolutions)) &&
                    m.LoadMasterCsvHero(File(heroLines)) && m.LoadMasterCsvHeroText(File(textLines)) &&
                    m.LoadMasterCsvBait(File(baitLines));
    Qel::Domain::Core::GlobalData::Instance().Initilize();
    return ok;
}

}  // namespace evotest

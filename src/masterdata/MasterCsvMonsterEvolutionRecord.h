// One monster's place in its evolution line ("monster_evolution.csv"): its root and
// previous stages and up to four routes, each with its evolved monster and materials.
// Id columns hold -1 for "none".
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/ConvertClass.h"
#include "masterdata/MasterCsvRow.h"

namespace Qel::Data::Master::Csv {

// One evolution route: twelve columns.
struct MasterCsvMonsterEvolutionRoute {
    static constexpr int kColumnCount = 12;
    static constexpr int kMaterialSlots = 5;
    MasterCsvMonsterEvolutionRoute(const MasterCsvRow& row, int column);

    // A route exists when it names the monster it evolves into.
    bool IsOffered() const { return evoId != -1; }

    std::array<int, kMaterialSlots> baitId;  // baitId1_N .. baitId5_N; -1 for an empty slot
    std::array<int, kMaterialSlots> heroId;  // heroId1_N .. heroId5_N; -1 for an empty slot
    int evoId;                               // evoIdN; -1 when the route does not exist
    MasterText evoName;                      // carried only
};

struct MasterCsvMonsterEvolutionRecord {
    static constexpr int kRouteCount = 4;
    static constexpr int kFieldCount = 57;
    explicit MasterCsvMonsterEvolutionRecord(const MasterCsvRow& row);

    static int32_t TryParseInt(std::string_view text) { return ConvertClass::TryParseInt(text); }

    // Route n, 1 to 4; nothing outside.
    const MasterCsvMonsterEvolutionRoute* GetRoute(int n) const {
        return n >= 1 && n <= kRouteCount ? &routes[static_cast<size_t>(n - 1)] : nullptr;
    }
    // The book draws no diagram for a monster that neither evolves further nor comes from
    // another one.
    bool HasEvolutionDiagram() const { return !(evoFlag < 1 && prevId1 < 1 && prevId2 < 1); }

    int baseId;
    MasterText baseName;  // carried only
    int rootId1;          // first monster of the line: the diagram's base
    int rootId2;          // carried only
    int prevId1;          // the monster this one evolves from; 0 or less when none
    int prevId2;          // a second one; 0 or less when none
    int evoFlag;          // 1 or more: can evolve further
    std::array<MasterCsvMonsterEvolutionRoute, kRouteCount> routes;  // routes[0] is route 1
    MasterText created;                                              // carried only
    MasterText updated;                                              // carried only
};

}  // namespace Qel::Data::Master::Csv

/*
 * Builds a monster's evolution line by following ids from row to row, first backwards through
 * prevId1, then forwards through the first route. Both walks begin at the monster's own row and
 * share the result list and the set of passed ids, so no row appears twice.
 */
#include "masterdata/MasterCsvMonsterEvolution.h"

#include <algorithm>
#include <unordered_set>

#include "engine/Log.h"
#include "masterdata/MasterCsvManager.h"

namespace Qel::Data::Master::Csv {

QEL_MASTER_CSV_LOADER(MasterCsvMonsterEvolution, LoadMasterCsvMonsterEvolution);

std::vector<const MasterCsvMonsterEvolutionRecord*> MasterCsvMonsterEvolution::GetEvolutionDiagram(
    int monsterId) const {
    std::vector<const MasterCsvMonsterEvolutionRecord*> rows;
    const Record* start = Find(monsterId);
    if (!start || !start->HasEvolutionDiagram()) return rows;

    // The start is marked as passed up front, so a loop leading back to it is caught.
    std::unordered_set<int> visited{start->baseId};
    rows.push_back(start);
    auto walk = [&](auto next, std::string_view column) {
        for (const Record* at = start; next(*at) > 0;) {
            const int id = next(*at);
            // Leaves this walk only: the rows gathered so far stay, and the other walk still runs.
            if (!visited.insert(id).second) {
                eng::Log::Error("MasterCsvMonsterEvolution: the " + std::string(column) +
                                " walk from " + std::to_string(monsterId) + " comes back to " +
                                std::to_string(id) + "; stopped there");
                return;
            }
            at = Find(id);
            if (!at) {
                eng::Log::Error("MasterCsvMonsterEvolution: the " + std::string(column) +
                                " walk from " + std::to_string(monsterId) + " reaches " +
                                std::to_string(id) + ", which has no row; stopped there");
                return;
            }
            rows.push_back(at);
        }
    };
    walk([](const Record& r) { return r.prevId1; }, "prevId1");
    walk([](const Record& r) { return r.routes[0].evoId; }, "evoId1");
    std::sort(rows.begin(), rows.end(),
              [](const Record* a, const Record* b) { return a->baseId < b->baseId; });
    return rows;
}

}  // namespace Qel::Data::Master::Csv

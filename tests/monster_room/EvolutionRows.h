// Fixture rows of the evolution table for the books' tests: one row with its root, previous
// forms, evolution flag and up to four routes, each with its baits and heroes.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "masterdata/MasterCsvTestLines.h"

namespace roomtest {

struct Route {
    int evo = -1;
    std::vector<int> baits{}, heroes{};
};

inline std::string Evo(int id, int root, int prev1, int prev2, int evoFlag, std::vector<Route> routes) {
    using Qel::Data::Master::Csv::testlines::Line;
    std::vector<std::pair<int, std::string>> set{{0, std::to_string(id)}, {1, "n"},
                                                 {2, std::to_string(root)}, {4, std::to_string(prev1)},
                                                 {5, std::to_string(prev2)}, {6, std::to_string(evoFlag)}};
    routes.resize(4);
    for (int r = 0; r < 4; ++r) {
        const int base = 7 + 12 * r;
        const Route& route = routes[static_cast<size_t>(r)];
        for (int i = 0; i < 5; ++i) {
            const auto at = static_cast<size_t>(i);
            set.push_back({base + i, std::to_string(at < route.baits.size() ? route.baits[at] : -1)});
            set.push_back({base + 5 + i, std::to_string(at < route.heroes.size() ? route.heroes[at] : -1)});
        }
        set.push_back({base + 10, std::to_string(route.evo)});
        set.push_back({base + 11, ""});
    }
    set.push_back({55, ""});
    set.push_back({56, ""});
    return Line(57, set);
}

}  // namespace roomtest

// What the core services below this layer read of the master tables: the hero names of
// the dig notifications. Installed once at start-up (and by tests that need it).
#pragma once

#include <string>
#include <vector>

namespace Qel::Data::Master::Csv {

class MasterCsvCoreHooks {
public:
    MasterCsvCoreHooks() = delete;
    static void Install();
    static void Uninstall();
    // What Install fills and nothing has.
    static std::vector<std::string> Verify();
};

}  // namespace Qel::Data::Master::Csv

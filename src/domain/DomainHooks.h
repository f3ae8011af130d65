// What the lower layers ask of the domain model through the callbacks they expose: the
// level grids refilled when a monster-level table arrives, the stage roster's hero counts
// redone when a hero table arrives, the monster master facts the save record needs, and
// the roster, hero-type and monster-effect answers of the texture loader.
// Installed once at start-up, before the master download (and by tests that need them).
#pragma once

#include <string>
#include <vector>

namespace Qel::Domain {

class DomainHooks {
public:
    DomainHooks() = delete;
    static void Install();
    static void Uninstall();
    // What Install fills that no registry of its own reports: the save record's monster
    // facts (the table hooks and the texture loaders answer for themselves).
    static std::vector<std::string> Verify();
};

}  // namespace Qel::Domain

// What the lower layers ask of the domain model through the callbacks they expose: the
// level grids refilled when a monster-level table arrives, the stage roster's hero counts
// redone when a hero table arrives, the monster master facts the save record needs, and
// the roster, hero-type and monster-effect answers of the texture loader.
// Installed once at start-up, before the master download (and by tests that need them).
#pragma once

namespace Qel::Domain {

class DomainHooks {
public:
    DomainHooks() = delete;
    static void Install();
    static void Uninstall();
};

}  // namespace Qel::Domain

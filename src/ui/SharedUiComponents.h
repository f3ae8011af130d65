// Start-up of the shared UI widgets: registers their component types by layout name and
// installs what the core services reach of them (the snack bar the back key shows, the
// menu buttons' class-wide touch switch). The client and the tests call both once.
#pragma once

namespace Qel {

void RegisterSharedUiComponents();
// Fills the core hooks for the snack bar and the menu-button switch (replacing fakes).
void InstallSharedUiHooks();

}  // namespace Qel

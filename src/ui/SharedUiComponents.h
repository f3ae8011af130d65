// Start-up of the shared UI widgets: registers every component type of this folder by layout
// name (the tutorial, keyboard and message windows included) and
// installs what the layers below reach of them (the snack bar the back key shows, the menu
// buttons' class-wide touch switch, read by the back key and set by the error dialog). The
// client and the tests call both once.
#pragma once

namespace Qel {

void RegisterSharedUiComponents();
// Fills those hooks (replacing fakes).
void InstallSharedUiHooks();

}  // namespace Qel

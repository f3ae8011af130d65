// Start-up of the tutorial and name-keyboard widgets: their component types by layout name,
// and the tutorial query the core's back key reads. Called from the shared UI start-up.
#pragma once

namespace Qel {

void RegisterTutorialUiComponents();
void InstallTutorialUiHooks();

}  // namespace Qel

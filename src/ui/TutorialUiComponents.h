// Start-up of the tutorial widgets: the tutorial query the core's back key reads. Called
// from the shared UI start-up.
#pragma once

namespace Qel {

void InstallTutorialUiHooks();

}  // namespace Qel

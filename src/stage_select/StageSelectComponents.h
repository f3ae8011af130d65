// Registers the stage selection's component types by name for layouts, and installs the
// makers of the lists the scene root reaches through interfaces.
#pragma once

namespace Qel {
void RegisterStageSelectComponents();
void InstallStageSelectPanels();
}  // namespace Qel

// The component types of the stage selection's layouts, registered by name.
#pragma once

namespace Qel {

void RegisterStageSelectComponents();

}  // namespace Qel

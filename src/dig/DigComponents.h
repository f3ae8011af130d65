// Registers the dig scene's component types with the layout registry.
#pragma once

namespace Qel {

void RegisterDigComponents();

}  // namespace Qel

// The component types of the core layer, registered by name for layouts (the global
// instance, the fade, the standalone start). Called once by the client and by tests that
// load those layouts.
#pragma once

namespace Qel {

void RegisterCoreComponents();

}  // namespace Qel

// The component types of the request layer (the network manager; the error dialog registers
// in its own folder), registered by name for layouts.
#pragma once

namespace Qel::API {

void RegisterApiComponents();

}  // namespace Qel::API

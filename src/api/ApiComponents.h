// The component types of the request layer (the network manager and the error dialog),
// registered by name for layouts.
#pragma once

namespace Qel::API {

void RegisterApiComponents();

}  // namespace Qel::API

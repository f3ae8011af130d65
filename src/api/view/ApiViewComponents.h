// The component types of the request error dialog, registered by name for layouts.
#pragma once

namespace Qel::API::View {

void RegisterApiViewComponents();

}  // namespace Qel::API::View

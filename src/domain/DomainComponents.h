// The component types of the domain layer, registered by name for layouts.
#pragma once

namespace Qel::Domain {

void RegisterDomainComponents();

}  // namespace Qel::Domain

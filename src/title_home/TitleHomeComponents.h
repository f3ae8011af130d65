// The component types of the title and home layouts, registered by name.
#pragma once

namespace Qel {

void RegisterTitleHomeComponents();

}  // namespace Qel

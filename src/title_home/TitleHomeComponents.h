// The component types of the title and home layouts, registered by name.
#pragma once

namespace Qel {

void RegisterTitleHomeComponents();
// The home's own panels (the news), for the client; tests install theirs or these.
void InstallHomePanels();

}  // namespace Qel

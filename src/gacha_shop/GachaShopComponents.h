// Registers the lottery scene's and the home shop's component types by the names their
// layouts use; InstallShopPanel gives the home its shop panel.
#pragma once

namespace Qel {

void RegisterGachaShopComponents();
void InstallShopPanel();

}  // namespace Qel

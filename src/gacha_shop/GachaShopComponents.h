// Registers the lottery scene's and the shop's component types by the names their layouts
// use; InstallShopHooks gives the home its shop panel and every scene its pick purchase.
#pragma once

namespace Qel {

void RegisterGachaShopComponents();
void InstallShopHooks();

}  // namespace Qel

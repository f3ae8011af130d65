// Registers the lottery scene's component types by the names its layouts use.
#pragma once

namespace Qel {

void RegisterGachaShopComponents();

}  // namespace Qel

// The monster room's component types, registered by name, and its panel in the home.
#pragma once

namespace Qel {

void RegisterMonsterRoomComponents();
// The home's maker of the monster room panel; a maker already installed (a test's) stays.
void InstallMonsterRoomPanels();

}  // namespace Qel

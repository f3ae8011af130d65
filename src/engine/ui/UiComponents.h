// Registers every toolkit component type by name with the layout registry, and the
// widget gallery scene in builds with the debug tools. Call once at start-up (the client
// and the test harness do); repeating is harmless.
#pragma once

namespace eng::ui {

void RegisterUiComponents();

}  // namespace eng::ui

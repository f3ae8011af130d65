// Registers the mission scene's components by name for its layout.
#pragma once

namespace Qel::Event {

void RegisterEventComponents();

}  // namespace Qel::Event

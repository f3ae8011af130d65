// Registers the event-special views by name for the layouts that use them.
#pragma once

namespace Qel::Event {

void RegisterEventSpecialComponents();

}  // namespace Qel::Event

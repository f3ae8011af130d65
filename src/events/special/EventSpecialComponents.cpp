/*
 * Binds each event-special component type to the name under which the registry knows it, so a name
 * changed here must also change wherever layouts use it; the select list and its items are
 * registered separately.
 */
#include "events/special/EventSpecialComponents.h"

#include "engine/ComponentRegistry.h"
#include "events/special/EventSpecialEffectView.h"
#include "events/special/EventSpecialSelectView.h"
#include "events/special/PuzzleResultEventSpecialView.h"

namespace Qel::Event {

void RegisterEventSpecialComponents() {
    eng::ComponentRegistry::Register<EventSpecialEffectView>("EventSpecialEffectView");
    eng::ComponentRegistry::Register<PuzzleResultEventSpecialView>("PuzzleResultEventSpecialView");
    eng::ComponentRegistry::Register<EventSpecialSelectView>("EventSpecialSelectView");
    eng::ComponentRegistry::Register<EventSpecialSelectItem>("EventSpecialSelectItem");
}

}  // namespace Qel::Event

#include "events/special/EventSpecialComponents.h"

#include "engine/ComponentRegistry.h"
#include "events/special/EventSpecialEffectView.h"
#include "events/special/PuzzleResultEventSpecialView.h"

namespace Qel::Event {

void RegisterEventSpecialComponents() {
    eng::ComponentRegistry::Register<EventSpecialEffectView>("EventSpecialEffectView");
    eng::ComponentRegistry::Register<PuzzleResultEventSpecialView>("PuzzleResultEventSpecialView");
}

}  // namespace Qel::Event

/*
 * Lets a caller register handlers on an object without checking for a listener first, and exposes
 * the drag setting as a property.
 */
#include "engine/ui/EventListener.h"

#include "engine/GameObject.h"
#include "engine/PropertyTable.h"

namespace eng::ui {

void EventListener::DescribeProperties(PropertyTable& t) {
    t.Value("catchDrags", &EventListener::catchDrags);
}

EventListener& EventListener::Get(GameObject& object) {
    if (auto* l = object.GetComponent<EventListener>()) return *l;
    return *object.AddComponent<EventListener>();
}

}  // namespace eng::ui

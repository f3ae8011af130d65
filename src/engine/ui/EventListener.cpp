#include "engine/ui/EventListener.h"

#include "engine/GameObject.h"

namespace eng::ui {

EventListener& EventListener::Get(GameObject& object) {
    if (auto* l = object.GetComponent<EventListener>()) return *l;
    return *object.AddComponent<EventListener>();
}

}  // namespace eng::ui

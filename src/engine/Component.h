// A behaviour attached to a GameObject. The engine calls the hooks below; each one has a
// one-line contract. Exceptions escaping a hook are caught by the frame loop and logged
// with the component's type; the frame goes on.
#pragma once

#include <string>

#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace eng {

class GameObject;
class PropertyTable;

class Component : public Object {
public:
    ~Component() override;

    GameObject& Owner() const { return *owner_; }
    GameObject* gameObject() const { return owner_; }

    // Disabled components get no Start/Update/LateUpdate; their routines keep running.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;

    // Routines run once per frame while the host object is active; deactivating the object
    // or destroying the component stops them.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();
    bool IsRoutineRunning(RoutineId id) const;

    // The registered type name ("Sprite"), or the C++ class name for unregistered types.
    std::string TypeName() const;

    // Shortcuts to the owner's look-ups.
    template <class T>
    T* GetComponent() const;

    // --- Hooks, in the order the engine calls them ---
    // Once, when the object is first active in the hierarchy (at once for active objects).
    virtual void Awake() {}
    // Each time the component becomes enabled and its object active.
    virtual void OnEnable() {}
    // Once, before its first Update, at the start of the next frame.
    virtual void Start() {}
    // Every frame while active and enabled.
    virtual void Update() {}
    // Every frame after all Updates and routines.
    virtual void LateUpdate() {}
    // Each time it stops being enabled-and-active (also just before OnDestroy).
    virtual void OnDisable() {}
    // Once, when destroyed at the end of the frame (only if Awake ran).
    virtual void OnDestroy() {}
    // When the application loses (true) or regains (false) focus, to every awake component.
    virtual void OnApplicationPause(bool /*paused*/) {}
    // A component that takes touches by a way of its own (a button family's switch, the touch
    // polling it needs) says whether it would let one go by now. The object report writes
    // its object's "touch" false then, so a window test waits before it taps.
    virtual bool RefusesTouch() const { return false; }

    // Layouts and clones read and copy a component through its property table
    // (engine/PropertyTable.h), never through a C++ copy.

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class Engine;
    friend struct internal::Access;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyQueued_ = false;
};

}  // namespace eng

// GameObject completes the component shortcuts.
#include "engine/GameObject.h"

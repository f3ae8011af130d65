// An engine object: name, tag, active flag, a 2D transform (position with a pass-through z,
// rotation about z in degrees, scale), a parent with ordered children, and components.
// The engine owns every object; hold one through eng::Ref<GameObject>. Destroy takes
// effect at the end of the frame.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Ref.h"

namespace eng {

class Scene;

class GameObject final : public Object {
public:
    // A new active root object in the active scene, or under parent (local pose identity).
    static GameObject* Create(std::string name = "GameObject", GameObject* parent = nullptr);
    ~GameObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;
    // Runs OnEnable/OnDisable (and a pending Awake) on the objects whose state changes.
    void SetActive(bool active);
    // Destroy was called and the end of the frame has not come yet.
    bool IsDestroyQueued() const { return destroyQueued_; }

    Scene* GetScene() const { return scene_; }

    // --- Transform ---
    Vec3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p) { localPosition_ = p; }
    float LocalRotation() const { return localRotation_; }  // degrees about z
    void SetLocalRotation(float degrees) { localRotation_ = degrees; }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) { localScale_ = s; }
    Vec3 Position() const;  // world
    void SetPosition(Vec3 world);
    float Rotation() const;  // world, degrees
    void SetRotation(float worldDegrees);
    Vec3 LossyScale() const;
    Vec3 TransformPoint(Vec3 local) const;         // local -> world
    Vec3 InverseTransformPoint(Vec3 world) const;  // world -> local

    // --- Hierarchy ---
    GameObject* Parent() const { return parent_; }
    // Null makes it a root of its scene. With worldPositionStays the world pose is kept.
    void SetParent(GameObject* parent, bool worldPositionStays = false);
    void Detach() { SetParent(nullptr, true); }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    GameObject* Child(int index) const;
    const std::vector<GameObject*>& Children() const { return children_; }
    // A descendant by slash path of names ("Top/MonsterData/StarGrid"), inactive ones too.
    GameObject* Find(std::string_view path) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // These children first, in this order, the others after them in their order: one pass,
    // where moving each to the front would shift the list once per child. Objects that are
    // not children are skipped.
    void MoveChildrenToFront(const std::vector<GameObject*>& first);
    bool IsChildOf(const GameObject& ancestor) const;  // itself counts
    GameObject& Root();
    // "UI Root/Camera/Child": names from the scene root down.
    std::string HierarchyPath() const;

    // --- Components ---
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    // Takes a component made elsewhere (the layout loader); runs Awake/OnEnable as AddComponent.
    Component* AddComponent(std::unique_ptr<Component> component);
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && c->IsAlive()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && c->IsAlive()) out.push_back(t);
        return out;
    }
    // Depth first from this object; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (GameObject* child : children_)
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    // This object, then its ancestors.
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // --- Look-ups across the loaded scenes (objects queued for destruction still count) ---
    // The first active object with that name.
    static GameObject* FindByName(std::string_view name);
    // "UI Root/Camera": a root object's name, then child names; inactive objects too.
    static GameObject* FindByPath(std::string_view path);
    // Active objects only.
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
    static int CountWithTag(std::string_view tag);

private:
    friend class Engine;
    friend struct internal::Access;
    friend class Scene;
    GameObject() = default;
    void Attach(std::unique_ptr<Component> component);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        for (T* t : GetComponents<T>()) out.push_back(t);
        for (GameObject* child : children_) child->CollectInChildren(out, includeInactive);
    }

    std::string name_;
    std::string tag_;
    bool activeSelf_ = true;
    bool destroyQueued_ = false;
    Scene* scene_ = nullptr;
    GameObject* parent_ = nullptr;
    size_t slot_ = 0;                    // its place in the engine's table of live objects
    std::vector<GameObject*> children_;  // owned by the engine, ordered
    Vec3 localPosition_;
    float localRotation_ = 0.f;
    Vec3 localScale_ = Vec3::One();
    std::vector<std::unique_ptr<Component>> components_;
};

// Queue the object (with its children) or the component for destruction at frame end.
void Destroy(GameObject* object);
void Destroy(Component* component);
// At once; for tools and tests. Safe to call from inside a hook of the target.
void DestroyImmediate(GameObject* object);
void DestroyImmediate(Component* component);
// Keep a root object (and its children) across single-mode scene loads.
void DontDestroyOnLoad(GameObject* object);

namespace detail {
// Calls visit on every live component of active objects in the loaded scenes, in hierarchy
// order, until it returns true.
void VisitActiveComponents(const std::function<bool(Component*)>& visit);
}  // namespace detail

// The first component of type T on an active object across the loaded scenes, or null.
template <class T>
T* FindObjectOfType() {
    T* found = nullptr;
    detail::VisitActiveComponents([&](Component* c) {
        found = dynamic_cast<T*>(c);
        return found != nullptr;
    });
    return found;
}
template <class T>
std::vector<T*> FindObjectsOfType() {
    std::vector<T*> all;
    detail::VisitActiveComponents([&](Component* c) {
        if (auto* t = dynamic_cast<T*>(c)) all.push_back(t);
        return false;
    });
    return all;
}

template <class T>
T* Component::GetComponent() const {
    return owner_ ? owner_->GetComponent<T>() : nullptr;
}

}  // namespace eng

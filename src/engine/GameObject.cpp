/*
 * Keeps the tree of engine objects: creation, world and local transforms, reparenting, sibling
 * order, activation, look-ups and the queueing of destruction. Objects are owned by the table in
 * the engine state, while parent, child and scene root links are plain pointers, so a change of
 * parent must update the old list, the new list and the scene pointer of the whole subtree
 * together. World values are not stored but computed by walking up the parents on each call.
 * Component hooks start here from Attach, or through Activate and Deactivate when an object's
 * effective active state changes. Destroy only marks and queues; the object stays linked and
 * findable until the queue is handled.
 */
#include "engine/GameObject.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <unordered_set>

#include "engine/EngineState.h"
#include "engine/Log.h"

namespace eng {

namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.f;

// Turns x and y about the z axis and passes z through: (1, 0) by 90 degrees gives about (0, 1).
// Zero degrees returns the input exactly, without trigonometry or rounding.
Vec3 Rotate(Vec3 v, float degrees) {
    if (degrees == 0.f) return v;
    float r = degrees * kDegToRad;
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

}  // namespace

// The parts are views into the caller's characters, so that text must outlive the result. For
// "a//b/" the parts are "a" and "b": the empty stretches between and after the slashes fail the
// slash > start test.
std::vector<std::string_view> internal::SplitPath(std::string_view path) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string_view::npos) slash = path.size();
        if (slash > start) parts.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    return parts;
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    EngineState& s = internal::State();
    std::unique_ptr<GameObject> owned(new GameObject());
    GameObject* o = owned.get();
    o->name_ = std::move(name);
    // The slot is the index the object is about to take, so it must be read before the push: with
    // three objects in the table the new one gets slot 3.
    o->slot_ = s.objects.size();
    s.objects.push_back(std::move(owned));
    // A parent that is no longer alive counts as none, and the object becomes a root of the active
    // scene.
    if (parent && parent->IsAlive()) {
        o->parent_ = parent;
        o->scene_ = parent->scene_;
        parent->children_.push_back(o);
    } else {
        Scene* scene = internal::EnsureActiveScene();
        o->scene_ = scene;
        internal::Access::Roots(*scene).push_back(o);
    }
    return o;
}

GameObject::~GameObject() = default;

bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active || !IsAlive()) return;
    // The object's own flag is always stored, but hooks are due only if the effective state
    // changes. Under an inactive parent it stays inactive either way, and an object queued for
    // destruction gets no more activation hooks.
    bool parentActive = !parent_ || parent_->ActiveInHierarchy();
    activeSelf_ = active;
    if (!parentActive || destroyQueued_) return;
    if (active)
        internal::Activate(this);
    else
        internal::Deactivate(this);
}

Vec3 GameObject::Position() const {
    if (!parent_) return localPosition_;
    return parent_->TransformPoint(localPosition_);
}

void GameObject::SetPosition(Vec3 world) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
}

// Angles are summed up the chain and not wrapped: a parent at 300 with a local 100 gives 400.
float GameObject::Rotation() const {
    return parent_ ? parent_->Rotation() + localRotation_ : localRotation_;
}

void GameObject::SetRotation(float worldDegrees) {
    localRotation_ = parent_ ? worldDegrees - parent_->Rotation() : worldDegrees;
}

// Multiplies the scales axis by axis up the chain, taking no account of the rotations in between.
Vec3 GameObject::LossyScale() const {
    return parent_ ? Vec3::Scale(parent_->LossyScale(), localScale_) : localScale_;
}

// Scale, then rotation, then translation, then the same in the parent. With scale 2, rotation 90
// and position (5, 0), local (1, 0) becomes (2, 0), then (0, 2), then (5, 2).
Vec3 GameObject::TransformPoint(Vec3 local) const {
    Vec3 p = Rotate(Vec3::Scale(local, localScale_), localRotation_) + localPosition_;
    return parent_ ? parent_->TransformPoint(p) : p;
}

// Undoes TransformPoint in reverse order, beginning with the outermost ancestor: (5, 2) from the
// example there goes to (0, 2), (2, 0) and back to (1, 0). An axis scaled to zero cannot be
// inverted and yields 0 instead of infinity or NaN.
Vec3 GameObject::InverseTransformPoint(Vec3 world) const {
    Vec3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    p = Rotate(p - localPosition_, -localRotation_);
    auto div = [](float a, float b) { return b == 0.f ? 0.f : a / b; };
    return {div(p.x, localScale_.x), div(p.y, localScale_.y), div(p.z, localScale_.z)};
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (!IsAlive() || parent == parent_) return;
    // IsChildOf counts the object itself, so this also refuses making it its own parent. A cycle
    // would make every walk up the parents endless.
    if (parent && parent->IsChildOf(*this)) {
        Log::Error(
            fmt::format("SetParent: \"{}\" cannot become a child of its own descendant \"{}\"",
                        name_, parent->name_));
        return;
    }
    // Active state and world pose depend on the old ancestors, so they must be read before the
    // links change.
    bool wasActive = ActiveInHierarchy();
    Vec3 worldPos = Position();
    float worldRot = Rotation();
    Vec3 worldScale = LossyScale();
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    } else if (scene_) {
        auto& roots = internal::Access::Roots(*scene_);
        roots.erase(std::remove(roots.begin(), roots.end(), this), roots.end());
    }
    // A dead parent is treated as null. An object that becomes a root this way stays in the scene
    // it already belongs to; the active scene is used only if it had none.
    parent_ = (parent && parent->IsAlive()) ? parent : nullptr;
    Scene* newScene = parent_ ? parent_->scene_ : (scene_ ? scene_ : internal::EnsureActiveScene());
    if (parent_)
        parent_->children_.push_back(this);
    else
        internal::Access::Roots(*newScene).push_back(this);
    // Descendants must follow into the new scene too; an explicit stack avoids recursion on deep
    // trees.
    std::vector<GameObject*> stack{this};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->scene_ = newScene;
        for (GameObject* c : o->children_) stack.push_back(c);
    }
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vec3 ps = parent_ ? parent_->LossyScale() : Vec3::One();
        // Finds the local scale that multiplies back to the old world scale: world 6 under a
        // parent scale of 2 gives 3. If the parent's axis is zero no such value exists, and the
        // world scale is used as the local one.
        auto div = [](float a, float b) { return b == 0.f ? a : a / b; };
        localScale_ = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
    }
    bool nowActive = ActiveInHierarchy();
    // Hooks run last, when links, scenes and pose are final, and only if the move changed the
    // effective state, such as from an active parent to an inactive one.
    if (!destroyQueued_ && wasActive != nowActive) {
        if (nowActive)
            internal::Activate(this);
        else
            internal::Deactivate(this);
    }
}

GameObject* GameObject::Child(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

// Each step commits to the first live child of that name and does not go back to try a later
// sibling with the same name. A path without names returns null rather than this object.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* cur = this;
    for (std::string_view part : internal::SplitPath(path)) {
        const GameObject* next = nullptr;
        for (GameObject* c : cur->children_)
            if (c->IsAlive() && c->name_ == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        cur = next;
    }
    return cur == this ? nullptr : const_cast<GameObject*>(cur);
}

int GameObject::SiblingIndex() const {
    // With neither parent nor scene, the object's own child list stands in; it never contains the
    // object, so the result is 0.
    const auto& list = parent_ ? parent_->children_ : (scene_ ? scene_->Roots() : children_);
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? 0 : static_cast<int>(it - list.begin());
}

void GameObject::SetSiblingIndex(int index) {
    std::vector<GameObject*>* list = nullptr;
    if (parent_)
        list = &parent_->children_;
    else if (scene_)
        list = &internal::Access::Roots(*scene_);
    if (!list) return;
    auto it = std::find(list->begin(), list->end(), this);
    if (it == list->end()) return;
    list->erase(it);
    // The index counts positions after the object has been taken out: in A, B, C, moving A to 1
    // gives B, A, C. Out-of-range values go to the nearest end, which SetAsLastSibling relies on
    // with its huge index.
    int clamped = std::clamp(index, 0, static_cast<int>(list->size()));
    list->insert(list->begin() + clamped, this);
}

// With children A, B, C, D and a request of C, A, C the order becomes C, A, B, D. The set drops
// repeats and null entries are skipped, but other pointers are dereferenced and must be valid.
void GameObject::MoveChildrenToFront(const std::vector<GameObject*>& first) {
    std::unordered_set<const GameObject*> moved;
    std::vector<GameObject*> order;
    order.reserve(children_.size());
    for (GameObject* child : first)
        if (child && child->parent_ == this && moved.insert(child).second) order.push_back(child);
    for (GameObject* child : children_)
        if (!moved.count(child)) order.push_back(child);
    children_ = std::move(order);
}

void GameObject::SetAsLastSibling() {
    SetSiblingIndex(1 << 30);
}

bool GameObject::IsChildOf(const GameObject& ancestor) const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (o == &ancestor) return true;
    return false;
}

GameObject& GameObject::Root() {
    GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return *o;
}

std::string GameObject::HierarchyPath() const {
    std::string path = name_;
    for (const GameObject* o = parent_; o; o = o->parent_) path = o->name_ + "/" + path;
    return path;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->owner_ = this;
    components_.push_back(std::move(component));
    // On an inactive object Awake is left pending and awoken_ stays unset.
    if (ActiveInHierarchy() && !destroyQueued_) {
        c->awoken_ = true;
        internal::Call(c, "Awake", [c] { c->Awake(); });
        // Awake is free to destroy or disable the component, deactivate the object or cause
        // OnEnable to run already, so everything is checked again. The flag is set before the
        // call, so code run from within OnEnable already sees it.
        if (c->IsAlive() && c->enabled_ && !c->enabledCalled_ && ActiveInHierarchy()) {
            c->enabledCalled_ = true;
            internal::Call(c, "OnEnable", [c] { c->OnEnable(); });
            internal::QueueStart(c);
        }
    }
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
    if (!component) return nullptr;
    Component* raw = component.get();
    Attach(std::move(component));
    return raw;
}

GameObject* GameObject::FindByName(std::string_view name) {
    GameObject* found = nullptr;
    internal::VisitObjects(
        [&](GameObject* o) {
            if (o->name_ == name) found = o;
            // Returning true ends the walk, so the first match in hierarchy order wins.
            return found != nullptr;
        },
        false);
    return found;
}

GameObject* GameObject::FindByPath(std::string_view path) {
    auto parts = internal::SplitPath(path);
    if (parts.empty()) return nullptr;
    EngineState& s = internal::State();
    auto search = [&](Scene* scene) -> GameObject* {
        if (!scene) return nullptr;
        for (GameObject* root : scene->Roots()) {
            if (!root->IsAlive() || root->name_ != parts[0]) continue;
            if (parts.size() == 1) return root;
            std::string rest(path.substr(path.find('/') + 1));
            // Several roots may share a name, so a miss below one goes on to the next root and
            // then the next scene.
            if (GameObject* hit = root->Find(rest)) return hit;
        }
        return nullptr;
    };
    if (GameObject* hit = search(s.persistent.get())) return hit;
    for (auto& scene : s.scenes)
        if (GameObject* hit = search(scene.get())) return hit;
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    GameObject* found = nullptr;
    internal::VisitObjects(
        [&](GameObject* o) {
            if (o->tag_ == tag) found = o;
            return found != nullptr;
        },
        false);
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> all;
    internal::VisitObjects(
        [&](GameObject* o) {
            if (o->tag_ == tag) all.push_back(o);
            return false;
        },
        false);
    return all;
}

int GameObject::CountWithTag(std::string_view tag) {
    return static_cast<int>(FindGameObjectsWithTag(tag).size());
}

void Destroy(GameObject* object) {
    // A second call finds the flag set and does nothing, so an object enters the queue once.
    if (!object || !object->IsAlive() || object->IsDestroyQueued()) return;
    internal::Access::SetDestroyQueued(*object);
    internal::State().destroyObjects.emplace_back(object);
}

void Destroy(Component* component) {
    if (!component || !component->IsAlive() || internal::Access::DestroyQueued(*component)) return;
    internal::Access::SetDestroyQueued(*component);
    internal::State().destroyComponents.emplace_back(component);
}

void DestroyImmediate(GameObject* object) {
    internal::DestroyObjectNow(object);
}
void DestroyImmediate(Component* component) {
    internal::DestroyComponentNow(component);
}

void DontDestroyOnLoad(GameObject* object) {
    if (!object || !object->IsAlive()) return;
    EngineState& s = internal::State();
    // The whole tree moves, even when a child is passed, since a scene lists only roots. Parent
    // links and active flags do not change, so no hooks run.
    GameObject* root = &object->Root();
    if (!s.persistent) s.persistent = internal::Access::NewScene("DontDestroyOnLoad", true);
    Scene* from = root->GetScene();
    if (from == s.persistent.get()) return;
    if (from) {
        auto& roots = internal::Access::Roots(*from);
        roots.erase(std::remove(roots.begin(), roots.end(), root), roots.end());
    }
    internal::Access::Roots(*s.persistent).push_back(root);
    std::vector<GameObject*> stack{root};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        internal::Access::SetScene(*o, s.persistent.get());
        for (GameObject* c : o->Children()) stack.push_back(c);
    }
}

namespace detail {
void VisitActiveComponents(const std::function<bool(Component*)>& visit) {
    internal::VisitObjects(
        [&](GameObject* o) {
            const auto& list = o->Components();
            // Indexing with the size read anew each time keeps the loop valid if visit adds a
            // component and the vector reallocates.
            for (size_t i = 0; i < list.size(); ++i)
                if (list[i]->IsAlive() && visit(list[i].get())) return true;
            return false;
        },
        false);
}
}  // namespace detail

}  // namespace eng

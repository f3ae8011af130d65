#include "engine/ui/UICamera.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "engine/BoxCollider2D.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/InputGate.h"
#include "engine/ProcessState.h"
#include "engine/Properties.h"
#include "engine/PropertyTable.h"
#include "engine/Scenes.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"

namespace eng::ui {

namespace {
GateSwitch& TouchSwitch() {
    static GateSwitch* touch = new GateSwitch("UICamera switch", InputGate::kEvents);
    return *touch;
}
Ref<GameObject>& SelectedObject() {
    static Ref<GameObject> selected;
    return selected;
}

// Never destroyed: a dialog still holding at exit releases into it.
HeldList<Ref<GameObject>>& Modals() {
    static auto* modals = new HeldList<Ref<GameObject>>;
    return *modals;
}

// The widget that stands for an object when touches are picked: its own, or else (a button
// whose face is a child) the lowest-drawn shown widget below it in the same panel, so that a
// shade drawn under the face in that panel does not take the face's touches.
Widget* PickWidget(GameObject& go, const Panel* panel) {
    if (Widget* own = go.GetComponent<Widget>()) return own;
    Widget* lowest = nullptr;
    for (Widget* w : go.GetComponentsInChildren<Widget>()) {
        if (!w->Enabled() || w->Owner().GetComponentInParent<Panel>() != panel) continue;
        if (!lowest || w->depth < lowest->depth) lowest = w;
    }
    return lowest;
}

// Draw order of an object for picking: higher is on top.
std::tuple<float, uint64_t, float, uint64_t, int> OrderKey(GameObject& go, int hierarchyIndex) {
    Panel* p = go.GetComponentInParent<Panel>();
    Widget* w = PickWidget(go, p);
    return {p ? p->depth : -1e30f, p ? p->CreationOrder() : 0, w ? w->depth : -1e30f,
            w ? w->CreationOrder() : 0, hierarchyIndex};
}

// The nearest object from `go` upward with a handler that takes drags.
GameObject* DragTargetFrom(GameObject* go) {
    for (GameObject* o = go; o; o = o->Parent()) {
        for (const auto& c : o->Components()) {
            auto* h = dynamic_cast<EventHandler*>(c.get());
            if (h && c->IsAlive() && c->Enabled() && h->HandlesDrag()) return o;
        }
    }
    return go;
}
}  // namespace

void UICamera::SetTouchEnabled(bool enabled) {
    TouchSwitch() = enabled;
}
bool UICamera::TouchEnabled() {
    return static_cast<bool>(TouchSwitch());
}
GameObject* UICamera::Selected() {
    return SelectedObject().Get();
}

void UICamera::Send(GameObject& target, const std::function<void(EventHandler&)>& event) {
    // Copy first: a handler may add or remove components.
    std::vector<Ref<Component>> targets;
    for (const auto& c : target.Components())
        if (dynamic_cast<EventHandler*>(c.get())) targets.emplace_back(c.get());
    for (auto& ref : targets) {
        Component* c = ref.Get();
        if (!c || !c->Enabled()) continue;
        event(*dynamic_cast<EventHandler*>(c));
    }
}

std::vector<GameObject*> UICamera::UnownedRoots() {
    std::vector<GameObject*> roots;
    Scene* persistent = Scenes::Persistent();
    if (!persistent) return roots;
    for (GameObject* root : persistent->Roots()) {
        if (!root->IsAlive() || !root->ActiveInHierarchy()) continue;
        if (root->GetComponentsInChildren<Camera>(true).empty()) roots.push_back(root);
    }
    return roots;
}

namespace {
// Enabled UI cameras, the one tried first (highest camera depth) first.
std::vector<UICamera*> UICamerasTopFirst() {
    std::vector<UICamera*> cams;
    for (UICamera* c : FindObjectsOfType<UICamera>())
        if (c->Enabled()) cams.push_back(c);
    std::stable_sort(cams.begin(), cams.end(), [](UICamera* a, UICamera* b) {
        Camera* ca = a->GetComponent<Camera>();
        Camera* cb = b->GetComponent<Camera>();
        return (ca ? ca->depth : 0.f) > (cb ? cb->depth : 0.f);
    });
    return cams;
}
}  // namespace

Camera* UICamera::PersistentCamera() {
    for (UICamera* c : UICamerasTopFirst())
        if (Camera* cam = c->GetComponent<Camera>(); cam && cam->Enabled()) return cam;
    Camera* top = nullptr;
    for (Camera* cam : FindObjectsOfType<Camera>())
        if (cam->Enabled() && (!top || cam->depth > top->depth)) top = cam;
    return top;
}

GameObject* UICamera::PickAmong(const Camera& cam, const std::vector<GameObject*>& roots,
                                Vec2 screen) {
    Vec3 world = cam.ScreenToWorldPoint(screen);
    GameObject* best = nullptr;
    std::tuple<float, uint64_t, float, uint64_t, int> bestKey;
    int index = 0;
    for (GameObject* root : roots) {
        for (BoxCollider2D* col : root->GetComponentsInChildren<BoxCollider2D>()) {
            ++index;
            if (!col->Enabled() || !col->OverlapPoint(world.XY())) continue;
            // A clipping panel hides what lies outside it from touches too.
            bool clipped = false;
            for (Panel* p = col->Owner().GetComponentInParent<Panel>(); p && !clipped;
                 p = p->ParentPanel()) {
                if (auto wc = p->WorldClip()) {
                    clipped = world.x < std::min(wc->first.x, wc->second.x) ||
                              world.x > std::max(wc->first.x, wc->second.x) ||
                              world.y < std::min(wc->first.y, wc->second.y) ||
                              world.y > std::max(wc->first.y, wc->second.y);
                }
            }
            if (clipped) continue;
            auto key = OrderKey(col->Owner(), index);
            if (!best || key > bestKey) {
                best = &col->Owner();
                bestKey = key;
            }
        }
    }
    return best;
}

UICamera::ModalHold UICamera::TakeModal(GameObject& modal) {
    return Modals().Add(Ref<GameObject>(&modal));
}

GameObject* UICamera::Modal() {
    const auto& entries = Modals().Entries();
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        GameObject* go = it->value.Get();
        if (go && go->IsAlive() && go->ActiveInHierarchy()) return go;
    }
    return nullptr;
}

GameObject* UICamera::PickForTouch(Vec2 screen) {
    GameObject* modal = Modal();
    if (!modal) return Pick(screen);
    // Seen through the camera that draws it: its scene's UI camera, else (a persistent root
    // without a camera of its own) the one drawn above every camera.
    Camera* cam = nullptr;
    for (UICamera* c : UICamerasTopFirst()) {
        if (&c->Owner().Root() == &modal->Root()) {
            cam = c->GetComponent<Camera>();
            break;
        }
    }
    if (!cam) cam = PersistentCamera();
    return cam ? PickAmong(*cam, {modal}, screen) : nullptr;
}

GameObject* UICamera::PickHere(Vec2 screen) const {
    Camera* cam = GetComponent<Camera>();
    if (!cam) return nullptr;
    return PickAmong(*cam, {&Owner().Root()}, screen);
}

GameObject* UICamera::Pick(Vec2 screen) {
    std::vector<UICamera*> cams = UICamerasTopFirst();
    // What is drawn above every camera is touched before any of them.
    if (Camera* top = PersistentCamera(); top && !cams.empty()) {
        if (GameObject* hit = PickAmong(*top, UnownedRoots(), screen)) return hit;
    }
    for (UICamera* c : cams)
        if (GameObject* hit = c->PickHere(screen)) return hit;
    return nullptr;
}

bool UICamera::Handles(GameObject& hit) const {
    GameObject& root = hit.Root();
    if (&root == &Owner().Root()) return true;
    if (PersistentCamera() != GetComponent<Camera>()) return false;
    auto unowned = UnownedRoots();
    return std::find(unowned.begin(), unowned.end(), &root) != unowned.end();
}

Vec2 UICamera::ScreenToWorldDelta(Vec2 from, Vec2 to) const {
    Camera* cam = GetComponent<Camera>();
    if (!cam) return to - from;
    return cam->ScreenToWorldPoint(to).XY() - cam->ScreenToWorldPoint(from).XY();
}

void UICamera::Began(int finger, Vec2 pos) {
    GameObject* hit = PickForTouch(pos);
    if (!hit || !Handles(*hit)) return;  // another camera's, or nothing
    Press p;
    p.finger = finger;
    p.pressed = hit;
    p.start = p.last = pos;
    presses_.push_back(p);
    Send(*hit, [](EventHandler& h) { h.OnPress(true); });
}

void UICamera::Moved(Press& p, Vec2 pos) {
    Vec2 from = p.last;
    if (!p.dragging && Vec2::Distance(pos, p.start) > dragThreshold) {
        p.dragging = true;
        // Leaving the dead zone turns the touch into a drag: the press is released
        // without a click, and no long press may follow.
        if (GameObject* g = p.pressed.Get()) {
            Send(*g, [](EventHandler& h) { h.OnPress(false); });
            p.dragTarget = DragTargetFrom(g);
        }
        if (GameObject* t = p.dragTarget.Get()) Send(*t, [](EventHandler& h) { h.OnDragStart(); });
        from = p.start;  // the dead zone's movement belongs to the drag
    }
    if (p.dragging) {
        if (GameObject* t = p.dragTarget.Get()) {
            Vec2 worldDelta = ScreenToWorldDelta(from, pos);
            Send(*t, [&](EventHandler& h) { h.OnDrag(worldDelta); });
        }
    } else if (GameObject* g = p.pressed.Get()) {
        GameObject* now = PickForTouch(pos);
        bool over = now && now->IsChildOf(*g);
        if (over != p.over) {
            p.over = over;
            Send(*g, [over](EventHandler& h) { h.OnHover(over); });
        }
    }
    p.last = pos;
}

void UICamera::Ended(Press& p, Vec2 pos, bool canceled) {
    if (p.dragging) {
        if (GameObject* t = p.dragTarget.Get()) Send(*t, [](EventHandler& h) { h.OnDragEnd(); });
        return;
    }
    GameObject* g = p.pressed.Get();
    if (!g) return;
    Send(*g, [](EventHandler& h) { h.OnPress(false); });
    if (canceled || p.longPressed) return;
    GameObject* now = PickForTouch(pos);
    if (!now || !now->IsChildOf(*g)) return;
    if (SelectedObject().Get() != g) {
        if (GameObject* old = SelectedObject().Get())
            Send(*old, [](EventHandler& h) { h.OnSelect(false); });
        SelectedObject() = g;
        Send(*g, [](EventHandler& h) { h.OnSelect(true); });
    }
    Ref<GameObject> keep(g);
    Send(*g, [](EventHandler& h) { h.OnClick(); });
    if (keep && lastClicked_.Get() == g && frame_ - lastClickFrame_ <= doubleClickFrames) {
        Send(*g, [](EventHandler& h) { h.OnDoubleClick(); });
        lastClickFrame_ = -1000;
    } else {
        lastClicked_ = g;
        lastClickFrame_ = frame_;
    }
}

void UICamera::Update() {
    ++frame_;
    GameObject* modal = Modal();
    // Any hold on events (a request, a fade, the global switch) cancels what is pressed, and
    // so does a modal shown over a press that began outside it.
    if (!modal && !InputGate::IsOpen(InputGate::kEvents)) {
        for (Press& p : presses_) Ended(p, p.last, true);
        presses_.clear();
        return;
    }
    if (modal) {
        std::vector<Press> outside;
        std::erase_if(presses_, [&](const Press& p) {
            GameObject* g = p.dragging ? p.dragTarget.Get() : p.pressed.Get();
            if (g && g->IsChildOf(*modal)) return false;
            outside.push_back(p);
            return true;
        });
        for (Press& p : outside) Ended(p, p.last, true);
    }
    for (const Touch& t : Input::Touches()) {
        auto it = std::find_if(presses_.begin(), presses_.end(),
                               [&](const Press& p) { return p.finger == t.fingerId; });
        if (t.phase == TouchPhase::Began) {
            if (it != presses_.end()) presses_.erase(it);
            Began(t.fingerId, t.position);
            continue;
        }
        if (it == presses_.end()) continue;
        if (t.phase == TouchPhase::Moved || t.position != it->last) Moved(*it, t.position);
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
            Press p = *it;
            presses_.erase(it);
            Ended(p, t.position, t.phase == TouchPhase::Canceled);
        }
    }
    // Long press: counted in frames so it replays the same headless and in a window.
    for (Press& p : presses_) {
        if (p.dragging || p.longPressed) continue;
        if (++p.heldFrames >= longPressFrames) {
            p.longPressed = true;
            if (GameObject* g = p.pressed.Get()) Send(*g, [](EventHandler& h) { h.OnLongPress(); });
        }
    }
}

void UICamera::OnDisable() {
    presses_.clear();
}

void UICamera::DescribeProperties(PropertyTable& t) {
    t.Value("dragThreshold", &UICamera::dragThreshold);
    t.Value("longPressFrames", &UICamera::longPressFrames);
    t.Value("doubleClickFrames", &UICamera::doubleClickFrames);
}

namespace {
// Part of eng::ResetProcessState: UICamera.
[[maybe_unused]] const bool kUICameraReset = AddProcessReset("UICamera", [] {
    UICamera::SetTouchEnabled(true);
    Modals().Clear();
});
}  // namespace

}  // namespace eng::ui

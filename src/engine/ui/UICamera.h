// Touch events for the UI: on a camera's object, it picks the topmost collider under each
// touch (in draw order: panel depth, widget depth, creation) among the objects its camera
// draws, and sends press, release, click, double click, long press, hover, select and
// drag events. A drag that leaves the dead zone cancels the pending press, click and long
// press, and goes to the nearest object above that takes drags (a scroll view), so a
// button inside a scroll view never clicks at the end of a scroll. A modal object (the error
// dialog) takes every touch while it is shown, whatever holds the input gate's events.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/HeldList.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace eng {
class Camera;
class BoxCollider2D;
}  // namespace eng

namespace eng::ui {

// Components that want UI events derive from this as well as from Component.
class EventHandler {
public:
    virtual ~EventHandler() = default;
    virtual void OnPress(bool /*pressed*/) {}
    virtual void OnClick() {}
    virtual void OnDoubleClick() {}
    virtual void OnLongPress() {}
    virtual void OnHover(bool /*over*/) {}
    virtual void OnSelect(bool /*selected*/) {}
    virtual void OnDragStart() {}
    // delta in world units of the dragged object's camera.
    virtual void OnDrag(Vec2 /*delta*/) {}
    virtual void OnDragEnd() {}
    // Whether drags that start on this object or its children come here.
    virtual bool HandlesDrag() const { return false; }
};

class UICamera : public Component {
public:
    // Movement (virtual pixels) a touch may make before it counts as a drag.
    float dragThreshold = 12.f;
    int longPressFrames = 30;   // 1 s at the fixed step
    int doubleClickFrames = 9;  // 0.3 s between clicks

    // The global switch, a facade over its own hold on eng::InputGate: while off no touch
    // reaches any widget. Touches also stop while any other hold shuts the gate's events.
    static void SetTouchEnabled(bool enabled);
    static bool TouchEnabled();
    // The object currently selected (last clicked), if any.
    static GameObject* Selected();
    // The object under a screen point (virtual pixels, bottom-left), over every UI camera,
    // topmost first by camera depth then draw order.
    static GameObject* Pick(Vec2 screen);
    // Roots kept across scene loads that hold no camera of their own (the persistent
    // services' dialogs, fade and snack bar). They are drawn above every camera's picture
    // and picked before any scene object, through PersistentCamera(), so they reach the
    // player in whichever scene is loaded without each scene giving them a camera.
    static std::vector<GameObject*> UnownedRoots();
    // The camera of the enabled UI camera of highest depth (the first among equals, as
    // Pick tries them), else the enabled camera of highest depth; null with no camera.
    static Camera* PersistentCamera();
    // Sends an event to every handler on an object (for code that simulates input).
    static void Send(GameObject& target, const std::function<void(EventHandler&)>& event);

    // While a modal hold lives and its object is shown, touches reach that object and its
    // children only, and they do so even while other holds shut the gate's events: what a
    // screen holds while its request is out must never keep the player from the dialog that
    // answers the request's failure. The latest shown modal wins; the hold releases itself.
    using ModalHold = HeldList<Ref<GameObject>>::Handle;
    [[nodiscard]] static ModalHold TakeModal(GameObject& modal);
    // The modal object touches go to now: the latest held one alive and shown, else null.
    static GameObject* Modal();
    // What a touch at the point reaches now: the modal's topmost object when one is shown
    // (null outside it), else Pick's answer.
    static GameObject* PickForTouch(Vec2 screen);

    void Update() override;
    void OnDisable() override;
    static void DescribeProperties(PropertyTable& t);

    // Topmost under the point among the objects this camera draws.
    GameObject* PickHere(Vec2 screen) const;

private:
    struct Press {
        int finger = -1;
        Ref<GameObject> pressed;
        Ref<GameObject> dragTarget;
        Vec2 start;
        Vec2 last;
        int heldFrames = 0;
        bool dragging = false;
        bool longPressed = false;
        bool over = true;
    };
    void Began(int finger, Vec2 pos);
    void Moved(Press& p, Vec2 pos);
    void Ended(Press& p, Vec2 pos, bool canceled);
    Vec2 ScreenToWorldDelta(Vec2 from, Vec2 to) const;
    // Topmost under the point among the colliders under the given roots, seen through cam.
    static GameObject* PickAmong(const Camera& cam, const std::vector<GameObject*>& roots,
                                 Vec2 screen);
    // Whether a touch on this object is this camera's to handle.
    bool Handles(GameObject& hit) const;

    std::vector<Press> presses_;
    Ref<GameObject> lastClicked_;
    int lastClickFrame_ = -1000;
    int frame_ = 0;
};

}  // namespace eng::ui

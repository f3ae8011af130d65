// A scroll view on a clipping panel: drags move the panel (and counter-move its clip
// offset so the window stays), with momentum after release and a spring back inside the
// content's bounds. Position can be set from code; a scroll bar follows. CenterOnChild
// snaps the view to the child nearest its centre when a drag ends.
#pragma once

#include <optional>
#include <utility>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/UICamera.h"

namespace eng::ui {

class Panel;
class Sprite;

enum class ScrollMovement { Horizontal, Vertical };

class ScrollView : public Component, public EventHandler {
public:
    ScrollMovement movement = ScrollMovement::Vertical;
    bool dragEnabled = true;
    float momentumDamping = 0.9f;  // per frame
    float springStrength = 0.3f;   // share of the remaining distance per frame
    bool restrictWithinPanel = true;
    HandlerList<> onDragFinished;
    HandlerList<> onStoppedMoving;

    bool DragEnabled() const { return dragEnabled; }
    void SetDragEnabled(bool enabled) { dragEnabled = enabled; }

    // Back to the start: the content's top (vertical) or left (horizontal) at the window's.
    void ResetPosition();
    // Moves the content by a local offset at once, with clip-offset compensation.
    void MoveRelative(Vec2 delta);
    // The offset of the content from its start along the movement axis (>= 0 scrolls down/right).
    float ScrollPosition() const;
    void SetScrollPosition(float offset);
    // 0 at the start, 1 at the end of the content.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float t);
    // Springs towards an offset of the panel's local position (CenterOnChild uses it).
    void SpringTo(Vec2 panelLocalPosition);
    bool IsMoving() const;
    bool IsDragging() const { return dragging_; }

    // Content and visible window in the panel's local units: (min, max) corners.
    std::pair<Vec2, Vec2> ContentBounds() const;
    // Content bounds given by the list that fills the view (its cells are laid out on a
    // grid), so a long list costs no walk over every widget each frame.
    void SetContentBounds(Vec2 lo, Vec2 hi) { contentBounds_ = std::make_pair(lo, hi); }
    void ClearContentBounds() { contentBounds_.reset(); }
    std::pair<Vec2, Vec2> ViewBounds() const;
    // The move that would bring the content back inside the window.
    Vec2 ConstrainOffset() const;

    void Start() override;
    void LateUpdate() override;
    void OnPress(bool down) override;
    void OnDragStart() override;
    void OnDrag(Vec2 delta) override;
    void OnDragEnd() override;
    bool HandlesDrag() const override { return dragEnabled; }
    static void DescribeProperties(PropertyTable& t);

private:
    Panel* GetPanel() const;
    Vec2 Axis(Vec2 v) const;

    Vec2 momentum_;
    bool dragging_ = false;
    bool wasMoving_ = false;
    std::optional<Vec2> springTarget_;
    Vec2 start_;
    bool startKnown_ = false;
    std::optional<std::pair<Vec2, Vec2>> contentBounds_;
};

// Shows a scroll view's position and visible share on a sprite (thumb) inside a track.
class ScrollBar : public Component {
public:
    Ref<ScrollView> scrollView;
    Ref<Sprite> thumb;
    float trackLength = 200.f;

    float Value() const { return value_; }
    float Size() const { return size_; }
    void LateUpdate() override;
    static void DescribeProperties(PropertyTable& t);

private:
    float value_ = 0.f;
    float size_ = 1.f;
};

class CenterOnChild : public Component {
public:
    Ref<GameObject> content;  // whose children are the stops; the first child by default
    HandlerList<GameObject&> onCenter;

    GameObject* CenteredObject() const { return centered_.Get(); }
    // Springs so the child's centre meets the window's centre.
    void CenterOn(GameObject* child);
    void CenterOnItem(int index);
    // Picks the active child nearest the window's centre now and springs to it.
    void Recenter();

    void Start() override;
    static void DescribeProperties(PropertyTable& t);

private:
    GameObject* Content() const;
    Ref<GameObject> centered_;
    bool hooked_ = false;
};

}  // namespace eng::ui

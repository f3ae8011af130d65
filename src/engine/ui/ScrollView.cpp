/*
 * Scrolls content by moving the panel's own object while shifting its clip the opposite way, so
 * the window stays put and the content slides beneath it. Drags and position setters move it at
 * once; a spring, a glide or the pull back from an edge is stepped in LateUpdate, and a spring
 * shuts out the other two. View and content bounds share the object's local space, so offsets are
 * plain differences. A bar turns the bounds into a thumb, and a centring helper answers the end of
 * a drag with a spring to the nearest child.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/BoxCollider2D.h"
#include "engine/GameObject.h"
#include "engine/PropertyTable.h"
#include "engine/ui/LayoutValues.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"

namespace eng::ui {

Panel* ScrollView::GetPanel() const {
    return GetComponent<Panel>();
}

Vec2 ScrollView::Axis(Vec2 v) const {
    return movement == ScrollMovement::Vertical ? Vec2{0, v.y} : Vec2{v.x, 0};
}

std::pair<Vec2, Vec2> ScrollView::ViewBounds() const {
    Panel* p = GetPanel();
    if (!p) return {};
    Vec2 c = p->clipCenter + p->clipOffset;
    Vec2 h = p->clipSize * 0.5f;
    return {c - h, c + h};
}

// Bounds in this object's local space, where scrolling leaves the content still and moves the
// view. A stored contentBounds_ wins over measuring, which walks the child widgets on every call.
std::pair<Vec2, Vec2> ScrollView::ContentBounds() const {
    if (contentBounds_) return *contentBounds_;
    constexpr float inf = std::numeric_limits<float>::infinity();
    Vec2 lo{inf, inf}, hi{-inf, -inf};
    for (Widget* w : Owner().GetComponentsInChildren<Widget>()) {
        // Widgets on the scrolling object itself don't count as content, nor do disabled ones.
        if (&w->Owner() == &Owner() || !w->Enabled()) continue;
        for (Vec3 c : w->WorldCorners()) {
            Vec3 l = Owner().InverseTransformPoint(c);
            lo = {std::min(lo.x, l.x), std::min(lo.y, l.y)};
            hi = {std::max(hi.x, l.x), std::max(hi.y, l.y)};
        }
    }
    // No widget was measured, so lo is still above hi. Returning the view makes content and window
    // the same size, and no infinity reaches the offsets.
    if (lo.x > hi.x) return ViewBounds();
    return {lo, hi};
}

// The move that would bring the content back to its edge, zero when it already fits the rules.
// With a vertical view from -100 to 100 and content from -400 to 60, the gap at the top gives +40;
// after that move the view spans -140 to 60 and the tops meet.
Vec2 ScrollView::ConstrainOffset() const {
    auto [vlo, vhi] = ViewBounds();
    auto [clo, chi] = ContentBounds();
    Vec2 off;
    if (movement == ScrollMovement::Vertical) {
        // Content shorter than the window sits at the top.
        if (chi.y - clo.y <= vhi.y - vlo.y || chi.y < vhi.y) {
            off.y = vhi.y - chi.y;
        } else if (clo.y > vlo.y) {
            off.y = vlo.y - clo.y;
        }
    } else {
        // Horizontal content starts at the left, so short content rests against the left edge.
        if (chi.x - clo.x <= vhi.x - vlo.x || clo.x > vlo.x) {
            off.x = vlo.x - clo.x;
        } else if (chi.x < vhi.x) {
            off.x = vhi.x - chi.x;
        }
    }
    return off;
}

// Both axes are applied as given; callers filter them. delta must stay a copy: ResetPosition
// passes clipOffset itself, which changes here before the collider is shifted.
void ScrollView::MoveRelative(Vec2 delta) {
    Panel* p = GetPanel();
    Vec3 pos = Owner().LocalPosition();
    Owner().SetLocalPosition({pos.x + delta.x, pos.y + delta.y, pos.z});
    if (p) p->clipOffset -= delta;
    // A touch area on the view itself stays over the window, as the clip does.
    if (auto* col = GetComponent<BoxCollider2D>()) col->center = col->center - delta;
}

void ScrollView::Start() {
    start_ = Owner().LocalPosition().XY();
    startKnown_ = true;
}

void ScrollView::ResetPosition() {
    momentum_ = {};
    springTarget_.reset();
    // Undo any scroll, then put the content's start at the window's start.
    if (Panel* p = GetPanel()) MoveRelative(p->clipOffset);
    auto [vlo, vhi] = ViewBounds();
    auto [clo, chi] = ContentBounds();
    Vec2 off =
        movement == ScrollMovement::Vertical ? Vec2{0, vhi.y - chi.y} : Vec2{vlo.x - clo.x, 0};
    MoveRelative(off);
}

// Distance scrolled from the start: 0 with the leading edges aligned, growing as content moves up
// or left. It can be negative or exceed the range while pulled past an edge.
float ScrollView::ScrollPosition() const {
    Panel* p = GetPanel();
    if (!p) return 0.f;
    auto [vlo, vhi] = ViewBounds();
    auto [clo, chi] = ContentBounds();
    return movement == ScrollMovement::Vertical ? chi.y - vhi.y : vlo.x - clo.x;
}

void ScrollView::SetScrollPosition(float offset) {
    momentum_ = {};
    springTarget_.reset();
    float d = offset - ScrollPosition();
    // Moving content left raises a horizontal position, hence the minus sign. The offset isn't
    // clamped here; with restrictWithinPanel, LateUpdate draws an overshoot back.
    MoveRelative(movement == ScrollMovement::Vertical ? Vec2{0, d} : Vec2{-d, 0});
}

float ScrollView::NormalizedPosition() const {
    auto [vlo, vhi] = ViewBounds();
    auto [clo, chi] = ContentBounds();
    float range = movement == ScrollMovement::Vertical ? (chi.y - clo.y) - (vhi.y - vlo.y)
                                                       : (chi.x - clo.x) - (vhi.x - vlo.x);
    // Content that fits has nothing to scroll, and this also keeps the division below from a zero
    // range. Content of 500 in a view of 200 has a range of 300, so position 75 gives 0.25.
    if (range <= 0.f) return 0.f;
    return std::clamp(ScrollPosition() / range, 0.f, 1.f);
}

void ScrollView::SetNormalizedPosition(float t) {
    auto [vlo, vhi] = ViewBounds();
    auto [clo, chi] = ContentBounds();
    float range = movement == ScrollMovement::Vertical ? (chi.y - clo.y) - (vhi.y - vlo.y)
                                                       : (chi.x - clo.x) - (vhi.x - vlo.x);
    SetScrollPosition(std::max(0.f, range) * std::clamp(t, 0.f, 1.f));
}

// target is a local position of this object, not a scroll offset. A press or drag drops it while
// dragging is enabled.
void ScrollView::SpringTo(Vec2 target) {
    momentum_ = {};
    springTarget_ = target;
}

bool ScrollView::IsMoving() const {
    return dragging_ || springTarget_ || momentum_.Length() > 0.01f ||
           (restrictWithinPanel && ConstrainOffset().Length() > 0.5f);
}

void ScrollView::OnPress(bool down) {
    // A touch stops the glide at once, as a finger on a phone list does.
    if (down && dragEnabled) {
        momentum_ = {};
        springTarget_.reset();
    }
}

void ScrollView::OnDragStart() {
    if (!dragEnabled) return;
    dragging_ = true;
    momentum_ = {};
    springTarget_.reset();
}

void ScrollView::OnDrag(Vec2 delta) {
    if (!dragEnabled || !dragging_) return;
    Vec2 d = Axis(delta);
    // Past the edge the content follows at half speed, so the pull is felt.
    if (restrictWithinPanel && ConstrainOffset().Length() > 0.5f) d = d * 0.5f;
    MoveRelative(d);
    // A running average that favours recent movement: steady steps of 10 give 5, 7.5, then 8.75.
    // LateUpdate applies the result once per call as the glide.
    momentum_ = momentum_ * 0.5f + d * 0.5f;
}

void ScrollView::OnDragEnd() {
    if (!dragging_) return;
    // Cleared before the callbacks, so a handler already sees the drag as over and may start a
    // spring.
    dragging_ = false;
    onDragFinished();
}

void ScrollView::LateUpdate() {
    // Sampled before this step, so onStoppedMoving fires on the first update that begins at rest,
    // once per motion.
    bool moving = IsMoving();
    if (!dragging_) {
        if (springTarget_) {
            Vec2 here = Owner().LocalPosition().XY();
            Vec2 rest = *springTarget_ - here;
            if (rest.Length() < 0.5f) {
                MoveRelative(rest);
                springTarget_.reset();
            } else {
                // Covers a fixed share of the remaining distance per update: at strength 0.2, 100
                // left becomes 80, then 64. The snap under half a unit is what ends it. Edges are
                // ignored until the spring is done.
                MoveRelative(rest * springStrength);
            }
        } else {
            if (momentum_.Length() > 0.01f) {
                MoveRelative(momentum_);
                momentum_ = momentum_ * momentumDamping;
                // Gliding into the edge loses its speed quickly.
                if (restrictWithinPanel && ConstrainOffset().Length() > 0.5f)
                    momentum_ = momentum_ * 0.5f;
            } else {
                momentum_ = {};
            }
            if (restrictWithinPanel) {
                Vec2 off = ConstrainOffset();
                if (off.Length() > 0.5f) {
                    MoveRelative(off * springStrength);
                } else if (off.Length() > 0.f) {
                    // Closes the last half unit at once, so the content lands exactly on the edge.
                    MoveRelative(off);
                }
            }
        }
    }
    if (wasMoving_ && !moving) onStoppedMoving();
    wasMoving_ = moving;
}

void ScrollView::DescribeProperties(PropertyTable& t) {
    t.Value("movement", &ScrollView::movement,
            ByName<ScrollMovement>({{"Horizontal", ScrollMovement::Horizontal},
                                    {"Vertical", ScrollMovement::Vertical}}));
    t.Value("dragEnabled", &ScrollView::dragEnabled);
    t.Value("momentumDamping", &ScrollView::momentumDamping);
    t.Value("springStrength", &ScrollView::springStrength);
    t.Value("restrictWithinPanel", &ScrollView::restrictWithinPanel);
}

void ScrollBar::LateUpdate() {
    ScrollView* sv = scrollView.Get();
    if (!sv) return;
    auto [vlo, vhi] = sv->ViewBounds();
    auto [clo, chi] = sv->ContentBounds();
    bool vertical = sv->movement == ScrollMovement::Vertical;
    float view = vertical ? vhi.y - vlo.y : vhi.x - vlo.x;
    float content = vertical ? chi.y - clo.y : chi.x - clo.x;
    // The floor of 0.05 keeps the thumb from vanishing on very long content.
    size_ = content > 0 ? std::clamp(view / content, 0.05f, 1.f) : 1.f;
    value_ = sv->NormalizedPosition();
    if (Sprite* t = thumb.Get()) {
        float len = trackLength * size_;
        // The thumb is placed by its centre around the track's middle. A track of 200 with size
        // 0.25 gives a length of 50 and 150 of travel, so a vertical thumb runs from y 75 at the
        // start to -75 at the end.
        float travel = (trackLength - len) * value_;
        Vec3 p = t->Owner().LocalPosition();
        if (vertical) {
            t->height = len;
            t->Owner().SetLocalPosition({p.x, trackLength * 0.5f - len * 0.5f - travel, p.z});
        } else {
            t->width = len;
            t->Owner().SetLocalPosition({-trackLength * 0.5f + len * 0.5f + travel, p.y, p.z});
        }
    }
}

void ScrollBar::DescribeProperties(PropertyTable& t) {
    t.Ref("scrollView", &ScrollBar::scrollView);
    t.Ref("thumb", &ScrollBar::thumb);
    t.Value("trackLength", &ScrollBar::trackLength);
}

GameObject* CenterOnChild::Content() const {
    if (GameObject* c = content.Get()) return c;
    return Owner().ChildCount() > 0 ? Owner().Child(0) : nullptr;
}

void CenterOnChild::Start() {
    if (hooked_) return;
    if (auto* sv = GetComponent<ScrollView>()) {
        // The handler stays subscribed to the view, so it looks this component up through a Ref on
        // each call instead of holding a bare pointer.
        Ref<CenterOnChild> self(this);
        sv->onDragFinished.Add([self] {
            if (CenterOnChild* c = self.Get()) c->Recenter();
        });
        hooked_ = true;
    }
}

void CenterOnChild::Recenter() {
    GameObject* c = Content();
    ScrollView* sv = GetComponent<ScrollView>();
    if (!c || !sv) return;
    auto [vlo, vhi] = sv->ViewBounds();
    Vec2 centre = (vlo + vhi) * 0.5f;
    GameObject* best = nullptr;
    float bestDist = std::numeric_limits<float>::infinity();
    for (GameObject* child : c->Children()) {
        if (!child->ActiveSelf()) continue;
        Vec2 p = Owner().InverseTransformPoint(child->Position()).XY();
        float d = sv->movement == ScrollMovement::Vertical ? std::fabs(p.y - centre.y)
                                                           : std::fabs(p.x - centre.x);
        // The strict comparison lets the earlier child win a tie. With no active child, best stays
        // null and CenterOn does nothing.
        if (d < bestDist) {
            bestDist = d;
            best = child;
        }
    }
    CenterOn(best);
}

void CenterOnChild::CenterOn(GameObject* child) {
    ScrollView* sv = GetComponent<ScrollView>();
    if (!child || !sv) return;
    auto [vlo, vhi] = sv->ViewBounds();
    Vec2 centre = (vlo + vhi) * 0.5f;
    Vec2 p = Owner().InverseTransformPoint(child->Position()).XY();
    Vec2 move = centre - p;
    move = sv->movement == ScrollMovement::Vertical ? Vec2{0, move.y} : Vec2{move.x, 0};
    // With the centre at -50 and the child at -170, the move is 120, so an object at 30 springs to
    // 150. Near an end of the content, restrictWithinPanel may pull it back afterwards.
    sv->SpringTo(Owner().LocalPosition().XY() + move);
    centered_ = child;
    // Called as the spring starts, not when the child arrives.
    onCenter(*child);
}

// index counts active children from 0: with the first of three inactive, index 1 is the third. An
// index out of range does nothing.
void CenterOnChild::CenterOnItem(int index) {
    GameObject* c = Content();
    if (!c) return;
    int i = 0;
    for (GameObject* child : c->Children()) {
        if (!child->ActiveSelf()) continue;
        if (i++ == index) return CenterOn(child);
    }
}

void CenterOnChild::DescribeProperties(PropertyTable& t) {
    t.Ref("content", &CenterOnChild::content);
}

}  // namespace eng::ui

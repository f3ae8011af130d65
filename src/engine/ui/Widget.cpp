/*
 * Works out where widgets and panels lie and how opaque they end up, from their own fields and the
 * panels above them. Both kinds take their creation number from one shared counter. Nothing is
 * cached, so a changed field or parent shows in the next call.
 */
#include "engine/ui/Widget.h"

#include <atomic>

#include "engine/GameObject.h"
#include "engine/PropertyTable.h"
#include "engine/ui/LayoutValues.h"
#include "engine/ui/Panel.h"

namespace eng::ui {

namespace {
uint64_t NextOrder() {
    static uint64_t counter = 0;
    return ++counter;
}
}  // namespace

// Slots past size_ are left from earlier use: after Clear, the next Add takes slot 0 again, and
// clearing its quads keeps their storage. A later Add may grow the vector, so finish with the
// returned reference first.
WidgetMesh& MeshList::Add(Texture* texture) {
    if (size_ == meshes_.size()) meshes_.emplace_back();
    WidgetMesh& mesh = meshes_[size_++];
    mesh.texture = texture;
    mesh.quads.clear();
    return mesh;
}

Widget::Widget() : order_(NextOrder()) {}

// A 100 by 40 widget with pivot (0.5, 0) gives x -50, y 0: its origin is the middle of the bottom
// edge.
RectF Widget::LocalRect() const {
    return {-pivot.x * width, -pivot.y * height, width, height};
}

std::vector<Vec3> Widget::WorldCorners() const {
    RectF r = LocalRect();
    const GameObject& go = Owner();
    return {go.TransformPoint({r.x, r.y, 0}), go.TransformPoint({r.x + r.w, r.y, 0}),
            go.TransformPoint({r.x + r.w, r.y + r.h, 0}), go.TransformPoint({r.x, r.y + r.h, 0})};
}

Panel* Widget::OwningPanel() const {
    return gameObject() ? Owner().GetComponentInParent<Panel>() : nullptr;
}

float Widget::FinalAlpha() const {
    Panel* p = OwningPanel();
    return color.a * (p ? p->FinalAlpha() : 1.f);
}

void Widget::DescribeProperties(PropertyTable& t) {
    t.Value("width", &Widget::width);
    t.Value("height", &Widget::height);
    t.LayoutOnly<Widget, Vec2>("size",
                               [](Widget& w, const Vec2& size) { w.SetSize(size.x, size.y); });
    t.Value("pivot", &Widget::pivot);
    t.Value("depth", &Widget::depth);
    t.Value("color", &Widget::color);
    t.LayoutOnly<Widget, float>("alpha", [](Widget& w, const float& alpha) { w.color.a = alpha; });
}

Panel::Panel() : order_(NextOrder()) {}

// Starts from the parent object so a panel never finds itself, which would make FinalAlpha loop
// forever.
Panel* Panel::ParentPanel() const {
    GameObject* parent = gameObject() ? Owner().Parent() : nullptr;
    return parent ? parent->GetComponentInParent<Panel>() : nullptr;
}

float Panel::FinalAlpha() const {
    float a = alpha;
    // Multiplies each ancestor's own alpha; using their FinalAlpha would count the higher panels
    // repeatedly.
    for (Panel* p = ParentPanel(); p; p = p->ParentPanel()) a *= p->alpha;
    return a;
}

// Returns opposite corners, which rotation or negative scale can swap, so callers must take the
// min and max. Size 200 by 100 with centre plus offset (0, -50) gives local corners (-100, -100)
// and (100, 0).
std::optional<std::pair<Vec3, Vec3>> Panel::WorldClip() const {
    if (!clipping) return std::nullopt;
    Vec2 c = clipCenter + clipOffset;
    Vec3 a = Owner().TransformPoint({c.x - clipSize.x * 0.5f, c.y - clipSize.y * 0.5f, 0});
    Vec3 b = Owner().TransformPoint({c.x + clipSize.x * 0.5f, c.y + clipSize.y * 0.5f, 0});
    return std::make_pair(a, b);
}

void Panel::DescribeProperties(PropertyTable& t) {
    t.Value("depth", &Panel::depth);
    t.Value("alpha", &Panel::alpha);
    t.Value("clipping", &Panel::clipping);
    t.Value("clipCenter", &Panel::clipCenter);
    t.Value("clipSize", &Panel::clipSize);
    t.Value("clipOffset", &Panel::clipOffset);
}

}  // namespace eng::ui

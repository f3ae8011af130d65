#include "engine/ui/Widget.h"

#include <atomic>

#include "engine/GameObject.h"
#include "engine/Properties.h"
#include "engine/ui/LayoutValues.h"
#include "engine/ui/Panel.h"

namespace eng::ui {

namespace {
uint64_t NextOrder() {
    static uint64_t counter = 0;
    return ++counter;
}
}  // namespace

Widget::Widget() : order_(NextOrder()) {}
Widget::Widget(const Widget& o)
    : Component(o),
      width(o.width),
      height(o.height),
      pivot(o.pivot),
      depth(o.depth),
      color(o.color),
      order_(NextOrder()) {}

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

void Widget::ReadLayout(const Properties& props) {
    props.Read("width", width);
    props.Read("height", height);
    Vec2 size{width, height};
    props.Read("size", size);
    width = size.x;
    height = size.y;
    props.Read("pivot", pivot);
    props.Read("depth", depth);
    props.Read("color", color);
    float alpha = color.a;
    props.Read("alpha", alpha);
    color.a = alpha;
}

Panel::Panel() : order_(NextOrder()) {}
Panel::Panel(const Panel& o)
    : Component(o),
      depth(o.depth),
      alpha(o.alpha),
      clipping(o.clipping),
      clipCenter(o.clipCenter),
      clipSize(o.clipSize),
      clipOffset(o.clipOffset),
      order_(NextOrder()) {}

Panel* Panel::ParentPanel() const {
    GameObject* parent = gameObject() ? Owner().Parent() : nullptr;
    return parent ? parent->GetComponentInParent<Panel>() : nullptr;
}

float Panel::FinalAlpha() const {
    float a = alpha;
    for (Panel* p = ParentPanel(); p; p = p->ParentPanel()) a *= p->alpha;
    return a;
}

std::optional<std::pair<Vec3, Vec3>> Panel::WorldClip() const {
    if (!clipping) return std::nullopt;
    Vec2 c = clipCenter + clipOffset;
    Vec3 a = Owner().TransformPoint({c.x - clipSize.x * 0.5f, c.y - clipSize.y * 0.5f, 0});
    Vec3 b = Owner().TransformPoint({c.x + clipSize.x * 0.5f, c.y + clipSize.y * 0.5f, 0});
    return std::make_pair(a, b);
}

void Panel::ReadLayout(const Properties& props) {
    props.Read("depth", depth);
    props.Read("alpha", alpha);
    props.Read("clipping", clipping);
    props.Read("clipCenter", clipCenter);
    props.Read("clipSize", clipSize);
    props.Read("clipOffset", clipOffset);
}

}  // namespace eng::ui

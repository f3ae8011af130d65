/*
 * Turns press, hover, drag and click callbacks into control state, then pushes that state into a
 * widget or sprite and out to handlers. Button derives its colour from an enabled flag and a look.
 * Toggle and ProgressBar send changes through their own Apply, which Start also runs so that a
 * loaded value shows. Slider adds only input: it turns a touch into a fraction and hands it to the
 * progress bar's SetValue.
 */
#include "engine/ui/Controls.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/PropertyTable.h"
#include "engine/ui/LayoutValues.h"
#include "engine/ui/SceneDrawer.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"

namespace eng::ui {

Widget* Button::Target() {
    if (Widget* w = target.Get()) return w;
    // Checked against the owner: a copy made field by field may carry another's.
    if (Widget* w = ownWidget_.Get(); w && &w->Owner() == &Owner()) return w;
    Widget* w = GetComponent<Widget>();
    ownWidget_ = w;
    return w;
}

Color Button::StateColor() const {
    if (!isEnabled_) return disabled;
    switch (state_) {
        case State::Hover:
            return hover;
        case State::Pressed:
            return pressed;
        case State::Normal:
            break;
    }
    return normal;
}

// The state is recorded even with tint off, so StateColor still follows it.
void Button::SetState(State state) {
    state_ = state;
    if (!tint) return;
    if (Widget* w = Target()) w->color = StateColor();
}

void Button::Start() {
    SetState(State::Normal);
}

// Resets the look both ways, so a button disabled while held does not come back pressed.
void Button::SetEnabled(bool enabled) {
    isEnabled_ = enabled;
    SetState(State::Normal);
}

void Button::OnPress(bool down) {
    if (!isEnabled_) return;
    // A release over the button leaves it hovered; one after sliding off, normal.
    SetState(down ? State::Pressed : state_ == State::Pressed ? State::Hover : State::Normal);
}

void Button::OnHover(bool over) {
    // Sent while held: sliding off lets go of the pressed look, coming back takes it again.
    if (isEnabled_) SetState(over ? State::Pressed : State::Normal);
}

void Button::OnClick() {
    if (isEnabled_) onClick();
}

void Button::DescribeProperties(PropertyTable& t) {
    t.Ref("target", &Button::target);
    t.Value("normal", &Button::normal);
    t.Value("hover", &Button::hover);
    t.Value("pressed", &Button::pressed);
    t.Value("disabled", &Button::disabled);
    t.Value("tint", &Button::tint);
    t.Value("isEnabled", &Button::isEnabled_);
}

void Toggle::Start() {
    Apply(value_, false);
}

void Toggle::SetValue(bool value) {
    Apply(value, true);
}

// value_ is stored before the rest of the group is switched off, and those toggles report their
// change first, so a handler hearing an option go off already finds the new one on. notify
// silences only this toggle's own event.
void Toggle::Apply(bool value, bool notify) {
    bool changed = value != value_;
    value_ = value;
    if (value && group != 0) {
        for (Toggle* other : FindObjectsOfType<Toggle>())
            if (other != this && other->group == group && other->value_) other->Apply(false, true);
    }
    if (Widget* c = checkmark.Get()) c->color.a = value ? 1.f : 0.f;
    if (changed && notify) onChange(value);
}

Toggle* Toggle::ActiveOfGroup(int g) {
    for (Toggle* t : FindObjectsOfType<Toggle>())
        if (t->group == g && t->value_) return t;
    return nullptr;
}

void Toggle::OnClick() {
    if (group != 0 && value_ && !optionCanBeNone) return;  // a group keeps one option on
    SetValue(!value_);
}

void Toggle::DescribeProperties(PropertyTable& t) {
    t.Value("group", &Toggle::group);
    t.Value("optionCanBeNone", &Toggle::optionCanBeNone);
    t.Ref("checkmark", &Toggle::checkmark);
    t.Value("value", &Toggle::value_);
}

void ProgressBar::Start() {
    // The full width must be read before Apply shrinks the sprite. While it is 0 Apply leaves a
    // resized sprite alone, so an early SetValue does not spoil the reading.
    if (Sprite* s = foreground.Get(); s && fullWidth <= 0.f && s->type != SpriteType::Filled)
        fullWidth = s->width;
    Apply();
}

void ProgressBar::SetValue(float v) {
    v = std::clamp(v, 0.f, 1.f);
    bool changed = v != value_;
    value_ = v;
    Apply();
    if (changed) onChange(v);
}

void ProgressBar::Apply() {
    Sprite* s = foreground.Get();
    if (!s) return;
    if (s->type == SpriteType::Filled) {
        s->fillAmount = value_;
    } else if (fullWidth > 0.f) {
        // With fullWidth 200, a value of 0.25 gives a width of 50.
        s->width = fullWidth * value_;
    }
}

void ProgressBar::DescribeProperties(PropertyTable& t) {
    t.Ref("foreground", &ProgressBar::foreground);
    t.Value("fullWidth", &ProgressBar::fullWidth);
    // Loading bypasses SetValue, so the 0..1 range is enforced here as well.
    t.Value("value", &ProgressBar::value_,
            [](const nlohmann::json& v, float& out) -> std::optional<std::string> {
                if (auto err = FromLayout(v, out)) return err;
                out = std::clamp(out, 0.f, 1.f);
                return std::nullopt;
            });
}

void Slider::OnPress(bool down) {
    if (down) FollowTouch();
}

void Slider::OnDrag(Vec2) {
    FollowTouch();
}

void Slider::FollowTouch() {
    if (Input::TouchCount() == 0) return;
    Widget* w = GetComponent<Widget>();
    Camera* cam = SceneDrawer::CameraFor(Owner());
    if (!w || !cam) return;
    Vec3 local =
        Owner().InverseTransformPoint(cam->ScreenToWorldPoint(Input::GetTouch(0).position));
    RectF r = w->LocalRect();
    // With r.x at -100 and r.w at 200, a local x of 50 gives 0.75. Past either end SetValue
    // clamps; a zero width is skipped, as it would divide by zero.
    if (r.w > 0) SetValue((local.x - r.x) / r.w);
}

}  // namespace eng::ui

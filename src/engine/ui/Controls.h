// Everyday controls over widgets: buttons with pressed/disabled tints, toggles with
// groups and a value-changed event, progress bars and sliders (value 0..1).
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Color.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/UICamera.h"

namespace eng::ui {

class Widget;
class Sprite;

class Button : public Component, public EventHandler {
public:
    Ref<Widget> target;  // tinted; its own widget when unset
    Color normal = Color::White();
    // After a release over the button, until its next press or switch.
    Color hover = Color::White();
    Color pressed{0.75f, 0.75f, 0.75f, 1.f};
    Color disabled{0.5f, 0.5f, 0.5f, 1.f};
    // Off: the button never changes its target's colour.
    bool tint = true;
    HandlerList<> onClick;

    bool IsEnabled() const { return isEnabled_; }
    void SetEnabled(bool enabled);
    // The colour the button would give its target now.
    Color StateColor() const;

    void Start() override;
    void OnPress(bool down) override;
    void OnHover(bool over) override;
    void OnClick() override;
    static void DescribeProperties(PropertyTable& t);

private:
    enum class State { Normal, Hover, Pressed };
    Widget* Target();
    void SetState(State state);
    // The own widget found when no target is set: a list of cells switches thousands of
    // buttons at once, and each look-up walks the object's components.
    Ref<Widget> ownWidget_;
    bool isEnabled_ = true;
    State state_ = State::Normal;
};

class Toggle : public Component, public EventHandler {
public:
    int group = 0;  // 0: no group
    bool optionCanBeNone = false;
    Ref<Widget> checkmark;  // shown (alpha 1) when on
    HandlerList<bool> onChange;

    bool Value() const { return value_; }
    // Turning one of a group on turns the rest of that group off.
    void SetValue(bool value);
    // The toggle that is on in a group, if any.
    static Toggle* ActiveOfGroup(int group);

    void Start() override;
    void OnClick() override;
    static void DescribeProperties(PropertyTable& t);

private:
    void Apply(bool value, bool notify);
    bool value_ = false;
};

class ProgressBar : public Component {
public:
    Ref<Sprite> foreground;  // a filled sprite fills; another sprite is resized
    float fullWidth = 0.f;   // width at value 1 for resized sprites (0: its width at start)
    HandlerList<float> onChange;

    float Value() const { return value_; }
    void SetValue(float value);  // clamped to 0..1

    void Start() override;
    static void DescribeProperties(PropertyTable& t);

protected:
    void Apply();
    float value_ = 1.f;
};

// A progress bar the player drags: the value follows the touch along its own widget.
class Slider : public ProgressBar, public EventHandler {
public:
    void OnPress(bool down) override;
    void OnDrag(Vec2 delta) override;
    bool HandlesDrag() const override { return true; }

private:
    void FollowTouch();
};

}  // namespace eng::ui

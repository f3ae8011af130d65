// Tween components: position, scale, rotation, alpha and colour of their object, driven
// by a TweenClock stepped with the engine's frame time (scaled, or unscaled on request).
// An enabled tween plays; it disables itself at the end of a once-style run.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/Color.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/TweenClock.h"

namespace eng::ui {

class Tweener : public Component {
public:
    TweenClock clock;
    bool ignoreTimeScale = false;
    HandlerList<> onFinished;

    void PlayForward();
    void PlayReverse();
    // Jumps to the start (0 forward, 1 reversed) and applies it.
    void ResetToBeginning();
    // Plays in the given direction from where it is.
    void Play(bool forward);
    float Value() const { return clock.Value(); }
    // Sets the linear factor and applies it at once.
    void Sample(float factor);
    // Steps by an explicit time (tests, code that drives tweens itself).
    void Advance(float seconds);

    void Update() override;
    static void DescribeProperties(PropertyTable& t);

protected:
    // Applies the curved value 0..1.
    virtual void OnUpdate(float value) = 0;
};

class TweenPosition : public Tweener {
public:
    Vec3 from, to;
    static void DescribeProperties(PropertyTable& t);

protected:
    void OnUpdate(float v) override;
};

class TweenScale : public Tweener {
public:
    Vec3 from = Vec3::One(), to = Vec3::One();
    static void DescribeProperties(PropertyTable& t);

protected:
    void OnUpdate(float v) override;
};

class TweenRotation : public Tweener {
public:
    float from = 0.f, to = 0.f;  // degrees about z
    static void DescribeProperties(PropertyTable& t);

protected:
    void OnUpdate(float v) override;
};

// On a widget, its alpha; on a panel, the panel's (and so its subtree's).
class TweenAlpha : public Tweener {
public:
    float from = 1.f, to = 1.f;
    static void DescribeProperties(PropertyTable& t);

protected:
    void OnUpdate(float v) override;
};

class TweenColor : public Tweener {
public:
    Color from = Color::White(), to = Color::White();
    static void DescribeProperties(PropertyTable& t);

protected:
    void OnUpdate(float v) override;
};

// Frames of a sprite sheet on the object's TextureWidget: cells of a size laid out in
// columns and rows, played at a speed from a start cell, looping or not, mirrored on
// request, hidden at the end if asked.
class SpriteSheet : public Component {
public:
    int cellWidth = 64, cellHeight = 64;
    int columns = 1, rows = 1;
    int frameCount = 1;
    float framesPerSecond = 10.f;
    int startCell = 0;
    bool loop = true;
    bool mirror = false;
    bool hideAtEnd = false;

    int CurrentFrame() const { return frame_; }
    bool IsFinished() const { return finished_; }
    void Restart();
    void Advance(float seconds);

    void Start() override;
    void Update() override;
    static void DescribeProperties(PropertyTable& t);

private:
    void Apply();
    float elapsed_ = 0.f;
    int frame_ = 0;
    bool finished_ = false;
};

}  // namespace eng::ui

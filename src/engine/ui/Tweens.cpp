/*
 * Applies clock values to the components of a game object and steps sprite sheet frames. For
 * tweens, each update picks a time source, steps the clock and hands the curved value to the
 * subclass's OnUpdate, which writes it to the transform, widget or panel. Sprite sheets keep their
 * own elapsed time instead and turn it into a frame, then into a texture rectangle.
 */
#include "engine/ui/Tweens.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/PropertyTable.h"
#include "engine/Time.h"
#include "engine/ui/LayoutValues.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture.h"
#include "engine/ui/Widget.h"

namespace eng::ui {

void Tweener::PlayForward() {
    Play(true);
}
void Tweener::PlayReverse() {
    Play(false);
}

// Enabling matters because a finished run has disabled the component. A delay already used up is
// not waited for again; only a reset brings it back.
void Tweener::Play(bool forward) {
    clock.Play(forward);
    SetEnabled(true);
}

// Leaves the enabled state alone, so a tween that ended and disabled itself shows its start but
// does not run until played.
void Tweener::ResetToBeginning() {
    clock.Reset();
    OnUpdate(clock.Value());
}

void Tweener::Sample(float factor) {
    clock.SetFactor(factor);
    OnUpdate(clock.Value());
}

// The order matters: the end value is applied first, and the tween is disabled before the handlers
// run, so a handler that calls Play leaves it enabled.
void Tweener::Advance(float seconds) {
    bool finished = clock.Step(seconds);
    OnUpdate(clock.Value());
    if (finished) {
        SetEnabled(false);
        onFinished();
    }
}

void Tweener::Update() {
    Advance(ignoreTimeScale ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

void Tweener::DescribeProperties(PropertyTable& t) {
    // Reached through a function because the value lives in the clock, not in the tweener itself.
    t.Value<Tweener>("duration", [](Tweener& w) -> float& { return w.clock.duration; });
    t.Value<Tweener>("delay", [](Tweener& w) -> float& { return w.clock.delay; });
    t.Value("ignoreTimeScale", &Tweener::ignoreTimeScale);
    t.Value<Tweener>(
        "style", [](Tweener& w) -> TweenStyle& { return w.clock.style; },
        ByName<TweenStyle>({{"Once", TweenStyle::Once},
                            {"Loop", TweenStyle::Loop},
                            {"PingPong", TweenStyle::PingPong}}));
    t.Value<Tweener>(
        "curve", [](Tweener& w) -> TweenCurve& { return w.clock.curve; },
        ByName<TweenCurve>({{"Linear", TweenCurve::Linear},
                            {"EaseIn", TweenCurve::EaseIn},
                            {"EaseOut", TweenCurve::EaseOut},
                            {"EaseInOut", TweenCurve::EaseInOut}}));
}

namespace {
Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * t;
}
}  // namespace

void TweenPosition::OnUpdate(float v) {
    Owner().SetLocalPosition(Lerp(from, to, v));
}
void TweenPosition::DescribeProperties(PropertyTable& t) {
    Tweener::DescribeProperties(t);
    t.Value("from", &TweenPosition::from);
    t.Value("to", &TweenPosition::to);
}

void TweenScale::OnUpdate(float v) {
    Owner().SetLocalScale(Lerp(from, to, v));
}
void TweenScale::DescribeProperties(PropertyTable& t) {
    Tweener::DescribeProperties(t);
    t.Value("from", &TweenScale::from);
    t.Value("to", &TweenScale::to);
}

// Blends the plain numbers and does not look for the shorter way round: from 350 to 10 passes
// through 180 at the halfway value.
void TweenRotation::OnUpdate(float v) {
    Owner().SetLocalRotation(from + (to - from) * v);
}
void TweenRotation::DescribeProperties(PropertyTable& t) {
    Tweener::DescribeProperties(t);
    t.Value("from", &TweenRotation::from);
    t.Value("to", &TweenRotation::to);
}

void TweenAlpha::OnUpdate(float v) {
    float a = from + (to - from) * v;
    // A widget takes precedence: with both on the object, the panel's alpha is left untouched.
    if (Widget* w = GetComponent<Widget>())
        w->color.a = a;
    else if (Panel* p = GetComponent<Panel>())
        p->alpha = a;
}
void TweenAlpha::DescribeProperties(PropertyTable& t) {
    Tweener::DescribeProperties(t);
    t.Value("from", &TweenAlpha::from);
    t.Value("to", &TweenAlpha::to);
}

void TweenColor::OnUpdate(float v) {
    if (Widget* w = GetComponent<Widget>()) w->color = Color::Lerp(from, to, v);
}
void TweenColor::DescribeProperties(PropertyTable& t) {
    Tweener::DescribeProperties(t);
    t.Value("from", &TweenColor::from);
    t.Value("to", &TweenColor::to);
}

void SpriteSheet::Start() {
    Apply();
}

void SpriteSheet::Restart() {
    elapsed_ = 0.f;
    frame_ = 0;
    finished_ = false;
    // Undoes the hiding at the end of an earlier run.
    if (Widget* w = GetComponent<Widget>()) w->SetEnabled(true);
    Apply();
}

void SpriteSheet::Advance(float seconds) {
    // The frame count check also keeps the remainder below from dividing by zero.
    if (finished_ || frameCount <= 0) return;
    elapsed_ += seconds;
    // A hair under a whole frame is that frame: fixed steps do not sum exactly.
    int f = static_cast<int>(std::floor(elapsed_ * framesPerSecond + 1e-4f));
    if (f >= frameCount) {
        if (loop) {
            // With 4 frames at 10 per second, 0.5 s gives frame 5, which wraps to 1.
            f %= frameCount;
        } else {
            // A large step can pass the end, so the last frame is held.
            f = frameCount - 1;
            finished_ = true;
            if (hideAtEnd) {
                if (Widget* w = GetComponent<Widget>()) w->SetEnabled(false);
            }
        }
    }
    frame_ = f;
    Apply();
}

// Runs on scaled time only; there is no unscaled choice as tweens have.
void SpriteSheet::Update() {
    Advance(Time::DeltaTime());
}

void SpriteSheet::Apply() {
    auto* tw = GetComponent<TextureWidget>();
    // Nothing is drawn from the sheet without a texture, and an empty grid would make the
    // remainder below divide by zero.
    if (!tw || !tw->GetTexture() || columns <= 0 || rows <= 0) return;
    // Wraps over the whole grid: in 4 columns by 2 rows, start cell 6 and frame 3 give cell 1.
    int cell = (startCell + frame_) % (columns * rows);
    float tw_ = static_cast<float>(tw->GetTexture()->Width()),
          th = static_cast<float>(tw->GetTexture()->Height());
    // Cells count along a row first: cell 5 of 4 columns, 64 pixels square in a 256 by 128
    // texture, gives u 0.25 and v 0.5.
    float u = (cell % columns) * cellWidth / tw_, v = (cell / columns) * cellHeight / th;
    float w = cellWidth / tw_, h = cellHeight / th;
    // Mirroring swaps the rectangle's horizontal edges.
    tw->uvRect = mirror ? RectF{u + w, v, -w, h} : RectF{u, v, w, h};
}

void SpriteSheet::DescribeProperties(PropertyTable& t) {
    t.Value("cellWidth", &SpriteSheet::cellWidth);
    t.Value("cellHeight", &SpriteSheet::cellHeight);
    t.Value("columns", &SpriteSheet::columns);
    t.Value("rows", &SpriteSheet::rows);
    t.Value("frameCount", &SpriteSheet::frameCount);
    t.Value("framesPerSecond", &SpriteSheet::framesPerSecond);
    t.Value("startCell", &SpriteSheet::startCell);
    t.Value("loop", &SpriteSheet::loop);
    t.Value("mirror", &SpriteSheet::mirror);
    t.Value("hideAtEnd", &SpriteSheet::hideAtEnd);
}

}  // namespace eng::ui

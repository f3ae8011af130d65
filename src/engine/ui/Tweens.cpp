#include "engine/ui/Tweens.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Properties.h"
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

void Tweener::Play(bool forward) {
    clock.Play(forward);
    SetEnabled(true);
}

void Tweener::ResetToBeginning() {
    clock.Reset();
    OnUpdate(clock.Value());
}

void Tweener::Sample(float factor) {
    clock.SetFactor(factor);
    OnUpdate(clock.Value());
}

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

void Tweener::ReadLayout(const Properties& props) {
    props.Read("duration", clock.duration);
    props.Read("delay", clock.delay);
    props.Read("ignoreTimeScale", ignoreTimeScale);
    if (const auto* s = props.Raw("style")) {
        if (auto err = EnumFromLayout(*s, clock.style,
                                      {{"Once", TweenStyle::Once},
                                       {"Loop", TweenStyle::Loop},
                                       {"PingPong", TweenStyle::PingPong}})) {
            props.Fail("style", *err);
        }
    }
    if (const auto* c = props.Raw("curve")) {
        if (auto err = EnumFromLayout(*c, clock.curve,
                                      {{"Linear", TweenCurve::Linear},
                                       {"EaseIn", TweenCurve::EaseIn},
                                       {"EaseOut", TweenCurve::EaseOut},
                                       {"EaseInOut", TweenCurve::EaseInOut}})) {
            props.Fail("curve", *err);
        }
    }
}

namespace {
Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * t;
}
}  // namespace

void TweenPosition::OnUpdate(float v) {
    Owner().SetLocalPosition(Lerp(from, to, v));
}
void TweenPosition::ReadLayout(const Properties& props) {
    Tweener::ReadLayout(props);
    props.Read("from", from);
    props.Read("to", to);
}

void TweenScale::OnUpdate(float v) {
    Owner().SetLocalScale(Lerp(from, to, v));
}
void TweenScale::ReadLayout(const Properties& props) {
    Tweener::ReadLayout(props);
    props.Read("from", from);
    props.Read("to", to);
}

void TweenRotation::OnUpdate(float v) {
    Owner().SetLocalRotation(from + (to - from) * v);
}
void TweenRotation::ReadLayout(const Properties& props) {
    Tweener::ReadLayout(props);
    props.Read("from", from);
    props.Read("to", to);
}

void TweenAlpha::OnUpdate(float v) {
    float a = from + (to - from) * v;
    if (Widget* w = GetComponent<Widget>())
        w->color.a = a;
    else if (Panel* p = GetComponent<Panel>())
        p->alpha = a;
}
void TweenAlpha::ReadLayout(const Properties& props) {
    Tweener::ReadLayout(props);
    props.Read("from", from);
    props.Read("to", to);
}

void TweenColor::OnUpdate(float v) {
    if (Widget* w = GetComponent<Widget>()) w->color = Color::Lerp(from, to, v);
}
void TweenColor::ReadLayout(const Properties& props) {
    Tweener::ReadLayout(props);
    props.Read("from", from);
    props.Read("to", to);
}

void SpriteSheet::Start() {
    Apply();
}

void SpriteSheet::Restart() {
    elapsed_ = 0.f;
    frame_ = 0;
    finished_ = false;
    if (Widget* w = GetComponent<Widget>()) w->SetEnabled(true);
    Apply();
}

void SpriteSheet::Advance(float seconds) {
    if (finished_ || frameCount <= 0) return;
    elapsed_ += seconds;
    // A hair under a whole frame is that frame: fixed steps do not sum exactly.
    int f = static_cast<int>(std::floor(elapsed_ * framesPerSecond + 1e-4f));
    if (f >= frameCount) {
        if (loop) {
            f %= frameCount;
        } else {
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

void SpriteSheet::Update() {
    Advance(Time::DeltaTime());
}

void SpriteSheet::Apply() {
    auto* tw = GetComponent<TextureWidget>();
    if (!tw || !tw->GetTexture() || columns <= 0 || rows <= 0) return;
    int cell = (startCell + frame_) % (columns * rows);
    float tw_ = static_cast<float>(tw->GetTexture()->Width()),
          th = static_cast<float>(tw->GetTexture()->Height());
    float u = (cell % columns) * cellWidth / tw_, v = (cell / columns) * cellHeight / th;
    float w = cellWidth / tw_, h = cellHeight / th;
    // Mirroring swaps the rectangle's horizontal edges.
    tw->uvRect = mirror ? RectF{u + w, v, -w, h} : RectF{u, v, w, h};
}

void SpriteSheet::ReadLayout(const Properties& props) {
    props.Read("cellWidth", cellWidth);
    props.Read("cellHeight", cellHeight);
    props.Read("columns", columns);
    props.Read("rows", rows);
    props.Read("frameCount", frameCount);
    props.Read("framesPerSecond", framesPerSecond);
    props.Read("startCell", startCell);
    props.Read("loop", loop);
    props.Read("mirror", mirror);
    props.Read("hideAtEnd", hideAtEnd);
}

}  // namespace eng::ui

// The timing half of every tween: a factor that runs 0..1 over a duration after a delay,
// once, looping or ping-ponging, forward or reversed, shaped by a curve. Stepped with
// the elapsed seconds it is given, so tests pick exact frames.
#pragma once

namespace eng {

enum class TweenCurve { Linear, EaseIn, EaseOut, EaseInOut };
enum class TweenStyle { Once, Loop, PingPong };

// Curve shape applied to a linear 0..1 value.
float ApplyCurve(TweenCurve curve, float t);

class TweenClock {
public:
    float duration = 1.f;  // seconds; 0 jumps straight to the end
    float delay = 0.f;     // seconds before the first movement
    TweenStyle style = TweenStyle::Once;
    TweenCurve curve = TweenCurve::Linear;

    // Advances; returns true on the step the tween finishes (Once only).
    bool Step(float seconds);
    // Back to the start of the current direction (0 forward, 1 reversed), delay again.
    void Reset();
    // Plays from where it is in the forward (or reversed) direction.
    void Play(bool forward = true);
    // Turns round where it stands.
    void Reverse() {
        forward_ = !forward_;
        finished_ = false;
    }

    float Factor() const { return factor_; }  // linear 0..1
    float Value() const { return ApplyCurve(curve, factor_); }
    bool IsFinished() const { return finished_; }
    bool IsForward() const { return forward_; }
    void SetFactor(float f);

private:
    float factor_ = 0.f;
    float delayLeft_ = -1.f;  // < 0: not yet armed
    bool forward_ = true;
    bool finished_ = false;
};

}  // namespace eng

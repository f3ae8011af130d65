// The fever's views: the gauge beside the board (a bar, the full display, the tutorial's
// guide), its info view, the animation view (start and end animations, the banner while the
// fever runs, the text animation) and the damage counter of the end animation. Animated
// objects play their clip when shown (a ClipPlayer set to play when enabled), so the views
// only show and hide them.
#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace eng {
class GameObject;
class PropertyTable;
}  // namespace eng
namespace eng::ui {
class Label;
class ProgressBar;
}  // namespace eng::ui

namespace Qel::Puzzle {

class PuzzleFeverGauge : public eng::Component {
public:
    static constexpr float GAUGE_RATE_MAX = 1.0f;
    static void DescribeProperties(eng::PropertyTable& t);

    void Initialize(int maxValue, std::function<void()> gaugeMaxCallback);
    void SetGaugeMaxValue(int maxValue) { _gaugeMaxValue = maxValue; }
    int GetGaugeMaxValue() const { return _gaugeMaxValue; }
    void SetGaugeValue(int value) { _gaugeValue = value; }
    void AddGaugeValue(int value) { _gaugeValue += value; }
    int GetGaugeValue() const { return _gaugeValue; }
    float GetGaugeRate() const { return _gaugeRate; }
    bool IsGaugeMax() const { return _isGaugeMax; }
    // The bar at value over maximum; a full gauge reports itself once until it empties.
    void UpdateGauge();
    void UpdateGauge(float rate);
    void SetDisplayGaugeGuide(bool isDisplay);
    eng::GameObject* GuideObject() const { return _tutorialGaugeGuideObject.Get(); }

private:
    eng::Ref<eng::ui::ProgressBar> _gaugeSlider;
    eng::Ref<eng::GameObject> _gaugeMaxInfoGroupObject;
    std::string _tutorialGaugeGuideTemplate;
    eng::Ref<eng::GameObject> _tutorialGaugeGuideObject;
    int _gaugeMaxValue = 0;
    int _gaugeValue = 0;
    float _gaugeRate = 0.f;
    bool _isGaugeMax = false;
    std::function<void()> _gaugeMaxCallback;
};

class PuzzleFeverInfoView : public eng::Component {
public:
    static void DescribeProperties(eng::PropertyTable& t);
    PuzzleFeverGauge* Gauge() const { return _feverGauge.Get(); }

private:
    eng::Ref<PuzzleFeverGauge> _feverGauge;
};

class PuzzleFeverDamageValue : public eng::Component {
public:
    static void DescribeProperties(eng::PropertyTable& t);

    // Counts up from 0 to target over the count-up frames; a target of 0 hides the counter.
    void StartCountUp(int target);
    // Retargets a running count-up from where it stands.
    void ChangeValue(int target);
    void Update() override;
    int ShownValue() const { return _value; }
    bool IsCountUp() const { return _isCountUp; }
    bool IsShown() const;

private:
    void Show(int value);

    eng::Ref<eng::ui::Label> _feverDamageValueLabel;
    int _countUpFrame = 20;
    int _frameCount = 0;
    int _value = 0;
    int _valueMax = 0;
    int _addValue = 0;
    bool _isCountUp = false;
};

class PuzzleFeverAnimationView : public eng::Component {
public:
    static void DescribeProperties(eng::PropertyTable& t);

    void ShowStart();
    void ShowEnd(int totalDamage);
    void HideEnd();
    bool IsStartAnimationPlaying() const { return IsPlaying(_feverStartAnimation.Get()); }
    bool IsEndAnimationPlaying() const { return IsPlaying(_feverEndAnimation.Get()); }
    bool IsBannerShown() const;
    PuzzleFeverDamageValue* DamageValue() const { return _damageValue.Get(); }

private:
    static bool IsPlaying(const eng::GameObject* animation);
    // Shown afresh, so an animation that plays when shown starts again.
    static void Show(eng::GameObject* animation);
    static void Hide(eng::GameObject* animation);

    eng::Ref<eng::GameObject> _feverStartAnimation, _feverEndAnimation, _feverAnimation,
        _feverTextAnimation;
    eng::Ref<PuzzleFeverDamageValue> _damageValue;
};

}  // namespace Qel::Puzzle

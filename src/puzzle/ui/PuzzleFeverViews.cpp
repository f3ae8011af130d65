/*
 * Shows the fever: a gauge bar, the animations of its phases, and a damage number that counts up.
 * The gauge is also the trigger, calling its callback once when it becomes full and not again
 * until its rate has been 0. The animation view switches whole objects on and off and hands the
 * damage total to the counter, which steps itself in its own Update.
 */
#include "puzzle/ui/PuzzleFeverViews.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/PropertyTable.h"
#include "engine/ui/ClipPlayer.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"

namespace Qel::Puzzle {

// --- Gauge ---

void PuzzleFeverGauge::DescribeProperties(eng::PropertyTable& t) {
    t.Ref("_gaugeSlider", &PuzzleFeverGauge::_gaugeSlider);
    t.Ref("_gaugeMaxInfoGroupObject", &PuzzleFeverGauge::_gaugeMaxInfoGroupObject);
    t.Value("_tutorialGaugeGuideTemplate", &PuzzleFeverGauge::_tutorialGaugeGuideTemplate);
}

void PuzzleFeverGauge::Initialize(int maxValue, std::function<void()> gaugeMaxCallback) {
    _gaugeMaxValue = maxValue;
    _gaugeValue = 0;
    _gaugeRate = 0.f;
    _isGaugeMax = false;
    _gaugeMaxCallback = std::move(gaugeMaxCallback);
    if (_gaugeSlider) _gaugeSlider->SetValue(0.f);
    if (_gaugeMaxInfoGroupObject) _gaugeMaxInfoGroupObject->SetActive(false);
}

void PuzzleFeverGauge::UpdateGauge() {
    // A maximum of 0 would divide by zero: such a gauge counts as holding one point.
    const int maxValue = std::max(_gaugeMaxValue, 1);
    // Both sides are cast because integer division would turn 25 of 50 points into 0 instead of
    // 0.5.
    UpdateGauge(static_cast<float>(_gaugeValue) / static_cast<float>(maxValue));
}

// Takes the share of points, or the share of time left while a fever runs. A rate between 0 and
// full moves only the bar: the points, the full mark and its info object stay as they are, so a
// falling bar does not trigger a second start.
void PuzzleFeverGauge::UpdateGauge(float rate) {
    _gaugeRate = rate;
    if (rate >= GAUGE_RATE_MAX) {
        _gaugeRate = GAUGE_RATE_MAX;
        _gaugeValue = _gaugeMaxValue;
        if (_gaugeMaxInfoGroupObject) _gaugeMaxInfoGroupObject->SetActive(true);
        if (!_isGaugeMax) {
            // Marked before the call, so a callback that updates the gauge again does not run
            // itself a second time.
            _isGaugeMax = true;
            if (_gaugeMaxCallback) _gaugeMaxCallback();
        }
    } else if (rate == 0.f) {
        _isGaugeMax = false;
        if (_gaugeMaxInfoGroupObject) _gaugeMaxInfoGroupObject->SetActive(false);
    }
    // The field is used, not the argument: it is capped at GAUGE_RATE_MAX and holds any rate the
    // callback has set meanwhile.
    if (_gaugeSlider) _gaugeSlider->SetValue(_gaugeRate);
}

void PuzzleFeverGauge::SetDisplayGaugeGuide(bool isDisplay) {
    // The guide is created the first time it is to be shown and then reused; hiding it before that
    // creates nothing.
    if (!_tutorialGaugeGuideObject && isDisplay && !_tutorialGaugeGuideTemplate.empty()) {
        if (eng::GameObject* guide = eng::Instantiate(_tutorialGaugeGuideTemplate, gameObject())) {
            guide->SetLocalPosition({0, 0, 0});
            guide->SetLocalScale({1, 1, 1});
            _tutorialGaugeGuideObject = guide;
        }
    }
    if (_tutorialGaugeGuideObject) _tutorialGaugeGuideObject->SetActive(isDisplay);
}

void PuzzleFeverInfoView::DescribeProperties(eng::PropertyTable& t) {
    t.Ref("_feverGauge", &PuzzleFeverInfoView::_feverGauge);
}

// --- Damage counter ---

void PuzzleFeverDamageValue::DescribeProperties(eng::PropertyTable& t) {
    t.Ref("_feverDamageValueLabel", &PuzzleFeverDamageValue::_feverDamageValueLabel);
    t.Value("_countUpFrame", &PuzzleFeverDamageValue::_countUpFrame);
}

void PuzzleFeverDamageValue::Show(int value) {
    if (_feverDamageValueLabel) _feverDamageValueLabel->SetText(std::to_string(value));
}

bool PuzzleFeverDamageValue::IsShown() const {
    return _feverDamageValueLabel && _feverDamageValueLabel->gameObject()->ActiveSelf();
}

void PuzzleFeverDamageValue::StartCountUp(int target) {
    _frameCount = 0;
    _value = 0;
    // Must be set before ChangeValue, which would otherwise show the target at once instead of
    // counting. A target of 0 clears it again.
    _isCountUp = true;
    ChangeValue(target);
    // A total of 0 stays hidden: there is nothing to count.
    if (target != 0 && _feverDamageValueLabel)
        _feverDamageValueLabel->gameObject()->SetActive(true);
}

void PuzzleFeverDamageValue::ChangeValue(int target) {
    _valueMax = target;
    if (target == 0) {
        _isCountUp = false;
        _value = 0;
        if (_feverDamageValueLabel) _feverDamageValueLabel->gameObject()->SetActive(false);
        Show(0);
        return;
    }
    if (!_isCountUp) {
        _value = target;
        Show(target);
        return;
    }
    const int framesLeft = _countUpFrame - _frameCount;
    if (framesLeft <= 0) {
        _value = target;
        Show(target);
        return;
    }
    // The step spreads what remains over the frames left, so a target may change midway. With 30
    // frames, a target of 1000 gives steps of 33; if it becomes 2000 after 10 frames, at 330, the
    // step becomes 1670 / 20 = 83.
    _addValue = (target - _value) / framesLeft;
}

void PuzzleFeverDamageValue::Update() {
    if (!_isCountUp || _valueMax == 0) return;
    if (_frameCount < _countUpFrame) {
        _value = std::min(_value + _addValue, _valueMax);
        Show(_value);
        ++_frameCount;
    } else {
        // The steps are truncated, so 30 steps of 33 stop at 990; the update after the last step
        // sets the exact total and ends the count.
        _value = _valueMax;
        Show(_valueMax);
        _isCountUp = false;
    }
}

// --- Animation view ---

void PuzzleFeverAnimationView::DescribeProperties(eng::PropertyTable& t) {
    t.Ref("_feverStartAnimation", &PuzzleFeverAnimationView::_feverStartAnimation);
    t.Ref("_feverEndAnimation", &PuzzleFeverAnimationView::_feverEndAnimation);
    t.Ref("_feverAnimation", &PuzzleFeverAnimationView::_feverAnimation);
    t.Ref("_feverTextAnimation", &PuzzleFeverAnimationView::_feverTextAnimation);
    t.Ref("_damageValue", &PuzzleFeverAnimationView::_damageValue);
}

bool PuzzleFeverAnimationView::IsPlaying(const eng::GameObject* animation) {
    // A missing or hidden object counts as not playing, so the fever does not wait for an
    // animation that cannot be seen.
    if (!animation || !animation->ActiveInHierarchy()) return false;
    const auto* player = animation->GetComponent<eng::ui::ClipPlayer>();
    return player && player->IsPlaying();
}

void PuzzleFeverAnimationView::Show(eng::GameObject* animation) {
    if (!animation) return;
    // An object that is still active is switched off first, so that it goes through a new
    // activation.
    if (animation->ActiveSelf()) animation->SetActive(false);
    animation->SetActive(true);
}

void PuzzleFeverAnimationView::Hide(eng::GameObject* animation) {
    if (animation) animation->SetActive(false);
}

bool PuzzleFeverAnimationView::IsBannerShown() const {
    return _feverAnimation && _feverAnimation->ActiveInHierarchy();
}

void PuzzleFeverAnimationView::ShowStart() {
    Show(_feverStartAnimation.Get());
    Show(_feverAnimation.Get());
    Hide(_feverEndAnimation.Get());
    // A target of 0 hides the number left from the fever before, which HideEnd does not touch.
    if (_damageValue) _damageValue->ChangeValue(0);
    Show(_feverTextAnimation.Get());
}

void PuzzleFeverAnimationView::ShowEnd(int totalDamage) {
    Hide(_feverStartAnimation.Get());
    Hide(_feverAnimation.Get());
    Show(_feverEndAnimation.Get());
    if (_damageValue) _damageValue->StartCountUp(totalDamage);
    Hide(_feverTextAnimation.Get());
}

void PuzzleFeverAnimationView::HideEnd() {
    Hide(_feverEndAnimation.Get());
}

}  // namespace Qel::Puzzle

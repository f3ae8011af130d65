/*
 * Turns combos into gauge points and steps a fever from its start to its end. The gauge calls
 * StartFever when it fills; the next Update marks the fever as running and, once the start
 * animation is over, lifts the game pause. When the clock reaches FEVER_TIME, BeginEnd pauses
 * again and shows the end animation, after which EndFever clears the flags and raises the next
 * gauge maximum. The one gauge shows the points before a fever and the time left during it.
 */
#include "puzzle/ui/PuzzleFeverController.h"

#include <algorithm>
#include <cmath>

#include "domain/DecoEntity.h"
#include "domain/DecoSkill.h"
#include "domain/GlobalData.h"
#include "engine/PropertyTable.h"
#include "engine/Time.h"
#include "puzzle/ui/PuzzleFeverViews.h"

namespace Qel::Puzzle {

void PuzzleFeverController::DescribeProperties(eng::PropertyTable& t) {
    t.Value("_feverGaugeAddRate", &PuzzleFeverController::_feverGaugeAddRate);
    t.Ref("_feverAnimationView", &PuzzleFeverController::_feverAnimationView);
    t.Ref("_feverInfoView", &PuzzleFeverController::_feverInfoView);
}

PuzzleFeverGauge* PuzzleFeverController::Gauge() const {
    return _feverInfoView ? _feverInfoView->Gauge() : nullptr;
}

int PuzzleFeverController::GaugeMaxFor(int feverCount) const {
    const auto max = static_cast<int>(
        std::floor(_feverGaugeAddRate * static_cast<float>(feverCount + 1) * FEVER_GAUGE_MAX_BASE));
    return std::max(max, 1);
}

void PuzzleFeverController::Initialize(std::function<void()> startFeverCallback,
                                       std::function<void()> endBeginFeverCallback,
                                       std::function<void()> endFeverCallback,
                                       std::function<void(bool)> gamePauseAction) {
    _startFeverCallback = std::move(startFeverCallback);
    _endBeginFeverCallback = std::move(endBeginFeverCallback);
    _endFeverCallback = std::move(endFeverCallback);
    _gamePauseAction = std::move(gamePauseAction);
    _isFeverTimeStop = false;
    _isFeverLock = false;
    _feverTime = 0.f;
    _feverCount = 0;
    _isFeverStart = _isFeverEnd = _isFever = _isFeverStartAnimationEnd = false;
    // The gauge keeps this callback and runs it from inside its own UpdateGauge, so a fever can
    // start within AddGaugeValue or SetGaugeMax.
    if (PuzzleFeverGauge* gauge = Gauge())
        gauge->Initialize(FEVER_GAUGE_MAX_BASE, [this] { StartFever(); });
}

int PuzzleFeverController::GetAddGaugeValue(int comboCount) {
    if (comboCount <= 0) return 0;
    if (comboCount <= 3) return 1;
    if (comboCount <= 6) return 3;
    if (comboCount <= 9) return 5;
    return 10;
}

void PuzzleFeverController::AddGaugeValue(int comboCount) {
    if (comboCount <= 0 || IsFever()) return;
    const auto base = static_cast<float>(GetAddGaugeValue(comboCount));
    float plus = 0.f;
    if (const auto* decos = Domain::Core::GlobalData::Instance().DecoEntity())
        plus = decos->GetSettingDecoSkillValue(
            static_cast<int>(Domain::Deco::DecoSkillType::FeverGagePlus), base);
    // The sum is floored, not each part: a combo of 8 has a base of 5, and a bonus of 1.5 makes
    // 6.5, so 6 points are added.
    const auto gain = static_cast<int>(std::floor(base + plus));
    if (_isFeverLock) return;
    if (PuzzleFeverGauge* gauge = Gauge()) {
        gauge->AddGaugeValue(gain);
        gauge->UpdateGauge();
    }
}

void PuzzleFeverController::SetGaugeMax() {
    PuzzleFeverGauge* gauge = Gauge();
    if (!gauge) return;
    gauge->SetGaugeValue(GaugeMaxFor(_feverCount));
    gauge->UpdateGauge();
}

// Before the end phase the total is only stored, for BeginEnd to pass on; during it, the counter
// on screen is given the new target as well.
void PuzzleFeverController::SetTotalDamage(int damage) {
    _totalDamage = damage;
    if (_isFeverEnd && _feverAnimationView)
        if (PuzzleFeverDamageValue* value = _feverAnimationView->DamageValue())
            value->ChangeValue(damage);
}

void PuzzleFeverController::SetDisplayGaugeGuide(bool isDisplay) {
    if (PuzzleFeverGauge* gauge = Gauge()) gauge->SetDisplayGaugeGuide(isDisplay);
}

bool PuzzleFeverController::IsStartAnimationPlaying() const {
    return _feverAnimationView && _feverAnimationView->IsStartAnimationPlaying();
}

bool PuzzleFeverController::IsEndAnimationPlaying() const {
    return _feverAnimationView && _feverAnimationView->IsEndAnimationPlaying();
}

void PuzzleFeverController::StartFever() {
    _feverTime = 0.f;
    _isFeverStart = true;
    _isFeverEnd = _isFever = _isFeverStartAnimationEnd = false;
    _totalDamage = 0;
    if (_feverAnimationView) _feverAnimationView->ShowStart();
    if (_startFeverCallback) _startFeverCallback();
}

void PuzzleFeverController::BeginEnd() {
    // A value of 0 makes UpdateGauge clear the gauge's full mark; without that the gauge would not
    // call StartFever again.
    if (PuzzleFeverGauge* gauge = Gauge()) {
        gauge->SetGaugeValue(0);
        gauge->UpdateGauge();
    }
    // The callback runs before _totalDamage is read below, so a total it sets is the one ShowEnd
    // counts up to. IsFever still answers true inside it.
    if (_endBeginFeverCallback) _endBeginFeverCallback();
    if (_gamePauseAction) _gamePauseAction(true);
    _isFeverEnd = true;
    if (_feverAnimationView) _feverAnimationView->ShowEnd(_totalDamage);
}

void PuzzleFeverController::EndFever() {
    // The flags are cleared before the end callback, which therefore sees no fever.
    _isFeverStart = _isFeverEnd = _isFever = _isFeverStartAnimationEnd = false;
    ++_feverCount;
    if (PuzzleFeverGauge* gauge = Gauge()) gauge->SetGaugeMaxValue(GaugeMaxFor(_feverCount));
    if (_feverAnimationView) _feverAnimationView->HideEnd();
    if (_endFeverCallback) _endFeverCallback();
}

void PuzzleFeverController::EndFeverNow() {
    if (!_isFeverStart) return;
    // A fever cut short still passes through BeginEnd, so both end callbacks run in order; one
    // already in its end animation skips to EndFever.
    if (!_isFeverEnd) BeginEnd();
    EndFever();
}

void PuzzleFeverController::Update() {
    if (_isFever && !_isFeverTimeStop && !_isFeverLock) {
        if (!IsStartAnimationPlaying()) _feverTime += eng::Time::DeltaTime();
        if (_feverTime < FEVER_TIME) {
            // The bar falls with the time left: after 6 of 15 seconds the rate is 0.6.
            if (PuzzleFeverGauge* gauge = Gauge())
                gauge->UpdateGauge((FEVER_TIME - _feverTime) / FEVER_TIME);
        } else if (!_isFeverEnd && !IsEndAnimationPlaying()) {
            // Once only: the end animation that finishes in this frame must not begin anew.
            BeginEnd();
        }
    } else if (_isFeverStart) {
        // Reached on the first Update after StartFever, and also while the clock is stopped or
        // locked. Setting the flag again changes nothing then, and the animation checks below go
        // on.
        _isFever = true;
    } else if (!_isFever) {
        return;
    }
    // A missing view counts as not playing, so the pause is lifted without a start animation to
    // wait for.
    if (!_isFeverStartAnimationEnd && !IsStartAnimationPlaying()) {
        _isFeverStartAnimationEnd = true;
        if (_gamePauseAction) _gamePauseAction(false);
        return;
    }
    if (_isFeverEnd && !IsEndAnimationPlaying()) EndFever();
}

}  // namespace Qel::Puzzle

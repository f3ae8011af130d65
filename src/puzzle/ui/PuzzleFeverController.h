// The fever's state and clock: combos fill the gauge, a full gauge starts a fever of
// fifteen seconds (its start animation's time not counted), then an end animation counts up
// the damage the gathered monsters are about to deal. It steps itself once a frame, apart
// from the battle task, and holds the battle through the game-pause callback while its
// animations play. Each later fever of the same hero needs a fuller gauge.
#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace eng {
class PropertyTable;
}

namespace Qel::Puzzle {

class PuzzleFeverAnimationView;
class PuzzleFeverInfoView;
class PuzzleFeverGauge;

class PuzzleFeverController : public eng::Component {
public:
    static constexpr float FEVER_TIME = 15.0f;
    static constexpr int FEVER_GAUGE_MAX_BASE = 50;
    static void DescribeProperties(eng::PropertyTable& t);

    void Initialize(std::function<void()> startFeverCallback,
                    std::function<void()> endBeginFeverCallback,
                    std::function<void()> endFeverCallback,
                    std::function<void(bool)> gamePauseAction);
    bool IsFever() const { return _isFeverStart && !_isFeverEnd; }
    void AddGaugeValue(int comboCount);
    static int GetAddGaugeValue(int comboCount);
    void SetGaugeMax();
    void SetFeverTimeStop(bool isStop) { _isFeverTimeStop = isStop; }
    bool IsFeverTimeStop() const { return _isFeverTimeStop; }
    void SetFeverLock(bool isLock) { _isFeverLock = isLock; }
    void SetTotalDamage(int damage);
    void ResetFeverCount() { _feverCount = 0; }
    void SetDisplayGaugeGuide(bool isDisplay);
    // Ends a running fever at once, as if its time and end animation were over.
    void EndFeverNow();

    void Update() override;

    float FeverTime() const { return _feverTime; }
    int FeverCount() const { return _feverCount; }
    int TotalDamage() const { return _totalDamage; }
    bool IsFeverRunning() const { return _isFeverStartAnimationEnd && IsFever(); }
    PuzzleFeverGauge* Gauge() const;
    PuzzleFeverAnimationView* AnimationView() const { return _feverAnimationView.Get(); }
    void SetFeverGaugeAddRate(float rate) { _feverGaugeAddRate = rate; }

private:
    // The gauge's maximum for the fever after the ones already counted; never below 1.
    int GaugeMaxFor(int feverCount) const;
    void StartFever();
    void BeginEnd();
    void EndFever();
    bool IsStartAnimationPlaying() const;
    bool IsEndAnimationPlaying() const;

    float _feverGaugeAddRate = 1.f;
    eng::Ref<PuzzleFeverAnimationView> _feverAnimationView;
    eng::Ref<PuzzleFeverInfoView> _feverInfoView;
    bool _isFeverStart = false;
    bool _isFeverEnd = false;
    bool _isFever = false;
    bool _isFeverTimeStop = false;
    bool _isFeverLock = false;
    bool _isFeverStartAnimationEnd = false;
    float _feverTime = 0.f;
    std::function<void()> _startFeverCallback, _endBeginFeverCallback, _endFeverCallback;
    std::function<void(bool)> _gamePauseAction;
    int _totalDamage = 0;
    int _feverCount = 0;
};

}  // namespace Qel::Puzzle

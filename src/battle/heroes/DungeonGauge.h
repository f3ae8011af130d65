// The current hero's hit-point gauge: the bar jumps to the new value at a hit while the
// "HP:" number counts down to it over the hit's frames, and the bar's colour follows how
// much is left. A maximum of 0 reads as a full bar rather than a division by zero.
#pragma once

#include <string>

#include "engine/Ref.h"
#include "ui/anim/AnimationProc.h"

namespace eng::ui {
class Label;
class ProgressBar;
class Sprite;
}  // namespace eng::ui

namespace Qel::Puzzle {
class PuzzleHeroGuagePanel;
class PuzzleSerializeFieldManager;
}  // namespace Qel::Puzzle

namespace Qel::Battle {

class DungeonGauge {
public:
    static constexpr int GaugeHeight = 30;

    DungeonGauge(int max, Puzzle::PuzzleSerializeFieldManager* serializeFieldManager);
    // On a panel of its own; null: the numbers alone.
    DungeonGauge(int max, Puzzle::PuzzleHeroGuagePanel* panel);
    virtual ~DungeonGauge() = default;

    // A hit of num: the target drops (never below 0), the number counts to it over frame frames.
    void Begin(int num, int frame);
    virtual void Process(float elapsedTime);
    virtual void Draw();
    void Reset(int max);
    void Reset(int val, int max);
    void GaugeSet() { Draw(); }
    void SetDisp(bool bVal);
    bool IsDisp() const { return _isDisp; }
    void SetHeroName(const std::string& name);
    bool IsValueZero() const { return _value == 0 || _preValue == 0; }

    int Value() const { return _value; }
    int PreValue() const { return _preValue; }
    int Max() const { return _max; }
    // What the bar shows, 0 to 1: the value to reach over the maximum.
    float Rate() const;

private:
    // The value the number and the bar show now: the count's while it runs.
    int Shown() const;

    int _preValue = 0;
    int _value = 0;
    int _max = 0;
    bool _isDisp = true;
    eng::Ref<eng::ui::ProgressBar> _gaugeSlider;
    eng::Ref<eng::ui::Sprite> _guageColor;
    eng::Ref<eng::ui::Label> _heroName, _hpLabel;
    IntAnimation valueAnim{2, false, 0};
    eng::Ref<Puzzle::PuzzleHeroGuagePanel> _heroGaugePanel;
};

}  // namespace Qel::Battle

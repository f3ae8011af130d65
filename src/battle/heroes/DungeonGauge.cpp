/*
 * Keeps two numbers for a hero's hit points, the one counted from and the one to reach, and takes
 * a difference between them as the sign that a count is running. Begin sets them apart and loads
 * the animation between them; Process steps it each frame and makes them equal again at its end.
 * Draw puts the result on the panel's widgets, testing each reference first because the panel may
 * be absent.
 */
#include "battle/heroes/DungeonGauge.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "puzzle/scene/PuzzleSerializeFieldManager.h"
#include "puzzle/ui/PuzzleHeroGuagePanel.h"

namespace Qel::Battle {

DungeonGauge::DungeonGauge(int max, Puzzle::PuzzleSerializeFieldManager* serializeFieldManager)
    : DungeonGauge(max, serializeFieldManager ? serializeFieldManager->GetPuzzleHeroGuagePanel()
                                              : nullptr) {}

DungeonGauge::DungeonGauge(int max, Puzzle::PuzzleHeroGuagePanel* panel) : _heroGaugePanel(panel) {
    // A null panel leaves these references empty; later uses test them, so the gauge goes on
    // counting without widgets.
    if (panel) {
        _gaugeSlider = panel->mySlider;
        _guageColor = panel->foreground;
        _heroName = panel->nameLabel;
        _hpLabel = panel->hpLabel;
    }
    if (eng::ui::ProgressBar* bar = _gaugeSlider.Get()) bar->SetValue(1.f);
    if (eng::ui::Sprite* fore = _guageColor.Get(); fore && panel)
        fore->color = panel->gaugeColorRate100;
    if (eng::ui::Label* label = _heroName.Get()) label->SetText("");
    if (eng::ui::Label* label = _hpLabel.Get()) label->SetText("");
    _preValue = _value = _max = max;
    _isDisp = true;
    valueAnim.SetFrame(0, max, 0);
    valueAnim.SetFrame(1, max, 0);
    // A virtual call inside a constructor stays in this class, so a subclass's Draw does not run
    // here.
    Draw();
}

void DungeonGauge::Begin(int num, int frame) {
    // A hit while the last one is still counting goes on from what is shown now: from the
    // value before it, the number would jump back up and fall behind through a combo.
    _preValue = Shown();
    // A hit of 30 on 100 counts from 100 to 70; a hit of 20 while 85 is shown then counts from 85
    // to 50.
    _value = std::max(_value - num, 0);
    valueAnim.SetFrame(0, _preValue, frame);
    valueAnim.SetFrame(1, _value, 0);
    valueAnim.Resume();
    valueAnim.SetForward();
}

void DungeonGauge::Process(float /*elapsedTime*/) {
    if (_preValue == _value) return;
    valueAnim.Process();
    if (valueAnim.IsEndAnimation()) _preValue = _value;
    Draw();
}

int DungeonGauge::Shown() const {
    return _preValue == _value ? _value : valueAnim.GetNowValue();
}

float DungeonGauge::Rate() const {
    // A hero without hit points to lose shows full rather than dividing by zero.
    if (_max <= 0) return 1.f;
    return std::clamp(static_cast<float>(_value) / static_cast<float>(_max), 0.f, 1.f);
}

void DungeonGauge::Draw() {
    if (eng::ui::Label* label = _hpLabel.Get())
        label->SetText(std::string("HP:") + std::to_string(Shown()));
    const float rate = Rate();
    if (eng::ui::ProgressBar* bar = _gaugeSlider.Get()) bar->SetValue(rate);
    const Puzzle::PuzzleHeroGuagePanel* panel = _heroGaugePanel.Get();
    eng::ui::Sprite* fore = _guageColor.Get();
    if (!panel || !fore) return;
    // The bounds are exclusive: with a maximum of 100, a value of 81 takes gaugeColorRate100, 80
    // takes gaugeColorRate80 and 20 takes gaugeColorRate20.
    if (rate > 0.8f) {
        fore->color = panel->gaugeColorRate100;
    } else if (rate > 0.5f) {
        fore->color = panel->gaugeColorRate80;
    } else if (rate > 0.2f) {
        fore->color = panel->gaugeColorRate50;
    } else {
        fore->color = panel->gaugeColorRate20;
    }
}

void DungeonGauge::Reset(int max) {
    Reset(max, max);
}

void DungeonGauge::Reset(int val, int max) {
    // Making both equal ends a count in progress: Process returns early and Shown reads _value
    // instead of the animation.
    _preValue = _value = val;
    _max = max;
    Draw();
}

void DungeonGauge::SetDisp(bool bVal) {
    _isDisp = bVal;
    if (eng::ui::Sprite* fore = _guageColor.Get()) fore->SetEnabled(bVal);
    if (eng::ui::Label* label = _heroName.Get()) label->SetEnabled(bVal);
    if (eng::ui::Label* label = _hpLabel.Get()) label->SetEnabled(bVal);
    if (bVal)
        if (eng::ui::ProgressBar* bar = _gaugeSlider.Get()) bar->Owner().SetActive(true);
}

void DungeonGauge::SetHeroName(const std::string& name) {
    if (eng::ui::Label* label = _heroName.Get()) label->SetText(name);
}

}  // namespace Qel::Battle

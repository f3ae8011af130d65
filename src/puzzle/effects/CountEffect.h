// The hero's attack counter over the hero field: a number with the hero's portrait, which
// pops from nothing to one and a half times its size and settles when started. Shown for
// good when "usual", else only while its pop runs. Never holds a number below 0.
#pragma once

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/Color.h"
#include "ui/anim/AnimationProc.h"

namespace eng::ui {
class Label;
class TextureWidget;
}  // namespace eng::ui

namespace Qel::Puzzle {

class CountEffect {
public:
    CountEffect(eng::ui::TextureWidget* attackHero, eng::ui::Label* attackCount);
    virtual ~CountEffect() = default;

    virtual int GetNum() const { return _num; }
    // Also puts the label back to its own scale, even for the number it already shows.
    virtual void SetNum(int value);
    virtual void Update(float elapsedTime);
    virtual void Draw();
    // Loads the hero's portrait into the portrait widget, once per hero.
    void SetHeroId(int heroId);
    void SetColor(eng::Color col);
    // Shows num, popping over frame frames: half of them to grow, a quarter to settle.
    void Start(int num, int frame);
    // Drawn at scale 0 until the next Start.
    void Stop();
    bool GetIsUsual() const { return _isUsual; }
    void SetIsUsual(bool value);

    bool IsDraw() const { return _isDraw; }
    int HeroId() const { return _heroId; }
    eng::ui::Label* CountLabel() const { return _attackCountlabel.Get(); }
    float SizeValue() const { return _sizeAnim.GetNowValue(); }

private:
    void Restart(float v0, int f0, float v1, int f1);
    void Draw(float scale);

    AnimationProc _sizeAnim{3, true, false, 0};
    eng::Ref<eng::ui::Label> _attackCountlabel;
    eng::Ref<eng::ui::TextureWidget> _attackHero;
    bool _isUsual = false;
    bool _isDraw = false;
    int _num = 0;
    eng::Vec3 _animScale = eng::Vec3::One();
    eng::Vec3 _baseCountScale = eng::Vec3::One();
    int _heroId = -1;
};

}  // namespace Qel::Puzzle

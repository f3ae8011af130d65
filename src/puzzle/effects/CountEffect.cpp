/*
 * Keeps a number on a label and animates the label's scale through three keys. Start sets the
 * number and begins a pop, Update steps it, and the public Draw applies the scale while _isDraw
 * holds. _isUsual decides whether drawing goes on once the animation ends.
 */
#include "puzzle/effects/CountEffect.h"

#include <algorithm>
#include <string>

#include "domain/images/HeroLoadTexture.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace Qel::Puzzle {

CountEffect::CountEffect(eng::ui::TextureWidget* attackHero, eng::ui::Label* attackCount)
    : _attackCountlabel(attackCount), _attackHero(attackHero) {
    // Full size until the first pop, so a counter made usual at once shows its number.
    for (int i = 0; i < 3; ++i) _sizeAnim.SetFrame(i, 1.f, 0);
    _sizeAnim.Suspend();
    if (eng::ui::Label* label = _attackCountlabel.Get())
        _baseCountScale = label->Owner().LocalScale();
}

void CountEffect::SetNum(int value) {
    eng::ui::Label* label = _attackCountlabel.Get();
    if (label) label->Owner().SetLocalScale(_baseCountScale);
    if (value == _num) return;
    _num = std::max(value, 0);
    if (label) label->SetText(std::to_string(_num));
}

void CountEffect::SetHeroId(int heroId) {
    if (heroId == _heroId) return;
    _heroId = heroId;
    // The id is stored even without a portrait widget, and an id already held is not loaded again.
    if (_attackHero)
        Domain::Hero::HeroLoadTexture::Instance().LoadTextureAsync(heroId, _attackHero.Get(), false,
                                                                   nullptr);
}

void CountEffect::SetColor(eng::Color col) {
    if (eng::ui::Label* label = _attackCountlabel.Get()) label->color = col;
}

void CountEffect::Restart(float v0, int f0, float v1, int f1) {
    _sizeAnim.SetFrame(0, v0, f0);
    _sizeAnim.SetFrame(1, v1, f1);
    _sizeAnim.SetFrame(2, 1.f, 0);
    _sizeAnim.Resume();
    _sizeAnim.SetForward();
}

void CountEffect::Start(int num, int frame) {
    _isDraw = true;
    SetNum(num);
    // With frame 20 the label grows from 0 to 1.5 in 10 frames and shrinks to 1 in 5.
    Restart(0.f, frame / 2, 1.5f, frame / 4);
}

void CountEffect::Stop() {
    Restart(0.f, 1, 0.f, 1);
    // Restart fixes the last key at 1, which would bring the number back at full size, so it is
    // overwritten and the animation rewound.
    _sizeAnim.SetFrame(2, 0.f, 0);
    _sizeAnim.SetForward();
}

void CountEffect::Update(float /*elapsedTime*/) {
    if (!_isDraw) return;
    _sizeAnim.Process();
    if (!_sizeAnim.IsEndAnimation()) return;
    _isDraw = _isUsual;
    // The number stays on screen: it keeps the pop's final size, not a frame of the way there.
    if (!_isDraw) Draw(_sizeAnim.GetNowValue());
}

void CountEffect::Draw() {
    if (_isDraw) Draw(_sizeAnim.GetNowValue());
}

void CountEffect::Draw(float v) {
    _animScale = {v, v, 1};
    if (eng::ui::Label* label = _attackCountlabel.Get()) label->Owner().SetLocalScale(_animScale);
}

void CountEffect::SetIsUsual(bool value) {
    // Turning it off also ends a running pop: Update and Draw stop, and the label keeps its last
    // scale.
    _isUsual = _isDraw = value;
}

}  // namespace Qel::Puzzle

/*
 * Turns the hero's used time into a dot position, a pulsing tint and a warning that fires once.
 * Initialize with the controller has to run first, because it fills the working references that
 * the other methods draw through; Initialize with a hero ID then resets the meter for that hero.
 * Process updates dot_ and derives the colours and the warning from it, while _isWarning remembers
 * that the music callback has been made until Reset or an Initialize clears it.
 */
#include "battle/heroes/DungeonMeter.h"

#include "battle/controller/EndlessMain.h"
#include "domain/images/HeroLoadTexture.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PropertyTable.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Sprite.h"
#include "puzzle/ui/TutorialGuide.h"

namespace Qel::Battle {

// Registers the references under their property names. Initialize(EndlessMain*) copies from these
// members, so they have to be filled before it runs.
void DungeonMeter::DescribeProperties(eng::PropertyTable& t) {
    t.Ref("_dotUISprite", &DungeonMeter::_dotUISprite);
    t.Ref("_heroUITexture", &DungeonMeter::_heroUITexture);
    t.Ref("_maouUISprite", &DungeonMeter::_maouUISprite);
    t.Ref("_wakuUISprite", &DungeonMeter::_wakuUISprite);
    t.Ref("_windowUISprite", &DungeonMeter::_windowUISprite);
}

// The two callbacks keep the raw controller pointer, so the controller must outlive their use.
// With a null controller the limit is 0 and the callbacks stay as they were.
void DungeonMeter::Initialize(EndlessMain* parnt) {
    _parent = parnt;
    _guageBackSprite = _dotUISprite;
    _guageHeroTexture = _heroUITexture;
    _guageMaouSprite = _maouUISprite;
    _guageWakuSprite = _wakuUISprite;
    _guageDotSlider = GetComponent<eng::ui::ProgressBar>();
    // The pulse runs between 1 and 0.75 with 15 frames per key.
    _anim.SetFrame(0, 1.f, 15);
    _anim.SetFrame(1, 0.75f, 15);
    _anim.SetForward();
    _isWarning = false;
    dot_ = 0.f;
    if (eng::ui::ProgressBar* dot = _guageDotSlider.Get()) dot->SetValue(0.f);
    if (eng::ui::Sprite* frame = _guageWakuSprite.Get()) frame->SetEnabled(true);
    _limitTime = _parent ? _parent->GetHeroTime() : 0;
    if (!_parent) return;
    onTimeLimit = [parnt] { parnt->PlayTimeLimitBGM(); };
    onMusicReset = [parnt] {
        if (parnt->IsBoss())
            parnt->PlayBossBGM();
        else
            parnt->PlayStageBGM();
    };
}

void DungeonMeter::Initialize(int heroID) {
    if (eng::ui::TextureWidget* face = _guageHeroTexture.Get()) {
        if (auto texture = Domain::Hero::HeroLoadTexture::Instance().LoadTexture(heroID)) {
            // The scale is saved and put back so that the face keeps the size factor set in the
            // scene, whatever MakePixelPerfect does to it.
            const eng::Vec3 scale = face->Owner().LocalScale();
            face->SetTexture(std::move(texture));
            face->MakePixelPerfect();
            face->Owner().SetLocalScale(scale);
        }
        face->color = eng::Color::White();
    }
    for (auto* sprite : {_guageMaouSprite.Get(), _guageBackSprite.Get()})
        if (sprite) sprite->color = eng::Color::White();
    // The warning frame is hidden by an alpha of 0 and stays enabled, so Process can show it by
    // colour alone.
    if (eng::ui::Sprite* frame = _guageWakuSprite.Get()) frame->color = {1, 1, 1, 0};
    dot_ = 0.f;
    if (eng::ui::ProgressBar* dot = _guageDotSlider.Get()) dot->SetValue(0.f);
    _isWarning = false;
    // The limit is read again for this hero. Without a controller the value set before is kept.
    _limitTime = _parent ? _parent->GetHeroTime() : _limitTime;
}

// With a limit of 60000 ms, a time of 30000 puts the dot at 0.5. The ratio is not clamped here, so
// dot_ can pass 1 once the limit is exceeded.
void DungeonMeter::UpdateHero(float time) {
    if (time == 0.f) return;
    // A hero without a time limit reads as out of time rather than dividing by zero.
    dot_ = _limitTime > 0 ? time / static_cast<float>(_limitTime) : 1.f;
    if (eng::ui::ProgressBar* dot = _guageDotSlider.Get()) dot->SetValue(dot_);
}

// The dot is updated first, so the warning is judged on this frame's time.
void DungeonMeter::Process(float /*elapsedTime*/, float time) {
    UpdateHero(time);
    _anim.Process();
    const float a = _anim.GetNowValue();
    const bool warning = dot_ >= kWarningRate;
    // Normally the pulse fades the alpha. In the warning the alpha stays full and the pulse lowers
    // green and blue: a = 0.75 gives {1, 0.75, 0.75, 1}, with the frame's alpha at 0.5625.
    const eng::Color tint = warning ? eng::Color{1, a, a, 1} : eng::Color{1, 1, 1, a};
    if (eng::ui::TextureWidget* face = _guageHeroTexture.Get()) face->color = tint;
    for (auto* sprite : {_guageMaouSprite.Get(), _guageBackSprite.Get()})
        if (sprite) sprite->color = tint;
    if (!warning) return;
    if (eng::ui::Sprite* frame = _guageWakuSprite.Get()) frame->color = {1, 0, 0, 0.75f * a};
    if (_isWarning) return;
    // Set before the callback and not cleared when the dot falls back, so the music is asked for
    // once per warning.
    _isWarning = true;
    eng::Log::Info("DungeonMeter: the hero's time runs out");
    if (onTimeLimit) onTimeLimit();
}

void DungeonMeter::SetDisplayGuide(bool isDisplay, const eng::GameObject* guideTemplate) {
    Puzzle::ShowTutorialGuide(tutorialGuide_, &Owner(), guideTemplate, isDisplay);
}

float DungeonMeter::FrameAlpha() const {
    const eng::ui::Sprite* frame = _guageWakuSprite.Get();
    return frame ? frame->color.a : 0.f;
}

// dot_ is left alone, so a dot still at 0.8 or more raises the warning again in the next Process.
void DungeonMeter::Reset() {
    if (onMusicReset) onMusicReset();
    _isWarning = false;
    if (eng::ui::Sprite* frame = _guageWakuSprite.Get()) frame->color = {1, 1, 1, 0};
}

}  // namespace Qel::Battle

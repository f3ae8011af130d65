// The hero time meter: a dot that runs from the hero's face to the demon lord's as the
// hero's time limit is used, the faces pulsing gently, then red from 80 % on, when the
// battle is told once to play its time-limit music. A scene component the battle
// initialises once per battle and once per hero, and steps with the hero's clock.
#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/anim/AnimationProc.h"

namespace eng {
class GameObject;
class PropertyTable;
namespace ui {
class ProgressBar;
class Sprite;
class TextureWidget;
}  // namespace ui
}  // namespace eng

namespace Qel::Battle {

class EndlessMain;

class DungeonMeter : public eng::Component {
public:
    static constexpr float kWarningRate = 0.8f;

    // Once per battle: the parts and the controller's time limit.
    void Initialize(EndlessMain* parnt);
    // For each hero as his clock starts: his face, the dot at the start, no warning.
    void Initialize(int heroID);
    // time: milliseconds of the hero's limit used.
    void Process(float elapsedTime, float time);
    // The dot at time over the limit; a time of 0 leaves it where it is.
    void UpdateHero(float time);
    // After the clock was turned back: the stage (or boss) music again, the warning off.
    void Reset();
    void SetDisableHero() { _isEnableHero = false; }
    // The tutorial's pointer on the meter.
    void SetDisplayGuide(bool isDisplay, const eng::GameObject* guideTemplate);
    eng::GameObject* TutorialGuide() const { return tutorialGuide_.Get(); }
    bool isEnableHero() const { return _isEnableHero; }
    void SetShowingDefeatedForTests(bool showing) { _isEnableHero = showing; }

    // Called on the first frame of the warning: the battle's time-limit music. And by Reset:
    // the boss music for the boss, else the stage music. Initialize sets both to the
    // controller's; a test may put its own.
    std::function<void()> onTimeLimit;
    std::function<void()> onMusicReset;

    bool IsWarning() const { return _isWarning; }
    // The red frame's opacity: 0 unless warning.
    float FrameAlpha() const;
    float DotValue() const { return dot_; }
    int LimitTime() const { return _limitTime; }
    void SetLimitTimeForTests(int ms) { _limitTime = ms; }

    static void DescribeProperties(eng::PropertyTable& t);

private:
    eng::Ref<eng::GameObject> tutorialGuide_;
    eng::Ref<eng::ui::Sprite> _dotUISprite, _maouUISprite, _wakuUISprite, _windowUISprite;
    eng::Ref<eng::ui::TextureWidget> _heroUITexture;
    EndlessMain* _parent = nullptr;
    eng::Ref<eng::ui::Sprite> _guageBackSprite, _guageMaouSprite, _guageWakuSprite;
    eng::Ref<eng::ui::TextureWidget> _guageHeroTexture;
    eng::Ref<eng::ui::ProgressBar> _guageDotSlider;
    AnimationProc _anim{2, true, true, 0};
    bool _isEnableHero = false;
    bool _isWarning = false;
    int _limitTime = 0;
    float dot_ = 0.f;
};

}  // namespace Qel::Battle

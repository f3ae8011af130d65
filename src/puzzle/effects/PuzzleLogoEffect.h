// One of the battle's four logo banners ("logo_start", "logo_herodie", "logo_stageclear",
// "logo_gameover"): it opens vertically from nothing, stands twice its opening time, and
// closes again, either on its own or once its owner allows it (IsAutoFadeOut). A logo that
// does not fade out stays up; its effect still ends when its display time is over.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/anim/AnimationProc.h"

namespace eng::ui {
class Sprite;
}

namespace Qel::Puzzle {

enum class LogoStat { None = 0, FadeIn = 1, Disp = 2, FadeOut = 3 };

class PuzzleLogoEffect : public eng::Component {
public:
    void Initialize(const std::string& fileName);
    // interval: frames of the opening (the stand is twice as long, the closing half);
    // bFadeOut: it closes at all; bAuto: it closes without waiting for the owner.
    void Begin(int interval, bool bFadeOut, bool bAuto);
    virtual void Process(float elapsedTime);
    virtual void Draw();
    void Stop();
    bool IsStop() const { return stat == LogoStat::None; }
    bool IsEndEffect() const;

    LogoStat stat = LogoStat::None;
    bool IsDraw = false;
    float X = 0.f, Y = 0.f, Z = 0.f;
    float ScaleX = 1.f, ScaleY = 1.f;
    float ScaleOffsetX = 1.f, ScaleOffsetY = 1.f;
    int Interval = 0;
    bool IsFadeOut = true;
    bool IsAutoFadeOut = true;
    bool bFinish = false;

    eng::ui::Sprite* LogoSprite() const { return sprite.Get(); }

private:
    void ApplyScale();
    void Hide();

    eng::Ref<eng::ui::Sprite> sprite;
    AnimationProc scaleAnim{2, true, false, 0}, waitAnim{2, true, false, 0};
};

}  // namespace Qel::Puzzle

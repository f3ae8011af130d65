// The small marks drawn over blocks: a blinking overlay (nutrient blocks, nutrient bursts,
// roulette blocks), a turning and pulsing mark (the targets of a hero's coming special
// attack) and a twinkling star (nutrient blocks). Each is a component on a clone of its
// effect template, stepped by its owner once a frame and drawn after. The board steps in
// whole frames, so one Process call is one frame of every animation.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/Color.h"
#include "ui/anim/AnimationProc.h"

namespace eng::ui {
class Sprite;
}

namespace Qel::Puzzle {

class BlockBlinkEffect : public eng::Component {
public:
    static constexpr float kDefaultMax = 128.f / 255.f;
    static constexpr float kDefaultMin = 16.f / 255.f;

    void Initialize(const std::string& fileName);
    // From Max to Min over interval frames; looping, back again and for ever.
    void Begin(float x, float y, int interval, bool bLoop);
    // One-shot, moving from src to dst meanwhile.
    void Begin(float srcX, float srcY, float dstX, float dstY, int interval);
    void Stop();
    virtual void Process(float elapsedTime);
    virtual void Draw();

    bool IsDraw = false;
    float X = 0.f, Y = 0.f, Z = 0.f;
    float ScaleX = 1.f, ScaleY = 1.f;
    eng::Vec2 ScaleBegin{1.f, 1.f}, ScaleFinish{1.f, 1.f};
    eng::Color color = eng::Color::White();
    float Max = kDefaultMax, Min = kDefaultMin;
    bool IsScale = false;

    eng::ui::Sprite* Sprite() const { return m_pSprite.Get(); }

private:
    AnimationProc moveAnimX{2, true, false, 0}, moveAnimY{2, true, false, 0};
    AnimationProc alphaAnim{2, true, false, 0}, scaleAnimX{2, true, false, 0},
        scaleAnimY{2, true, false, 0};
    eng::Ref<eng::ui::Sprite> m_pSprite;
};

class BlockBrightEffect : public eng::Component {
public:
    static constexpr int kTurnFrames = 30;

    void Initialize(const std::string& fileName);
    // Turns once per interval frames and pulses; a one-shot mark lasts 16 frames.
    void Begin(float x, float y, bool bLoop);
    void Stop();
    // Taken at the next turn.
    void ChangeRotInterval(int frames) { interval = frames; }
    virtual void Process(float elapsedTime);
    virtual void Draw();

    bool IsDraw = false;
    float X = 0.f, Y = 0.f, Z = 0.f;
    eng::Color color = eng::Color::White();
    float rot1 = 0.f, rot2 = 0.f;
    int interval = kTurnFrames;

    eng::ui::Sprite* Sprite() const { return m_pSprite.Get(); }

private:
    void StartTurn();

    AnimationProc rAnim{3, true, false, 0};
    AnimationProc rotAnim{2, true, false, 0};
    AnimationProc scaleAnim{2, true, true, 0};
    eng::Ref<eng::ui::Sprite> m_pSprite;
};

enum class TwinkleType { Type1 = 0, Type2 = 1 };

class BlockTwinkleEffect : public eng::Component {
public:
    void Initialize();
    // Invisible for delay frames, then pops in, wobbles, shrinks away and pops in again.
    void Begin(float x, float y, float ofsX, float ofsY, TwinkleType type, int delay);
    void Stop();
    virtual void Process(float elapsedTime);
    virtual void Draw();
    bool Waiting() const { return !waitAnim.IsEndAnimation(); }
    int Phase() const { return phase; }

    bool IsDraw = false;
    float X = 0.f, Y = 0.f, OfsX = 0.f, OfsY = 0.f;
    eng::Color color = eng::Color::White();
    int rate = 1;

    eng::ui::Sprite* Sprite() const { return m_pSprite.Get(); }

private:
    // Restarts anim from start to end over frames (times rate).
    void Set(AnimationProc& anim, float start, int frames, float end) const;

    int phase = 0;
    AnimationProc waitAnim{2, false, false, 0};
    AnimationProc alphaAnim{2, true, false, 0};
    AnimationProc scaleAnimX{2, true, false, 0}, scaleAnimY{2, true, false, 0};
    eng::Ref<eng::ui::Sprite> m_pSprite;
};

}  // namespace Qel::Puzzle

// A sprite-sheet player on a texture widget: one texture cut into a grid of equal cells,
// shown a cell at a time through the widget's UV rectangle, with an optional start delay,
// looping or one-shot play and a transform it pushes on Draw. The board's block barrier
// is one; its owner steps it once a frame and draws it after.
#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/Color.h"

namespace eng {
class Texture;
namespace ui {
class TextureWidget;
}
}  // namespace eng

namespace Qel {
class AnimationProc;
class ImageAnimation;
}  // namespace Qel

namespace Qel::Puzzle {

enum BLENDTYPE {
    kBLENDTYPE_ALPHA = 0,
    kBLENDTYPE_ADD = 1,
    kBLENDTYPE_SUB = 2,
    kBLENDTYPE_MODULATE = 3,
    kBLENDTYPE_FORCEOPAQUE = 4,
    kBLENDTYPE_FORCEALPHA = 5,
    kBLENDTYPE_COUNT = 6,
};

class FrameAnimation : public eng::Component {
public:
    FrameAnimation();
    ~FrameAnimation() override;

    // An empty filename plays the widget's own texture; another is loaded afresh, uncached.
    // interval, isLoop and blendMode are taken by Setup instead.
    void Initialize(const std::string& filename, int num, int horzNum, int vertNum, int interval,
                    bool isLoop, BLENDTYPE blendMode);
    // Cuts the sheet into cells and programs the sequence: each cell held interval frames,
    // the last one held none unless bEquality.
    virtual void Setup(int interval, bool isLoop, bool bEquality);
    // Time-stepped: elapsed milliseconds become frames.
    virtual void Process(float elapsedTime);
    // One frame.
    virtual void Process();
    virtual void Draw();
    void SetDelay(int frames);
    void Suspend();
    void Resume();
    bool IsSuspend() const;
    bool IsEndAnimation() const;
    bool IsLoop() const { return loop_; }
    void SetFrameCount(int count);
    int GetWidth() const { return static_cast<int>(m_vTextureSize.x); }
    int GetHeight() const { return static_cast<int>(m_vTextureSize.y); }
    void SetDisp(bool show);
    // The cell shown and the widget, for whoever checks the picture.
    int CurrentCell() const;
    eng::ui::TextureWidget* Widget() const { return m_pSprite.Get(); }

    float X = 0.f, Y = 0.f, Z = 0.f;
    float ScaleX = 1.f, ScaleY = 1.f;
    eng::Color color = eng::Color::White();
    float AngleRad = 0.f;

private:
    bool DelayRunning() const;
    // After the delay or the sequence advanced.
    template <class Step>
    void Advance(Step&& step);
    void ShowCell();

    eng::Ref<eng::ui::TextureWidget> m_pSprite;
    std::shared_ptr<eng::Texture> m_pTexture;
    eng::Vec2 m_vTextureSize, m_vSpriteSize;
    std::unique_ptr<ImageAnimation> anim;
    std::unique_ptr<AnimationProc> delayAnim;
    int frame = 0, frameH = 1, frameV = 1;
    bool loop_ = true;
};

}  // namespace Qel::Puzzle

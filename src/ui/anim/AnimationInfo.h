// Plays a sprite sheet on a texture widget: cuts the sheet into cells, picks the cell from a
// frame-index keyframe animation once per frame, mirrors or scales, loops or stops and may
// hide its object at the end. UV values here run upwards (y 0 at the bottom of the picture);
// the widget's own rectangle is written top-down.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "ui/anim/AnimationProc.h"

namespace eng::ui {
class TextureWidget;
}

namespace Qel {

struct UvRect {
    float x = 0.f, y = 0.f, w = 0.f, h = 0.f;
};

class AnimationInfo : public eng::Component {
public:
    bool AnimationFlag = false;
    bool ActiveFlag = true;
    int32_t TileX = 5;
    int32_t TileY = 2;
    int32_t animeSpeed = 2;
    eng::Vec2 imageSize{120.f, 120.f};
    eng::Vec2 uvSize{1.f, 1.f};
    eng::Vec2 uvStartPos{0.f, 0.f};
    eng::Ref<eng::GameObject> animObj;
    eng::Ref<eng::ui::TextureWidget> texture;
    int32_t index = 0;
    int32_t maxIndex = 0;
    int32_t m_iSpeedRate = 0;
    bool loopAnime = true;
    bool m_bElapsedTime = true;

    // Sets up the sheet and starts it when flag is set. A widget without a picture keeps the
    // previous sheet. Cells across/down below 1 count as 1; a sheet of no cells is refused.
    void ChangeTexture(bool flag, bool loop, int direct, int count, int speed, eng::Vec2 size,
                       eng::Vec2 hvnum, bool bResizeTex, eng::ui::TextureWidget* pTex,
                       float startposx, float startposy);
    // The same, with the facing as a mirror flag.
    void ChangeTextureNoDirect(bool flag, bool loop, bool horizontal, int count, int speed,
                               eng::Vec2 size, eng::Vec2 hvnum, bool bResizeTex,
                               eng::ui::TextureWidget* pTex, float startposx, float startposy);
    void SetAnimationFlag(bool flag) { AnimationFlag = flag; }
    bool IsEndAnimation() const { return !AnimationFlag; }
    void Reset();
    void InitializeAnim();
    // Back to the first cell with a fresh frame animation (a replay).
    void Restart();
    void SetHorizontalDirect(int direct);
    void SetHorizontal(bool dir);
    void SetScale(float value);

    // The widget's UV rectangle in upward UV (what a cell computation gives).
    UvRect CurrentUv() const { return uv_; }
    const AnimationProc* FrameAnimation() const { return m_pAnim.get(); }

    // One step of the sheet; elapsedMs is the frame's length (the engine's frame time).
    void Step(float elapsedMs);
    void Update() override;

private:
    bool Setup(bool flag, bool loop, int count, int speed, eng::Vec2 size, eng::Vec2 hvnum,
               eng::ui::TextureWidget* pTex, bool needPicture);
    void Finish(bool bResizeTex, float startposx, float startposy);
    void ApplyUv();

    std::unique_ptr<AnimationProc> m_pAnim;
    UvRect uv_;
};

}  // namespace Qel

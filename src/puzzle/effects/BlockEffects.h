// What happens to blocks, shown over the board: the beam that changes a block's type, the
// ghost that flies from a united block to the survivor, and the ghost of a slid block.
// Components on clones of their templates, stepped by their owner once a frame and drawn
// after; the board steps in whole frames, so one Process call is one frame.
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Color.h"
#include "ui/anim/AnimationProc.h"

namespace eng::ui {
class Sprite;
}

namespace Qel::Puzzle {

class PuzzleBlock;

class BlockChangeEffect : public eng::Component {
public:
    void Initialize();
    virtual void Process(float elapsedTime);
    virtual void Draw();
    // The source relative to the destination: the block picture flies from there into the
    // beam at (dstX, dstY) in 10 frames; the beam fades in the 6 after.
    void Begin(float srcX, float srcY, float dstX, float dstY);

    eng::Color color = eng::Color::White();
    bool IsDraw = false;
    float Z = 0.f;

    eng::ui::Sprite* BlockSprite() const { return m_pBlockSp.Get(); }
    eng::ui::Sprite* MaskSprite() const { return m_pBlockMask.Get(); }
    // Where the last beam came from, in the effect layer.
    eng::Vec2 Source() const { return source_; }
    float MaskRotation() const { return blockRot.GetNowValue(); }

private:
    void Hide();

    AnimationProc scaleAnim{3, true, false, 0}, alphaAnim{3, true, false, 0};
    AnimationProc blockScale{2, true, false, 0}, blockMoveX{2, true, false, 0},
        blockMoveY{2, true, false, 0}, blockRot{2, true, false, 0};
    eng::Ref<eng::ui::Sprite> m_pSprite, m_pBlockSp, m_pBlockMask;
    eng::Vec2 source_;
};

class BlockUnionEffect : public eng::Component {
public:
    void Initialize();
    virtual void Process(float elapsedTime);
    virtual void Draw();
    // A half-transparent copy of src flies to dst in 2 x interval frames, easing out.
    // Ignored while one flies.
    void Begin(const PuzzleBlock& src, const PuzzleBlock& dst, int interval);

    eng::Color color = eng::Color::White();
    bool IsDraw = false;
    float Z = 0.f;

    eng::ui::Sprite* GhostSprite() const { return m_pBlockSprite.Get(); }

private:
    void Hide();

    AnimationProc alphaAnim{2, true, false, 0};
    AnimationProc effectAnimX{2, true, false, -2}, effectAnimY{2, true, false, -2};
    eng::Ref<eng::ui::Sprite> m_pBlockSprite, m_pMaskSprite;
};

class PuzzleSlideEffect : public eng::Component {
public:
    void Initialize();
    virtual void Process(float elapsedTime);
    virtual void Draw();
    // A half-transparent copy of src slides to dst's column in 5 frames.
    void Begin(const PuzzleBlock& src, const PuzzleBlock& dst);

    bool IsDraw = false;

private:
    AnimationProc effectAnim{2, true, false, -2};
    eng::Ref<eng::ui::Sprite> m_pBlockSprite;
};

}  // namespace Qel::Puzzle

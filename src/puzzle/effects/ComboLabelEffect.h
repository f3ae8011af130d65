// The "N COMBO" label over a united run, with a highlight behind the run: it waits its delay,
// opens to full height, stands, then widens and flattens away while its colour cycles. The
// battle keeps 20 clones of the template and begins the first that is not drawing; each is
// kept on the board by its left and right limits. Stepped once a frame by its owner.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "ui/anim/AnimationProc.h"

namespace eng {
class PropertyTable;
namespace ui {
class Label;
class Sprite;
}  // namespace ui
}  // namespace eng

namespace Qel::Puzzle {

class PuzzleBlock;

class ComboLabelEffect : public eng::Component {
public:
    // Frames the label takes once its delay is over: open, stand, close.
    static constexpr int kOpenFrames = 10;
    static constexpr int kStandFrames = 30;
    static constexpr int kCloseFrames = 5;

    void Initialize(float leftPos, float rightPos);
    // min and max: the lower-left and upper-right cell centres of the run.
    void Begin(const PuzzleBlock& block, int comboNum, eng::Vec2 min, eng::Vec2 max, int delay);
    // Where the block stands, for owners without a block at hand.
    void Begin(eng::Vec2 blockPos, int comboNum, eng::Vec2 min, eng::Vec2 max, int delay);
    virtual void Process(float elapsedTime);
    virtual void Draw();
    // Moves X so that the label's ends stay within the limits.
    void AdjustLabelPosition();

    float X = 0.f, Y = 0.f;
    float ScaleX = 1.f, ScaleY = 1.f;
    bool IsDraw = false;
    int phase = 0;
    std::string numStr;
    eng::Vec3 backPos;
    eng::Vec2 backSize;
    float leftEndPos = 0.f, rightEndPos = 0.f;

    eng::ui::Label* LabelWidget() const { return m_pLabel.Get(); }
    eng::ui::Sprite* BackSprite() const { return m_pBackSp.Get(); }

    static void DescribeProperties(eng::PropertyTable& t);

private:
    void Show(bool show);

    AnimationProc delayAnim{2, true, false, 0}, waitAnim{2, true, false, 0};
    AnimationProc scaleAnimX{2, true, false, 0}, scaleAnimY{2, true, false, 0};
    AnimationProc alphaAnim{2, true, false, 0};
    AnimationProc rAnim{4, true, true, 0}, gAnim{4, true, true, 0}, bAnim{4, true, true, 0};
    eng::Ref<eng::ui::Label> _comboLabel, m_pLabel;
    eng::Ref<eng::ui::Sprite> _backSp, m_pBackSp;
};

}  // namespace Qel::Puzzle

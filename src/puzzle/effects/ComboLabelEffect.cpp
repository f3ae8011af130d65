/*
 * Shows a combo count and a highlight over a run of blocks, driven by a small state machine.
 * Initialize binds the widgets and hides them, and must come before Begin, which sets the text,
 * works out the geometry and keys the animations. Process then moves phase from 0 (delay) through
 * 1 (open) and 2 (stand) to 3 (close), and Draw copies the current values to the widgets. IsDraw
 * is true from Begin until the close ends; outside that span Process and Draw do nothing.
 */
#include "puzzle/effects/ComboLabelEffect.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/PropertyTable.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "puzzle/board/PuzzleBlock.h"

namespace Qel::Puzzle {

namespace {

constexpr float kBlockSize = 100.f;

void Restart(AnimationProc& anim) {
    anim.Resume();
    anim.SetForward();
}

// Writes the keys from index 0 and rewinds. A key is a value and the frames spent going on to the
// next one, so {0, 10}, {1, 0} climbs from 0 to 1 in ten frames. The list has to match the key
// count the animation was built with.
void ComboKeys(AnimationProc& anim, std::initializer_list<std::pair<float, int>> keys) {
    int i = 0;
    for (const auto& [value, frames] : keys) anim.SetFrame(i++, value, frames);
    Restart(anim);
}

}  // namespace

void ComboLabelEffect::Initialize(float leftPos, float rightPos) {
    phase = 0;
    leftEndPos = leftPos;
    rightEndPos = rightPos;
    for (AnimationProc* anim : {&delayAnim, &waitAnim, &scaleAnimX, &scaleAnimY}) anim->Suspend();
    ScaleX = ScaleY = 1.f;
    IsDraw = false;
    m_pLabel = _comboLabel;
    m_pBackSp = _backSp;
    Show(false);
}

void ComboLabelEffect::Begin(const PuzzleBlock& block, int comboNum, eng::Vec2 min, eng::Vec2 max,
                             int delay) {
    Begin(eng::Vec2{block.getX(), block.getY()}, comboNum, min, max, delay);
}

void ComboLabelEffect::Begin(eng::Vec2 blockPos, int comboNum, eng::Vec2 min, eng::Vec2 max,
                             int delay) {
    X = blockPos.x;
    Y = blockPos.y;
    numStr = std::to_string(comboNum);
    if (eng::ui::Label* label = m_pLabel.Get()) label->SetText(numStr + " COMBO");
    // Needs the new text, whose printed width it measures, and comes before the highlight's
    // offset, which is taken from the corrected X.
    AdjustLabelPosition();

    backPos = {};
    if (min.x != max.x) {
        // The offset is relative to X, so a shifted label does not pull a horizontal highlight off
        // its run. With min.x 100, max.x 400 and X 150 it is 150 - 50 = 100, which lands on the
        // run's centre at 250; the width is 300 + 100 = 400, four whole cells.
        backPos.x = (max.x - min.x) / 2 + (min.x - X);
        backSize = {max.x - min.x + kBlockSize, kBlockSize};
    } else {
        // A vertical run comes here, and so does a single cell, which gets a highlight of 100 by
        // 100.
        backPos.y = (max.y - min.y) / 2 + (min.y - Y);
        backSize = {kBlockSize, max.y - min.y + kBlockSize};
    }

    ComboKeys(delayAnim, {{0.f, delay}, {1.f, 0}});
    ComboKeys(waitAnim, {{0.f, kStandFrames}, {1.f, 0}});
    ComboKeys(scaleAnimX, {{ScaleX, kCloseFrames}, {ScaleX + 0.5f, 0}});
    ComboKeys(scaleAnimY, {{0.f, kOpenFrames}, {ScaleY, 0}});
    ComboKeys(alphaAnim, {{0.5f, 30}, {0.f, 30}});
    // The cycle stays among light tones: the count must read on the run's highlight and on
    // every block colour beneath it.
    ComboKeys(rAnim, {{1.f, 4}, {1.f, 4}, {0.75f, 4}, {0.75f, 4}});
    ComboKeys(gAnim, {{1.f, 4}, {0.75f, 4}, {1.f, 4}, {0.75f, 4}});
    ComboKeys(bAnim, {{1.f, 4}, {0.75f, 4}, {0.75f, 4}, {1.f, 4}});

    phase = 0;
    IsDraw = true;
    Owner().SetLocalPosition({X, Y, 0});
    // Flattened before Show makes it active, so the label cannot appear at the scale its last use
    // left behind.
    if (eng::ui::Label* label = m_pLabel.Get())
        label->Owner().SetLocalScale({scaleAnimX.GetNowValue(), 0, 1});
    if (eng::ui::Sprite* back = m_pBackSp.Get()) {
        back->Owner().SetLocalPosition(backPos);
        back->SetSize(backSize.x, backSize.y);
    }
    Show(true);
}

void ComboLabelEffect::Process(float /*elapsedTime*/) {
    if (!IsDraw) return;
    switch (phase) {
        case 0:
            delayAnim.Process();
            if (delayAnim.IsEndAnimation()) phase = 1;
            break;
        case 1:
            scaleAnimY.Process();
            if (scaleAnimY.IsEndAnimation()) phase = 2;
            break;
        case 2:
            waitAnim.Process();
            if (waitAnim.IsEndAnimation()) {
                phase = 3;
                // scaleAnimY serves both the opening and the closing, so it is keyed afresh here,
                // now from full height to 0. scaleAnimX has waited at its first key since Begin
                // and is stepped only in phase 3.
                ComboKeys(scaleAnimY, {{ScaleY, kCloseFrames}, {0.f, 0}});
            }
            break;
        default:
            scaleAnimX.Process();
            scaleAnimY.Process();
            if (scaleAnimX.IsEndAnimation() && scaleAnimY.IsEndAnimation()) {
                IsDraw = false;
                Show(false);
            }
            break;
    }
    // These run in every phase, the delay included, so the highlight fades from 0.5 to 0 over the
    // 30 frames after Begin, whatever the label is doing.
    for (AnimationProc* anim : {&alphaAnim, &rAnim, &gAnim, &bAnim}) anim->Process();
}

void ComboLabelEffect::Draw() {
    if (!IsDraw) return;
    Owner().SetLocalPosition({X, Y, 0});
    if (eng::ui::Label* label = m_pLabel.Get()) {
        label->Owner().SetLocalScale({scaleAnimX.GetNowValue(), scaleAnimY.GetNowValue(), 1});
        label->color = {rAnim.GetNowValue(), gAnim.GetNowValue(), bAnim.GetNowValue(), 1.f};
    }
    if (eng::ui::Sprite* back = m_pBackSp.Get()) back->SetAlpha(alphaAnim.GetNowValue());
}

void ComboLabelEffect::AdjustLabelPosition() {
    eng::ui::Label* label = m_pLabel.Get();
    const float half = label ? label->PrintedWidth() / 2 : 0.f;
    if (leftEndPos > X - half) {
        // With a left limit of 0, X at 50 and a half width of 80, the label sticks out by |50 -
        // 80| = 30, so X becomes 80. Only one side is corrected: a label too wide for both limits
        // is fitted to the left one.
        X += std::abs(std::abs(X - leftEndPos) - half);
    } else if (rightEndPos < X + half) {
        X -= std::abs(std::abs(X - rightEndPos) - half);
    }
}

void ComboLabelEffect::Show(bool show) {
    if (eng::ui::Label* label = m_pLabel.Get()) label->Owner().SetActive(show);
    if (eng::ui::Sprite* back = m_pBackSp.Get()) back->Owner().SetActive(show);
}

void ComboLabelEffect::DescribeProperties(eng::PropertyTable& t) {
    t.Ref("_comboLabel", &ComboLabelEffect::_comboLabel);
    t.Ref("_backSp", &ComboLabelEffect::_backSp);
}

}  // namespace Qel::Puzzle

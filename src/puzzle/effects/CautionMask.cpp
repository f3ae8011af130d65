/*
 * Plays a timed warning by pulsing a red mask's alpha and moving strips along fixed lanes at the
 * panel's sides. The constructor collects the sprites, hides the panel and suspends the
 * animations; Start keys them, Update steps them and Draw copies their values to the scene.
 * waitAnim is the master clock: while it is suspended, Update does nothing, Draw hides the panel
 * and IsEndCaution is true. A strip's sprite and its animation share one index.
 */
#include "puzzle/effects/CautionMask.h"

#include "engine/GameObject.h"
#include "engine/PropertyTable.h"
#include "engine/ui/Sprite.h"
#include "puzzle/scene/PuzzleSerializeFieldManager.h"

namespace Qel::Puzzle {

void CautionPanel::DescribeProperties(eng::PropertyTable& t) {
    t.Ref("CautionObjArray", &CautionPanel::CautionObjArray);
    t.Ref("Mask", &CautionPanel::Mask);
}

CautionMask::CautionMask(PuzzleSerializeFieldManager* serializeFieldManager)
    : CautionMask(serializeFieldManager ? serializeFieldManager->GetCautionPanel() : nullptr) {
    // A delegating constructor cannot initialise members as well, so this is set once the panel
    // constructor has finished.
    _puzzleSerializeFieldManager = serializeFieldManager;
}

CautionMask::CautionMask(CautionPanel* panel) {
    if (panel) {
        panelObj = panel->gameObject();
        panelObj->SetActive(false);
        for (const auto& strip : panel->CautionObjArray) {
            eng::GameObject* obj = strip.Get();
            // A strip without an object still takes a slot, so that index i means the same strip
            // here and in moveAnim.
            cautionSp.emplace_back(obj ? obj->GetComponent<eng::ui::Sprite>() : nullptr);
        }
        if (eng::GameObject* mask = panel->Mask.Get())
            cautionMask = mask->GetComponent<eng::ui::Sprite>();
    }
    cautionNum = static_cast<int>(cautionSp.size());
    if (eng::ui::Sprite* mask = cautionMask.Get()) panelSize = {mask->Width(), mask->Height()};
    if (!cautionSp.empty() && cautionSp.front())
        cautionSize = {cautionSp.front()->Width(), cautionSp.front()->Height()};
    for (int i = 0; i < cautionNum; ++i) {
        moveAnim.push_back(std::make_unique<AnimationProc>(3, true, false, 0));
        moveAnim.back()->Suspend();
        // Reset reads moveAnim[i], cautionSp and both sizes, so it can run only after they are
        // filled.
        Reset(i, true);
    }
    maskAnim.Suspend();
    waitAnim.Suspend();
}

void CautionMask::Reset(int i, bool bDelay) {
    AnimationProc& anim = *moveAnim[static_cast<size_t>(i)];
    eng::Vec3 pos;
    if (i < 4) {
        // Half the two heights together puts a strip just outside the mask: with a panel 1000 high
        // and a strip 200 high, the left lane runs from 600 to -600 and the right from -600 to
        // 600.
        const float y0 = (panelSize.y + cautionSize.y) / 2;
        const bool left = i < 2;
        const bool late = (i == 1 || i == 3) && bDelay;
        pos = {left ? -panelSize.x / 2 : panelSize.x / 2, left ? y0 : -y0, 0};
        // Keys 0 and 1 hold the same height, so a late strip waits its 60 frames there before the
        // 120-frame run.
        anim.SetFrame(0, pos.y, late ? kDelayFrames : 0);
        anim.SetFrame(1, pos.y, kRunFrames);
        anim.SetFrame(2, -pos.y, 0);
    }
    // Strips past the fourth have no lane: they stand at the centre.
    anim.SetForward();
    if (eng::ui::Sprite* strip = cautionSp[static_cast<size_t>(i)].Get())
        strip->Owner().SetLocalPosition(pos);
}

void CautionMask::Start(int disp) {
    if (disp == 0) disp = SECOND * 7;
    // For disp 0 the total is 210 frames, which gives each key of the blink 35.
    maskAnim.SetFrame(0, 0.f, disp / 6);
    maskAnim.SetFrame(1, 0.5f, disp / 6);
    maskAnim.Resume();
    maskAnim.SetForward();
    if (eng::GameObject* panel = panelObj.Get()) panel->SetActive(true);
    if (eng::ui::Sprite* mask = cautionMask.Get()) mask->color = {1, 0, 0, 0};
    for (int i = 0; i < cautionNum; ++i) {
        moveAnim[static_cast<size_t>(i)]->Resume();
        Reset(i, true);
    }
    waitAnim.SetFrame(0, 0.f, disp);
    waitAnim.SetFrame(1, 1.f, 0);
    waitAnim.Resume();
    waitAnim.SetForward();
}

void CautionMask::Update(float /*elapsedTime*/) {
    if (waitAnim.IsSuspend()) return;
    waitAnim.Process();
    // The rest of this step still runs; the next Draw finds the clock suspended and hides the
    // panel.
    if (waitAnim.IsEndAnimation()) waitAnim.Suspend();
    maskAnim.Process();
    for (int i = 0; i < cautionNum; ++i) {
        AnimationProc& anim = *moveAnim[static_cast<size_t>(i)];
        anim.Process();
        // Later laps start without the lag. Adding it again would make a late strip's lap 180
        // frames against 120, and the half-lap spacing would drift.
        if (anim.IsEndAnimation()) Reset(i, false);
    }
}

void CautionMask::Draw() {
    if (waitAnim.IsSuspend()) {
        if (eng::GameObject* panel = panelObj.Get()) panel->SetActive(false);
        return;
    }
    if (eng::ui::Sprite* mask = cautionMask.Get()) mask->color = {1, 0, 0, maskAnim.GetNowValue()};
    for (int i = 0; i < cautionNum; ++i) {
        eng::ui::Sprite* strip = cautionSp[static_cast<size_t>(i)].Get();
        if (!strip) continue;
        eng::Vec3 p = strip->Owner().LocalPosition();
        p.y = moveAnim[static_cast<size_t>(i)]->GetNowValue();
        strip->Owner().SetLocalPosition(p);
    }
}

void CautionMask::Stop() {
    // Freezes the blink and the strips only. waitAnim keeps counting in Update, so the panel stays
    // up until it runs out or Skip suspends it.
    maskAnim.Suspend();
    for (auto& anim : moveAnim) anim->Suspend();
}

eng::Vec3 CautionMask::StripPosition(int i) const {
    const eng::ui::Sprite* strip = cautionSp[static_cast<size_t>(i)].Get();
    return strip ? strip->Owner().LocalPosition() : eng::Vec3{};
}

bool CautionMask::IsPanelShown() const {
    const eng::GameObject* panel = panelObj.Get();
    return panel && panel->ActiveSelf();
}

}  // namespace Qel::Puzzle

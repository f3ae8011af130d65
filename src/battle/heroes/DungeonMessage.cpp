/*
 * Drives the hero's speech bubble through its life: the constructor finds the scene parts and
 * hides them, SetIcon picks the face, Begin fits the background and sets the flight, and Update
 * moves the bubble until it has crossed the field. moveAnimX is the shared state: suspended means
 * no line is on its way, and IsProcess reports that to the owner. Update has to be called once per
 * frame after Begin, since the flight is counted in frames and the elapsed time is ignored. Scene
 * parts that were not found stay null and are skipped, so a partial scene still runs.
 */
#include "battle/heroes/DungeonMessage.h"

#include <algorithm>
#include <cmath>

#include "battle/heroes/HeroAnimTexture.h"
#include "battle/heroes/ScenePath.h"
#include "core/libdef.h"
#include "core/savedata/GlobalVariable.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture.h"
#include "engine/ui/Typewriter.h"

namespace Qel::Battle {

// Both animations are suspended before the null check, so that IsProcess answers false even for a
// bubble without an object. The object is switched on while its icon and background are looked up
// and then hidden again until Begin.
DungeonMessage::DungeonMessage(eng::GameObject* msgObj, bool bDebug)
    : m_bDebug(bDebug), MessageObj(msgObj) {
    moveAnimX.Suspend();
    moveAnimY.Suspend();
    if (!msgObj) return;
    msgObj->SetActive(true);
    if (eng::GameObject* icon = msgObj->Find("Icon"))
        IconTex = icon->GetComponent<eng::ui::TextureWidget>();
    if (eng::GameObject* back = msgObj->Find("Background"))
        BackGroundTex = back->GetComponent<eng::ui::Sprite>();
    msgObj->SetActive(false);

    eng::GameObject* labelObj = msgObj->Find("CommentLabel");
    if (!labelObj) {
        // A label that is not yet a child of the bubble is taken from elsewhere in the scene and
        // moved under it, so that it travels and hides with the bubble from then on.
        labelObj = FindInTreeOf(msgObj, kFallbackLabel);
        if (labelObj) {
            labelObj->SetParent(msgObj);
            labelObj->SetActive(true);
        }
    }
    if (labelObj) {
        eng::Vec3 p = labelObj->LocalPosition();
        // The label's x is set to the icon's width so that the text starts beside the face.
        // Without an icon it starts at 0.
        p.x = IconTex ? IconTex->Width() : 0.f;
        labelObj->SetLocalPosition(p);
        // The bubble's lines appear whole, at once.
        if (auto* typewriter = labelObj->GetComponent<eng::ui::Typewriter>())
            eng::Destroy(typewriter);
        CommentLabel = labelObj->GetComponent<eng::ui::Label>();
        if (CommentLabel) CommentLabel->SetEnabled(true);
    }
    if (eng::GameObject* board = FindInTreeOf(msgObj, kBoardPanel)) {
        if (auto* panel = board->GetComponent<eng::ui::Panel>()) {
            centerPos = panel->clipCenter.y;
            // Half the clip size, because Begin measures the field's edges outward from its
            // middle.
            panelRange = panel->clipSize * 0.5f;
        }
    }
}

// Shows one cell of the hero's sheet by narrowing the icon's uv rectangle. On a sheet 256 wide, a
// cell 64 wide that starts at 64 gives x = 0.25 and width = 0.25. A missing texture or an empty
// sheet leaves the icon as it was, which also keeps the divisions away from zero.
void DungeonMessage::SetIcon(const HeroAnimTexture* tex) {
    eng::ui::TextureWidget* icon = IconTex.Get();
    if (!tex || !icon || !tex->AnimeTex()) return;
    const eng::Texture& sheet = *tex->AnimeTex();
    const float tw = static_cast<float>(sheet.Width());
    const float th = static_cast<float>(sheet.Height());
    if (tw <= 0.f || th <= 0.f) return;
    const eng::Vec2 start = tex->GetStartPos();
    const eng::Vec2 cell = tex->GetTexSize();
    icon->SetTexture(tex->AnimeTex());
    // The widget counts uv rows from the top, so the cell's top edge is sy / th.
    icon->uvRect = {start.x / tw, start.y / th, cell.x / tw, cell.y / th};
}

void DungeonMessage::Begin(const std::string& text, int index, eng::Color color, bool bLeft) {
    if (!m_bDebug) {
        // Without the settings object speech counts as switched off, and the return comes before
        // anything is shown or started.
        const GlobalVariable* global = GlobalVariable::Instance();
        if (!global || !global->GetHeroVoice()) return;
    }
    eng::GameObject* bubble = MessageObj.Get();
    if (!bubble) return;
    bubble->SetActive(true);
    if (index != -2) {
        if (index == -1) index = libdef::g_random.GetI() % 6;
        index -= 3;
    }
    float labelWidth = 0.f;
    if (eng::ui::Label* label = CommentLabel.Get()) {
        label->SetText(text);
        label->color = color;
        labelWidth = label->PrintedWidth();
    }
    const eng::ui::TextureWidget* icon = IconTex.Get();
    const float iconW = icon ? icon->Width() : 0.f;
    const float iconH = icon ? icon->Height() : 0.f;
    // The width leaves a quarter of the icon as margin beside the text, and both sizes are rounded
    // up to whole units. A 64 by 64 icon with a label 100 wide gives 64 * 1.25 + 100 = 180 by 45
    // (44.8 rounded up).
    const float w = std::ceil(iconW * 1.25f + labelWidth);
    const float h = std::ceil(iconH * 0.7f);
    if (eng::ui::Sprite* back = BackGroundTex.Get()) back->SetSize(w, h);

    eng::Vec3 p = bubble->LocalPosition();
    if (index != -2)
        p.y = std::min(centerPos + static_cast<float>(index) * h, centerPos + panelRange.y);
    const float r = panelRange.x;
    // Three keys make two legs, a quick dart to the near edge and a slow drift out on the far
    // side. With r = 200 and w = 180, the left-bound flight goes from 237 to 20 in 15 frames, then
    // to -417 in 120. The width is part of the last key because the whole bubble has to clear the
    // edge, not just its origin.
    if (bLeft) {
        moveAnimX.SetFrame(0, r + kOutside, kDartFrames);
        moveAnimX.SetFrame(1, r - w, kDriftFrames);
        moveAnimX.SetFrame(2, -kOutside - r - w, 0);
        p.x = r;
    } else {
        moveAnimX.SetFrame(0, -kOutside - r - w, kDartFrames);
        moveAnimX.SetFrame(1, -r - w, kDriftFrames);
        moveAnimX.SetFrame(2, r + kOutside, 0);
        p.x = -r - w;
    }
    moveAnimX.SetForward();
    // Update returns at once while moveAnimX is suspended, so the new keys have no effect until
    // this call.
    moveAnimX.Resume();
    bubble->SetLocalPosition(p);
}

void DungeonMessage::Update(float /*elapsedTime*/) {
    if (moveAnimX.IsSuspend()) return;
    moveAnimX.Process();
    if (eng::GameObject* bubble = MessageObj.Get()) {
        eng::Vec3 p = bubble->LocalPosition();
        p.x = moveAnimX.GetNowValue();
        bubble->SetLocalPosition(p);
        if (moveAnimX.IsEndAnimation()) bubble->SetActive(false);
    }
    // Tested again outside the object check, so that the flight ends and IsProcess turns false
    // even if the bubble's object has gone meanwhile.
    if (moveAnimX.IsEndAnimation()) moveAnimX.Suspend();
}

void DungeonMessage::Stop() {
    for (AnimationProc* anim : {&moveAnimX, &moveAnimY}) {
        if (anim->IsSuspend()) continue;
        // Runs a flight to its last key before suspending it. The two legs take 135 frames
        // together, and the limit of 1000 steps keeps an animation that does not report its end
        // from hanging the game.
        for (int guard = 0; guard < 1000 && !anim->IsEndAnimation(); ++guard) anim->Process();
        anim->Suspend();
    }
    if (eng::GameObject* bubble = MessageObj.Get()) bubble->SetActive(false);
}

}  // namespace Qel::Battle

/*
 * Gives the menu's screens their fades, page changes and one-shot button reads. PageFader runs two
 * PanelFades in sequence and keeps its pages as references that are empty when idle; its owner
 * must call Step regularly and hold input back while Step returns true.
 */
#include "title_home/home/MenuScreenParts.h"

#include "core/assets/PuzzleTextResource.h"
#include "core/libdef.h"
#include "engine/GameObject.h"
#include "engine/ProcessState.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "ui/MenuButton.h"
#include "ui/MenuInfoManager.h"
#include "ui/anim/AnimationProc.h"

namespace Qel::MenuScreen {

PanelFade::PanelFade() : anim_(std::make_unique<AnimationProc>(2, true, false, 0)) {}
PanelFade::~PanelFade() = default;

void PanelFade::Start(float from, float to) {
    anim_->Reset();
    anim_->SetFrame(0, from, libdef::FADE_TIME);
    anim_->SetFrame(1, to, 0);
    anim_->SetForward();
    anim_->Resume();
}

// The animation advances even without a panel, so a missing panel cannot stall the caller's state.
bool PanelFade::Step(float elapsedMs, eng::ui::Panel* panel) {
    anim_->Process(elapsedMs);
    if (panel) panel->SetAlpha(anim_->GetNowValue());
    return anim_->IsEndAnimation();
}

// Either side may be null: no old page means a plain fade in, no new page leaves nothing in view.
void PageFader::Change(eng::ui::Panel* from, eng::ui::Panel* to) {
    if (from) {
        fadeOut_ = from;
        out_.Start(1.f, 0.f);
    }
    if (to) {
        // Pages out of view are switched off (at alpha 0 their buttons would still take the
        // touches meant for the page in view): the coming page is switched on, unseen.
        to->SetAlpha(0.f);
        to->Owner().SetActive(true);
        fadeIn_ = to;
        in_.Start(0.f, 1.f);
    }
}

void PageFader::Hide(eng::ui::Panel* page) {
    if (!page) return;
    page->SetAlpha(0.f);
    page->Owner().SetActive(false);
}

// The new page's fade is not stepped until the old page is gone. The step that ends a fade still
// returns true.
bool PageFader::Step(float elapsedMs) {
    if (eng::ui::Panel* panel = fadeOut_.Get()) {
        if (out_.Step(elapsedMs, panel)) {
            fadeOut_ = nullptr;
            // Changing a page to itself must leave it switched on.
            if (panel != fadeIn_.Get()) panel->Owner().SetActive(false);
        }
        return true;
    }
    if (eng::ui::Panel* panel = fadeIn_.Get()) {
        if (in_.Step(elapsedMs, panel)) fadeIn_ = nullptr;
        return true;
    }
    return false;
}

void PageFader::Clear() {
    fadeIn_ = nullptr;
    fadeOut_ = nullptr;
}

eng::ui::Label* LabelAt(eng::GameObject& owner, const char* path) {
    eng::GameObject* obj = owner.Find(path);
    return obj ? obj->GetComponent<eng::ui::Label>() : nullptr;
}

// Resetting on read makes a tap count once.
bool TakeSelect(MenuButton* button) {
    if (!button || !button->IsSelect()) return false;
    button->Reset();
    return true;
}

bool TakeBack(MenuInfoManager* info) {
    if (!info || info->GetSelectButton() != MenuButtonType::Back) return false;
    info->ResetSelectButton();
    return true;
}

}  // namespace Qel::MenuScreen

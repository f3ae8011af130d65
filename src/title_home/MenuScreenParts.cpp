/*
 * Helpers shared by the menu screens: a two-key alpha fade, one sound player for the whole
 * process, and lookups that tolerate missing objects. A screen calls Start on its fade and then
 * Step with the elapsed time until that returns true. PlaySe goes through the player last given to
 * SetSePlayer.
 */
#include "title_home/MenuScreenParts.h"

#include "core/assets/PuzzleTextResource.h"
#include "core/libdef.h"
#include "engine/GameObject.h"
#include "engine/ProcessState.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "ui/MenuInfoManager.h"
#include "ui/anim/AnimationProc.h"

namespace Qel::MenuScreen {

namespace {
SePlayer& Player() {
    static SePlayer player;
    return player;
}
[[maybe_unused]] const bool kPlayerReset =
    eng::AddProcessReset("menu screen sounds", [] { Player() = {}; });
}  // namespace

PanelFade::PanelFade() : anim_(std::make_unique<AnimationProc>(2, true, false, 0)) {}
PanelFade::~PanelFade() = default;

void PanelFade::Start(float from, float to) {
    anim_->Reset();
    anim_->SetFrame(0, from, libdef::FADE_TIME);
    anim_->SetFrame(1, to, 0);
    anim_->SetForward();
    anim_->Resume();
}

// The animation advances even with a null panel, so a caller waiting for the end still gets it.
bool PanelFade::Step(float elapsedMs, eng::ui::Panel* panel) {
    anim_->Process(elapsedMs);
    if (panel) panel->SetAlpha(anim_->GetNowValue());
    return anim_->IsEndAnimation();
}

void PlaySe(SE_PUZZLE se) {
    PlayUiSe(Player(), se);
}

void SetSePlayer(SePlayer player) {
    Player() = std::move(player);
}

std::string Text(int id) {
    PuzzleTextResource* texts = PuzzleTextResource::Instance();
    return texts ? texts->Get(id) : std::string();
}

eng::ui::Label* LabelAt(eng::GameObject& owner, const char* path) {
    eng::GameObject* obj = owner.Find(path);
    return obj ? obj->GetComponent<eng::ui::Label>() : nullptr;
}

// The selection is cleared as it is read, so one press of Back is answered once; another button
// stays selected for its own handler.
bool TakeBack(MenuInfoManager* info) {
    if (!info || info->GetSelectButton() != MenuButtonType::Back) return false;
    info->ResetSelectButton();
    return true;
}

}  // namespace Qel::MenuScreen

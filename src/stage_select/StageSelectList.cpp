/*
 * Sets up, places and slides list entries, and keeps the tutorial pointer together with the action
 * that waits for it. An entry's slide is driven by its owner: Start once, then StepInterval each
 * frame until it returns true, then StepMove each frame until it returns true. The entry cannot be
 * touched from Start until that last step.
 */
#include "stage_select/StageSelectList.h"

#include "core/libdef.h"
#include "core/savedata/GlobalVariable.h"
#include "core/savedata/PlayerSystemData.h"
#include "engine/BoxCollider2D.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "stage_select/StageSelectShared.h"
#include "title_home/home/FirstReward.h"
#include "ui/anim/AnimationProc.h"

namespace Qel::StageSelect {

// View and clip move by opposite amounts: card 2 of cells 300 wide gives offset 600, so the view
// goes to x -600 and the clip offset to 600. The other coordinates keep their values.
void ShiftStrip(eng::ui::ScrollView* view, eng::ui::Panel* clip, float offset) {
    if (view) {
        const eng::Vec3 p = view->Owner().LocalPosition();
        view->Owner().SetLocalPosition({-offset, p.y, p.z});
    }
    if (clip) {
        const eng::Vec2 o = clip->ClipOffset();
        clip->SetClipOffset({offset, o.y});
    }
}

eng::GameObject* MakeBaseEntry(const char* templatePath, eng::GameObject* grid, const char* list,
                               const char* name) {
    eng::GameObject* base = grid ? eng::Instantiate(templatePath, grid) : nullptr;
    if (!base) {
        eng::Log::Error(std::string(list) + ": no template " + templatePath);
        return nullptr;
    }
    base->SetName(name);
    base->SetLocalPosition({0.f, 0.f, 0.f});
    base->SetLocalScale({1.f, 1.f, 1.f});
    // The base serves only as a pattern for clones and must not show up as an entry itself.
    base->SetActive(false);
    return base;
}

void PlaceEntries(const std::vector<eng::GameObject*>& entries, eng::ui::ScrollView* scroll,
                  eng::ui::Panel* clip) {
    // Entry 0 stands at y 362, entry 1 at 257 and entry 7 at -373. The pointers are used
    // unchecked, so the vector must hold no null.
    for (size_t i = 0; i < entries.size(); ++i)
        entries[i]->SetLocalPosition({0.f, kFirstEntryY - kEntryStep * static_cast<float>(i), 0.f});
    if (scroll) {
        scroll->ResetPosition();
        scroll->SetDragEnabled(entries.size() > static_cast<size_t>(kMaxUnscrolledEntries));
    }
    if (clip) {
        clip->Owner().SetLocalPosition({0.f, 1.f, 0.f});
        clip->SetClipOffset({0.f, -7.f});
        clip->SetClipRegion({0.f, -38.f}, {800.f, 958.f});
    }
}

void SetTouchable(const std::vector<eng::GameObject*>& entries, bool on) {
    for (eng::GameObject* entry : entries)
        if (auto* collider = entry->GetComponent<eng::BoxCollider2D>()) collider->SetEnabled(on);
}

EntrySlide::EntrySlide()
    : interval_(std::make_unique<AnimationProc>(2, false, false, 0)),
      move_(std::make_unique<AnimationProc>(2, true, false, 0)) {}
// Defined here because the header only declares AnimationProc, and unique_ptr needs the complete
// type to delete it.
EntrySlide::~EntrySlide() = default;

void ArmAnimation(AnimationProc& anim, float from, float to, int frames) {
    anim.Reset();
    anim.SetFrame(0, from, frames);
    anim.SetFrame(1, to, 0);
    anim.SetForward();
}

// Moves only x, so the y given by the placement survives. The entry jumps to the start of the
// slide at once and waits there.
void EntrySlide::Start(eng::GameObject& entry, int intervalFrame) {
    ArmAnimation(*interval_, 0.f, 0.f, intervalFrame);
    ArmAnimation(*move_, kSlideFromX, 0.f, libdef::SECOND / 3);
    eng::Vec3 pos = entry.LocalPosition();
    pos.x = kSlideFromX;
    entry.SetLocalPosition(pos);
    SetTouchable({&entry}, false);
}

bool EntrySlide::StepInterval() {
    interval_->Process();
    return interval_->IsEndAnimation();
}

bool EntrySlide::StepMove(eng::GameObject& entry) {
    move_->Process();
    eng::Vec3 pos = entry.LocalPosition();
    pos.x = move_->GetNowValue();
    const bool done = move_->IsEndAnimation();
    if (done) {
        // Sets the resting place exactly, whatever value the animation ended on.
        pos.x = 0.f;
        SetTouchable({&entry}, true);
    }
    entry.SetLocalPosition(pos);
    return done;
}

// Once the tutorial has ended the action is dropped without being run. With a null target it is
// still stored, and Hide runs it later.
void TutorialGuide::Display(eng::GameObject* target, std::function<void()> action) {
    if (TutorialEnded()) return;
    action_ = std::move(action);
    // An existing pointer is reused where it is: a different target does not move it to a new
    // parent.
    if (!guide_ && target) {
        guide_ = eng::Instantiate(kTemplate, target);
        if (!guide_) eng::Log::Error(std::string("TutorialGuide: no template ") + kTemplate);
    }
    if (eng::GameObject* guide = guide_.Get()) {
        guide->SetLocalPosition({0.f, 0.f, 0.f});
        guide->SetLocalScale({1.f, 1.f, 1.f});
        guide->SetActive(true);
    }
}

void TutorialGuide::Hide() {
    if (eng::GameObject* guide = guide_.Get()) guide->SetActive(false);
    if (!action_) return;
    // The member is emptied before the call, so an action that calls Hide again does not run
    // twice, and one that calls Display keeps the new action it stores.
    auto action = std::move(action_);
    action_ = nullptr;
    action();
}

void ShowPendingFirstReward(FirstRewardDialog* dialog) {
    GlobalVariable* global = GlobalVariable::Instance();
    const PlayerSystemData* data = global ? global->GetSystemData() : nullptr;
    if (dialog && data && data->IsExistFirstRewards()) dialog->ShowDialog(nullptr);
}

}  // namespace Qel::StageSelect

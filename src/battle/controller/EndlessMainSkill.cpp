// The controller's side of a monster skill: the start sequence when a button is pressed and
// the two battle frames of the item phase after the cut-in, which end in the effects.
#include "battle/controller/EndlessMain.h"

#include <fmt/format.h>

#include "core/scenes/EscapeButtonManager.h"
#include "core/sound/SePuzzle.h"
#include "domain/GlobalData.h"
#include "domain/MonsterSkillEntity.h"
#include "domain/SkillInfo.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/ui/Sprite.h"
#include "puzzle/scene/PuzzleSerializeFieldManager.h"
#include "ui/anim/AnimationProc.h"

namespace Qel::Battle {

namespace {
// The item phase's two keys: the effects run on the frame that reaches the second.
constexpr int kItemPhaseFrames = 2;
// The mask darkens the screen at this alpha while the cut-in plays; its fade (0 held for
// three frames, then the full alpha) only runs in the item phase, which hides it.
constexpr float kMaskStartAlpha = 0.3f;
constexpr float kMaskAlpha = 0.7f;
constexpr int kMaskHoldFrames = 3;
constexpr float kMaskDepth = 699;

void SetEscape(bool enable) {
    if (EscapeButtonManager* escape = EscapeButtonManager::Instance())
        escape->SetEnableEscape(enable);
}
}  // namespace

void EndlessMain::InitItem() {
    _useItemCount.fill(0);
    _itemNo = -1;
    _isItemEffect = false;
    if (!_endlessSkill) _endlessSkill = std::make_unique<EndlessSkill>(this);
}

void EndlessMain::LoadingItem() {
    eng::GameObject* layer =
        _puzzleSerializeFieldManager ? _puzzleSerializeFieldManager->GetFullEffectObj() : nullptr;
    eng::GameObject* mask = eng::Instantiate(kMaskTemplate, layer);
    if (!mask) return;
    mask->SetName("PuzzleMaskSprite");
    mask->SetLocalPosition({0, 0, 0});
    mask->SetLocalScale(eng::Vec3::One());
    _maskSprite = mask->GetComponent<eng::ui::Sprite>();
    if (eng::ui::Sprite* sprite = _maskSprite.Get()) {
        sprite->SetColor({0, 0, 0, kMaskAlpha});
        sprite->SetDepth(kMaskDepth);
    }
    mask->SetActive(false);
    _maskAnimationProc = std::make_unique<AnimationProc>(2, true, false, 0);
}

void EndlessMain::StartSkill(int skillNo) {
    _skillBlockType = skillNo;
    BeginItemEffect(skillNo);
}

void EndlessMain::StartSkill(int skillNo, int block, int /*blockPos*/) {
    _skillBlockType = block;
    BeginItemEffect(skillNo);
}

void EndlessMain::BeginItemEffect(int level) {
    const auto* skills = Domain::Core::GlobalData::Instance().MonsterSkillEntity();
    const Domain::Skill::SkillInfo* skill =
        skills ? skills->GetBlockTypeActiveSkillInfo(level) : nullptr;
    if (!skill) return;
    eng::Log::Info(fmt::format("EndlessMain: skill {} ({}) of block level {} begins",
                               skill->GetSkillID(), skill->GetClient(), level + 1));
    _itemNo = skill->GetDirectID();
    if (_puzzleSkill) _puzzleSkill->InitCutInAnim();
    _isItemEffect = true;
    _itemPhaseFrames = 0;
    if (!_endlessSkill) _endlessSkill = std::make_unique<EndlessSkill>(this);
    _endlessSkill->BeginItemEffect(level);
    if (_maskAnimationProc) {
        _maskAnimationProc->SetFrame(0, 0.f, kMaskHoldFrames);
        _maskAnimationProc->SetFrame(1, kMaskAlpha, 0);
        _maskAnimationProc->SetForward();
    }
    if (eng::ui::Sprite* mask = _maskSprite.Get()) {
        mask->gameObject()->SetActive(true);
        mask->SetAlpha(kMaskStartAlpha);
    }
    if (_dungeon) _dungeon->AnimationStop();
    PlaySe(static_cast<int>(SE_PUZZLE::SE_CUT_IN));
    _isSkill = true;
    SetEscape(false);
}

void EndlessMain::UpdateItemEffect(float elapsed) {
    if (_maskAnimationProc) {
        _maskAnimationProc->Process();
        if (eng::ui::Sprite* mask = _maskSprite.Get())
            mask->SetAlpha(_maskAnimationProc->GetNowValue());
    }
    if (++_itemPhaseFrames < kItemPhaseFrames) return;
    _isItemEffect = false;
    if (eng::ui::Sprite* mask = _maskSprite.Get()) mask->gameObject()->SetActive(false);
    if (_dungeon) _dungeon->AnimationStart();
    eng::Log::Info(fmt::format("EndlessMain: skill of block level {} runs", _skillBlockType + 1));
    if (_endlessSkill) _endlessSkill->ExecuteSkill(elapsed);
    _isSkill = false;
    SetEscape(true);
}

void EndlessMain::AddCountUseItem(int itemType) {
    if (itemType >= 0 && itemType < kItemKinds) ++_useItemCount[static_cast<size_t>(itemType)];
}

int EndlessMain::UseItemCount(int itemType) const {
    return itemType >= 0 && itemType < kItemKinds ? _useItemCount[static_cast<size_t>(itemType)]
                                                  : 0;
}

}  // namespace Qel::Battle

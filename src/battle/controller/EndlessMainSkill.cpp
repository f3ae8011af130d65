// The controller's side of a monster skill: the start sequence when a button is pressed and
// the two battle frames of the item phase after the cut-in, which end in the effects.
#include "battle/controller/EndlessMain.h"
#include "core/scenes/EscapeButtonManager.h"
#include "core/sound/SePuzzle.h"
#include "domain/GlobalData.h"
#include "domain/MonsterSkillEntity.h"
#include "domain/SkillInfo.h"

namespace Qel::Battle {

namespace {
// The item phase's two keys: the effects run on the frame that reaches the second.
constexpr int kItemPhaseFrames = 2;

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
    _itemNo = skill->GetDirectID();
    _isItemEffect = true;
    _itemPhaseFrames = 0;
    if (!_endlessSkill) _endlessSkill = std::make_unique<EndlessSkill>(this);
    _endlessSkill->BeginItemEffect(level);
    if (_dungeon) _dungeon->AnimationStop();
    PlaySe(static_cast<int>(SE_PUZZLE::SE_CUT_IN));
    _isSkill = true;
    SetEscape(false);
}

void EndlessMain::UpdateItemEffect(float elapsed) {
    if (++_itemPhaseFrames < kItemPhaseFrames) return;
    _isItemEffect = false;
    if (_dungeon) _dungeon->AnimationStart();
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

// The controller's side of the hero's fight: the monster damage formula's inputs, the
// roster's statuses and speech, and the attack counter's calls from the dig hook.
#include "battle/controller/AttackDamage.h"
#include "battle/controller/EndlessMain.h"
#include "core/savedata/GameSaveData.h"
#include "domain/DecoEntity.h"
#include "domain/DecoSkill.h"
#include "domain/GlobalData.h"
#include "domain/HeroDefenseFactor.h"
#include "domain/HeroEntity.h"
#include "domain/HeroList.h"
#include "domain/MonsterCoefficient.h"
#include "domain/MonsterSkillData.h"
#include "domain/MonsterSkillEntity.h"
#include "domain/MonsterSkillUtility.h"
#include "domain/MonsterUtility.h"
#include "puzzle/scene/PuzzleSerializeFieldManager.h"
#include "puzzle/ui/PuzzleHeroCutInEffect.h"
#include "ui/TutorialManager.h"

namespace Qel::Battle {

namespace {
using Domain::Hero::TypeSpecialAttack;
const eng::Color kSkillSpeech{1, 1, 1, 1};

// The tests run from left to right, so a null list is never asked for its size. An index from 0 to
// GetNum() - 1 passes; everything else makes the getters below answer with their fallback instead
// of indexing the roster.
bool Has(const Domain::Hero::HeroList* list, int index) {
    return list && index >= 0 && index < list->GetNum();
}
}  // namespace

int EndlessMain::GetHeroDefense() const {
    return Has(_heroList, _heroIndex) ? _heroList->GetDefense(_heroIndex) : 0;
}

int EndlessMain::GetHeroAttribute() const {
    return Has(_heroList, _heroIndex) ? static_cast<int>(_heroList->GetAttribute(_heroIndex)) : 0;
}

// The fallback here is 1, while defense and attribute fall back to 0. Both damage calculations
// take the answer as classResist.
float EndlessMain::GetHeroResistFromType(int monsterClass) const {
    return Has(_heroList, _heroIndex) ? _heroList->GetResist(_heroIndex, monsterClass) : 1.f;
}

// Fills the fields that SkillDamageInputs and AttackDamageInputs have in common, so Inputs can be
// any type with these five names. A global that is missing leaves its fields at whatever defaults
// the inputs type gives them.
template <class Inputs>
void EndlessMain::GatherHeroDefence(Inputs& in) const {
    auto& globals = Domain::Core::GlobalData::Instance();
    if (auto* skills = globals.MonsterSkillEntity()) {
        auto& passive = skills->PassiveSkill();
        // The update goes before the read, so the getter answers with the refreshed value. Both
        // damage calculations come through here, so it runs once for each of them.
        passive.UpdateHeroDefenseDown();
        in.defenseDown = passive.GetHeroDefenseDown();
    }
    if (const auto* factor = globals.HeroDefenseFactor())
        in.stageDefenseFactor = factor->GetDefenseFactor();
    // Has to be set before the deco lookups: the percent skill takes it as its base, while the
    // plus skill is asked with a base of 0.
    in.heroDefense = GetHeroDefense();
    if (const auto* deco = globals.DecoEntity()) {
        using Domain::Deco::DecoSkillType;
        in.decoDefensePlus =
            deco->GetSettingDecoSkillValue(static_cast<int>(DecoSkillType::HeroDefensePlus), 0.f);
        in.decoDefensePercent =
            deco->GetSettingDecoSkillValue(static_cast<int>(DecoSkillType::HeroDefensePercent),
                                           static_cast<float>(in.heroDefense));
    }
}

// The damage argument is output only: the attack comes from the monster equipped for
// _skillBlockType, and the incoming value is never read. The combo, attack-up and deco monster
// bonuses of CaluculateAttackDamage are not gathered here; the passive defense-down is, through
// GatherHeroDefence.
void EndlessMain::CaluculateSkillDamage(int& damage) const {
    using Domain::Monster::MonsterUtility;
    auto& globals = Domain::Core::GlobalData::Instance();
    const GameSaveData* save = GameSaveData::Instance();
    // Without save data the id is 0, which is also a real monster's id, so the calculation goes on
    // with that monster instead of stopping.
    const int monsterId =
        save ? save->GetMonsterIDFromEquippedMonsterBlockLevel(_skillBlockType) : 0;
    SkillDamageInputs in;
    in.attack = MonsterUtility::GetPuzzleAttack(monsterId, -1);
    GatherHeroDefence(in);
    in.attributeRate = MonsterUtility::GetAttributeRate(monsterId, GetHeroAttribute());
    if (const auto* coefficient = globals.MonsterCoefficient())
        in.blockFactor = coefficient->GetBlocktypeFactor(_skillBlockType);
    in.skillRate = Domain::Monster::MonsterSkillUtility::GetEffectValue(
        _skillBlockType, "7", Domain::Monster::MonsterSkillData::Active);
    in.classResist = GetHeroResistFromType(MonsterUtility::GetClass(monsterId));
    damage = ComputeSkillDamage(in);
}

// Here damage is both input and output: the caller passes the hit's base damage and gets the final
// one back. resist is output only.
void EndlessMain::CaluculateAttackDamage(int& damage, float& resist, int monsterId, int block) {
    using Domain::Monster::MonsterUtility;
    auto& globals = Domain::Core::GlobalData::Instance();
    AttackDamageInputs in;
    in.damage = damage;
    GatherHeroDefence(in);
    if (auto* skills = globals.MonsterSkillEntity()) {
        // Without a board the combo counts as 0, and the passive rate is still asked for.
        const int combo = _puzzleBase ? _puzzleBase->GetComboCount() : 0;
        in.attackUpRate = skills->PassiveSkill().GetTotalAttackUpRate(
            combo, block, MonsterUtility::GetType(monsterId));
    }
    if (const auto* deco = globals.DecoEntity()) {
        const int combo = _puzzleBase ? _puzzleBase->GetComboCount() : 0;
        // Both deco bonuses are computed from the same incoming damage, so neither builds on the
        // other. With 100 coming in, both lookups receive 100.
        in.decoComboBonus =
            deco->GetSettingDecoComboAttackSkillValue(combo, static_cast<float>(damage));
        in.decoMonsterBonus =
            deco->GetSettingDecoMonsterAttackSkillValue(monsterId, static_cast<float>(damage));
    }
    in.attributeRate = MonsterUtility::GetAttributeRate(monsterId, GetHeroAttribute());
    in.classResist = GetHeroResistFromType(MonsterUtility::GetClass(monsterId));
    if (const auto* coefficient = globals.MonsterCoefficient())
        in.blockFactor = coefficient->GetBlocktypeFactor(block);
    const AttackDamageResult out = ComputeAttackDamage(in);
    // The caller's variable is overwritten only now, because the deco lookups above still needed
    // the incoming value.
    damage = out.damage;
    resist = out.resist;
}

// The three status queries answer false when no hero stands at _heroIndex, so callers need no
// check of their own.
bool EndlessMain::IsHeroSleepAllowed() const {
    return Has(_heroList, _heroIndex) && _heroList->IsSleep(_heroIndex);
}

bool EndlessMain::IsHeroPalsyAllowed() const {
    return Has(_heroList, _heroIndex) && _heroList->IsPalsy(_heroIndex);
}

bool EndlessMain::IsHeroPoisonAllowed() const {
    return Has(_heroList, _heroIndex) && _heroList->IsPoison(_heroIndex);
}

// An empty string stands for no current hero; the other speech getters do the same.
std::string EndlessMain::GetHeroMsgSleep() const {
    return Has(_heroList, _heroIndex) ? _heroList->GetMsgSleep(_heroIndex) : std::string();
}

std::string EndlessMain::GetHeroMsgPalsy() const {
    return Has(_heroList, _heroIndex) ? _heroList->GetMsgPalsy(_heroIndex) : std::string();
}

std::string EndlessMain::GetHeroMsgPoison() const {
    return Has(_heroList, _heroIndex) ? _heroList->GetMsgPoison(_heroIndex) : std::string();
}

std::string EndlessMain::GetHeroMsgSkill() const {
    return Has(_heroList, _heroIndex) ? _heroList->GetMsgSkill(_heroIndex) : std::string();
}

// Without a hero the answer is TypeSpAtk_Max and not 0. BeginTargetingSpecialAttack casts the
// number back to the enum.
int EndlessMain::GetHeroSkill() const {
    return Has(_heroList, _heroIndex) ? static_cast<int>(_heroList->GetSkill(_heroIndex))
                                      : static_cast<int>(Domain::Hero::TypeSpAtk_Max);
}

int EndlessMain::GetMonsterId(int level) const {
    // The board answers 0 (also a monster's id) until it knows the whole party: the grid
    // then has no monster rather than five rows of the first one.
    if (!_puzzleBase || level < 0 || level >= Puzzle::PuzzleBase::kBlockLevels) return -1;
    // All levels are checked, whichever one was asked for: a single negative one makes every level
    // answer -1.
    for (int l = 0; l < Puzzle::PuzzleBase::kBlockLevels; ++l)
        if (_puzzleBase->Monster(l) < 0) return -1;
    return _puzzleBase->GetMonsterId(level);
}

// The pattern belongs to the roster as a whole, so only the list is checked and not the hero
// index.
int EndlessMain::GetHardBlockPattern() const {
    return _heroList ? _heroList->GetHardBlock() : 0;
}

// With no tutorial manager the tutorial counts as not running.
bool EndlessMain::IsMainTutorialRunning() const {
    return _tutorialManager && !_tutorialManager->IsEndMainTutorial();
}

bool EndlessMain::IsFirstTutorialBattle() const {
    return _tutorialManager && _tutorialManager->IsMainStateCheck(MainTutorialState::Puzzle01);
}

// The count passed in is ignored; the dungeon's gauge decides when the attack is due. During fever
// the gauge is not touched at all.
void EndlessMain::SetTouchCount(int /*num*/) {
    if (IsFever() || !_dungeon) return;
    // The gauge update stands first in the condition, so it also runs while a special attack is
    // under way; the state test then only keeps a second attack from starting. Swapping the two
    // would stop the gauge for that time.
    if (!_dungeon->UpdateAttackGauge() || _dungeon->GetHeroState() == HeroStateSpecialAttack)
        return;
    _dungeon->SetMessage(GetHeroMsgSkill(), kSkillSpeech, -1, true);
    _dungeon->BeginSpecialAttack(this);
    DisplayHeroCutIn(true);
}

// Stores the attack type before the dungeon check, so it is kept even without one. Then exactly
// one of three routes runs: the tutorial's reserve targeting, marking blocks on the board, or the
// dungeon's normal targeting.
void EndlessMain::BeginTargetingSpecialAttack() {
    _attackType = static_cast<TypeSpecialAttack>(GetHeroSkill());
    if (!_dungeon) return;
    // Tested before the block range, so during the main tutorial a block attack goes to the
    // reserve targeting as well.
    if (IsMainTutorialRunning()) {
        _dungeon->TargetingSpecialAttackOfReserve(_attackType);
        return;
    }
    // The range test relies on the enum keeping BlockLv1 to BlockLv5 together; a value inserted
    // between them would be treated as a block attack.
    if (_attackType >= Domain::Hero::TypeSpAtk_BlockLv1 &&
        _attackType <= Domain::Hero::TypeSpAtk_BlockLv5) {
        _blockTargetInterval = 30;
        // Blocks are matched by their next type, not their current one. The return below applies
        // with or without a board, so a block attack never reaches the dungeon's targeting.
        if (_puzzleBase)
            for (const auto& column : _puzzleBase->GetBlockColumnList())
                for (Puzzle::PuzzleBlock* block : column->Blocks())
                    if (IsTargetBlock(block->getNextType())) block->BeginTargetEffect();
        return;
    }
    _dungeon->TargetingSpecialAttack(_attackType);
}

// The interval is stored as well as handed to the board; without a board only the stored value
// changes.
void EndlessMain::ChangeTargetingSpecialAttack(int interval) {
    _blockTargetInterval = interval;
    if (_puzzleBase) _puzzleBase->ChangeTargetEffect(interval);
}

void EndlessMain::StopTargetingSpecialAttack() {
    if (_puzzleBase) _puzzleBase->ClearBlockTarget();
}

// A count of 3 shows "防御×3". At 0 or below the text is still written, but the label is hidden.
void EndlessMain::SetPreventAttackLabel(int count) {
    if (!_preventLabel) return;
    _preventLabel->SetText("防御×" + std::to_string(count));
    _preventLabel->gameObject()->SetActive(count > 0);
}

}  // namespace Qel::Battle

/*
 * Keeps the text lines of a battle overlay and writes them to the labels of its panels. Effect and
 * monster lines have fixed slots that are replaced in place, while damage lines form a list that
 * drops its oldest entry when full; each change rebuilds the whole label. The figures are worked
 * out here from master data, passive and deco skills and the values read through the battle
 * interface. Hero HP is a running copy, so SetHeroData has to come before the first damage entry,
 * and hits have to be logged in the order they happen.
 */
#include "debug/EndlessDebugLogManager.h"

#ifdef QEL_DEBUG_TOOLS

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "battle/controller/AttackDamage.h"
#include "battle/controller/EndlessMain.h"
#include "core/libdef.h"
#include "core/savedata/GameSaveData.h"
#include "domain/DecoEntity.h"
#include "domain/DecoSkill.h"
#include "domain/GlobalData.h"
#include "domain/HeroDefenseFactor.h"
#include "domain/MonsterCoefficient.h"
#include "domain/MonsterEntity.h"
#include "domain/MonsterSkillData.h"
#include "domain/MonsterSkillEntity.h"
#include "domain/MonsterUtility.h"
#include "domain/PassiveSkill.h"
#include "domain/SkillEffect.h"
#include "domain/SkillInfo.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "puzzle/board/PuzzleBase.h"

namespace Qel {

using Domain::Core::GlobalData;
using Domain::Deco::DecoSkillType;
using Domain::Monster::MonsterUtility;

// --- The battle read ---

int EndlessMainLogBattle::HeroDefense() const {
    return main_.GetHeroDefense();
}
int EndlessMainLogBattle::HeroAttribute() const {
    return main_.GetHeroAttribute();
}
int EndlessMainLogBattle::HeroTurn() const {
    return main_.GetHeroTurn();
}
int EndlessMainLogBattle::ComboCount() const {
    const auto* board = main_.GetBoard();
    // Without a board the combo counts as 0.
    return board ? board->GetComboCount() : 0;
}
float EndlessMainLogBattle::HeroResist(int monsterClass) const {
    return main_.GetHeroResistFromType(monsterClass);
}

// --- Number forms ---

std::string BaseLogInfo::Colored(ColorType type, const std::string& text) {
    // White stays for a value outside the four cases; the "[-]" at the end closes the colour.
    const char* code = "[ffffff]";
    switch (type) {
        case ColorType::Effect: code = "[00ff00]"; break;
        case ColorType::Monster: code = "[ffff00]"; break;
        case ColorType::Damage: code = "[ff00ff]"; break;
        case ColorType::Active: code = "[ff0000]"; break;
    }
    return code + text + "[-]";
}

std::string BaseLogInfo::Sign(double value) {
    // Full-width signs, and none for zero. Callers pass the absolute value to Number, so the minus
    // is not printed twice.
    return value > 0 ? "＋" : value < 0 ? "－" : "";
}

std::string BaseLogInfo::Number(double value) {
    // Two places, so a factor's float error (1.1 x 100 = 110.00000238) does not show.
    const double rounded = std::round(value * 100.0) / 100.0;
    // Whole results print without decimals, so 110.00000238 gives "110" and 1.256 gives "1.26".
    // The bound keeps the cast within the range of long long; larger values, infinity and NaN go
    // to the general format.
    if (rounded == std::floor(rounded) && std::fabs(rounded) < 1e15)
        return fmt::format("{}", static_cast<long long>(rounded));
    return fmt::format("{}", rounded);
}

// Takes a share where 0 means no effect: 0.25 gives "＋25%" and -0.1 gives "－10%".
std::string BaseLogInfo::Percent0(double value) {
    if (value == 0) return "-";
    return Sign(value) + Number(std::fabs(value * 100.0)) + "%";
}

std::string BaseLogInfo::Percent1(double value) {
    // Takes a factor where 1 means no change: 1.5 gives "50%" and 0.75 gives "-25%". The
    // comparison uses the rounded text, so a float remainder next to 1 still shows "-"; a factor
    // of 0 does too.
    const double over = value * 100.0 - 100.0;
    if (value == 0 || Number(over) == "0") return "-";
    return Number(over) + "%";
}

std::string BaseLogInfo::Modifier(double value, const char* unit) {
    // Tested after rounding, so 0.004 shows "-" and not a signed zero; 1.5 with "秒" gives "＋1.5秒".
    if (Number(value) == "0") return "-";
    return Sign(value) + Number(std::fabs(value)) + unit;
}

namespace {
using Color = BaseLogInfo::ColorType;

Domain::Monster::MonsterSkillEntity* Skills() {
    return GlobalData::Instance().MonsterSkillEntity();
}
float Deco(DecoSkillType type, float origin) {
    const auto* deco = GlobalData::Instance().DecoEntity();
    // Without deco data the bonus is 0, which changes no sum and which Modifier shows as "-".
    return deco ? deco->GetSettingDecoSkillValue(static_cast<int>(type), origin) : 0.f;
}
int EquippedMonster(int block) {
    const GameSaveData* save = GameSaveData::Instance();
    return save ? save->GetMonsterIDFromEquippedMonsterBlockLevel(block) : 0;
}
std::string MonsterName(int id) {
    const auto* monsters = GlobalData::Instance().MonsterEntity();
    return monsters ? monsters->GetMonsterName(id) : std::string();
}
float BlockFactor(int block) {
    const auto* coefficient = GlobalData::Instance().MonsterCoefficient();
    // The fallback is 1, because callers multiply by this factor.
    return coefficient ? coefficient->GetBlocktypeFactor(block) : 1.f;
}
const Domain::Skill::SkillInfo* ActiveSkill(int block) {
    auto* skills = Skills();
    return skills ? skills->GetBlockTypeActiveSkillInfo(block) : nullptr;
}
}  // namespace

// --- The overlay ---

EndlessDebugLogManager::EndlessDebugLogManager(const DebugLogBattle& battle,
                                               eng::GameObject* baseObj)
    : battle_(battle), base_(baseObj) {
    for (int i = 0; i < static_cast<int>(LogType::Max); ++i) {
        // kPanels is indexed by LogType, so both have to keep the same order. A missing base,
        // panel or label leaves an empty reference; later calls skip it, and the lines are still
        // stored.
        eng::GameObject* panel = baseObj ? baseObj->Find(kPanels[i]) : nullptr;
        panels_[static_cast<size_t>(i)] = panel;
        eng::GameObject* label = panel ? panel->Find("Label") : nullptr;
        labels_[static_cast<size_t>(i)] = label ? label->GetComponent<eng::ui::Label>() : nullptr;
    }
}

bool EndlessDebugLogManager::Active() const {
    eng::GameObject* base = base_.Get();
    return base && base->ActiveSelf();
}

void EndlessDebugLogManager::SetActive(bool active) {
    if (eng::GameObject* base = base_.Get()) base->SetActive(active);
}

void EndlessDebugLogManager::SetHeroData(int hp) {
    // Both values start equal; from then on only hp_ changes with the logged hits, while maxHp_
    // serves HpAfter for the half mark.
    hp_ = maxHp_ = hp;
}

void EndlessDebugLogManager::SetPanelActive(LogType type, bool active) {
    if (eng::GameObject* panel = panels_[static_cast<size_t>(type)].Get()) panel->SetActive(active);
}

const std::string& EndlessDebugLogManager::Line(LogType type, int index) const {
    // A static string, so the returned reference stays valid for a type or index without a line.
    static const std::string none;
    // A negative index turns into a huge number here, but it is used only after the range checks
    // below.
    const auto at = static_cast<size_t>(index);
    switch (type) {
        case LogType::Effect: return index >= 0 && index < kEffectLines ? effect_[at] : none;
        case LogType::Monster: return index >= 0 && index < kMonsterLines ? monster_[at] : none;
        case LogType::Damage: return index >= 0 && index < MaxDamageLogs ? damage_[at] : none;
        default: return none;
    }
}

std::string EndlessDebugLogManager::LabelText(LogType type) const {
    std::string text;
    const int count = type == LogType::Effect    ? kEffectLines
                      : type == LogType::Monster ? kMonsterLines
                                                 : MaxDamageLogs;
    for (int i = 0; i < count; ++i) {
        const std::string& line = Line(type, i);
        // The first empty line ends the text, so lines have to be filled from the front without
        // gaps.
        if (line.empty()) break;
        text += line + "\n";
    }
    return text;
}

void EndlessDebugLogManager::Refresh(LogType type) {
    if (eng::ui::Label* label = labels_[static_cast<size_t>(type)].Get())
        label->SetText(LabelText(type));
}

void EndlessDebugLogManager::SetEffectLine(EffectLog slot, const std::string& text) {
    // The colour codes make even an empty text a non-empty line, so a slot once set does not end
    // the label early.
    effect_[static_cast<size_t>(slot)] = BaseLogInfo::Colored(Color::Effect, text);
    Refresh(LogType::Effect);
}

Battle::SkillDamageInputs EndlessDebugLogManager::DefenceInputs() const {
    Battle::SkillDamageInputs in;
    if (auto* skills = Skills()) {
        // The update has to come before the read, so that the value returned matches the current
        // passive skills.
        skills->PassiveSkill().UpdateHeroDefenseDown();
        in.defenseDown = skills->PassiveSkill().GetHeroDefenseDown();
    }
    if (const auto* factor = GlobalData::Instance().HeroDefenseFactor())
        in.stageDefenseFactor = factor->GetDefenseFactor();
    in.heroDefense = battle_.HeroDefense();
    in.decoDefensePlus = Deco(DecoSkillType::HeroDefensePlus, 0.f);
    // The percent bonus is requested with the hero's defence as its origin, so in.heroDefense must
    // be set first.
    in.decoDefensePercent =
        Deco(DecoSkillType::HeroDefensePercent, static_cast<float>(in.heroDefense));
    return in;
}

// The factors scale only the base defence; both deco bonuses are amounts and are added afterwards.
// With down 0.5, stage 2, defence 100 and bonuses of 10 and 5 the result is 100 + 15 = 115.
float EndlessDebugLogManager::HeroDefence(const Battle::SkillDamageInputs& in) {
    return in.defenseDown * in.stageDefenseFactor * static_cast<float>(in.heroDefense) +
           in.decoDefensePlus + in.decoDefensePercent;
}

void EndlessDebugLogManager::UpdateEffectLogHeroCatch(float now, float value) {
    SetEffectLine(EffectLog::ID3, "勇者捕獲率 / " + BaseLogInfo::Percent0(now) + " / - / " +
                                      BaseLogInfo::Percent0(value) + " / - / ");
}

void EndlessDebugLogManager::UpdateEffectLogExtensionFall(int time) {
    auto* skills = Skills();
    const double passive = skills ? skills->PassiveSkill().GetBlockFallExtension() : 0.0;
    const double deco = Deco(DecoSkillType::ComboExtension, static_cast<float>(time));
    // The time arrives in units of libdef::SECOND and is turned into seconds, in which the passive
    // and deco parts are added. A base of 5 with 1 and 0.5 shows 6.5, 5, ＋1 and ＋0.5.
    const double base = static_cast<double>(time) / libdef::SECOND;
    SetEffectLine(EffectLog::ID6, "コンボ受付時間延長 / " + BaseLogInfo::Number(passive + deco + base) +
                                      "秒 / " + BaseLogInfo::Number(base) + "秒 / " +
                                      BaseLogInfo::Modifier(passive, "秒") + " / " +
                                      BaseLogInfo::Modifier(deco, "秒"));
}

void EndlessDebugLogManager::UpdateEffectLogDefenseDown() {
    const Battle::SkillDamageInputs in = DefenceInputs();
    const float deco = in.decoDefensePlus + in.decoDefensePercent;
    const auto factor = [](double v) { return v == 1.0 ? std::string("-") : "×" + BaseLogInfo::Number(v); };
    // The total is rounded up for display only; AddDamageLog subtracts the unrounded value.
    SetEffectLine(EffectLog::ID15,
                  "勇者防御力 / " + std::to_string(static_cast<int>(std::ceil(HeroDefence(in)))) +
                      " / " + std::to_string(in.heroDefense) + " / " + factor(in.defenseDown) +
                      " / " + factor(deco));
}

void EndlessDebugLogManager::UpdateEffectLogLowerAttackFrequency(int turn) {
    auto* skills = Skills();
    const int passive = skills ? skills->PassiveSkill().GetAttackFrequency() : 0;
    const float deco = Deco(DecoSkillType::HeroDigNumPlus, 0.f);
    // The first figure is the caller's turn count as given, not a sum of the three behind it.
    SetEffectLine(EffectLog::ID22, "勇者攻撃頻度 / " + std::to_string(turn) + "回 / " +
                                       std::to_string(battle_.HeroTurn()) + "回 / " +
                                       BaseLogInfo::Modifier(passive, "回") + " / " +
                                       BaseLogInfo::Modifier(deco, "回"));
}

void EndlessDebugLogManager::RebuildAvoidance(int block, int nowNum) {
    if (block < 0 || block >= kMonsterLines) return;
    const auto at = static_cast<size_t>(block);
    std::string text = "ブロック" + std::to_string(block) + "攻撃回避 / ";
    // Adds up the values of every effect with ID "19" among the skill's three slots. A sum of 0,
    // also when there is no skill, shows dashes and leaves the stored count alone.
    float sum = 0.f;
    if (const auto* skill = ActiveSkill(block))
        for (int i = 0; i < 3; ++i)
            if (const auto* effect = skill->GetSkillEffect(i); effect && effect->GetEffectID() == "19")
                sum += effect->GetEffectValue();
    if (sum > 0.f) {
        // The count can only go down here: a stored 3 stays 3 when nowNum is 5 and becomes 2 when
        // nowNum is 2. Raising it takes SetEffectLogCanselNum.
        avoidance_[at] = std::min(avoidance_[at], nowNum);
        text += std::to_string(avoidance_[at]) + " / " + BaseLogInfo::Number(sum);
    } else {
        text += "- / -";
    }
    // The slot is found by adding the block, so the enum values from ID19_1 on have to be
    // consecutive, one for each block.
    SetEffectLine(static_cast<EffectLog>(static_cast<int>(EffectLog::ID19_1) + block),
                  text + " / - / -");
}

void EndlessDebugLogManager::SetEffectLogCanselNum(int block, int nowNum) {
    if (block < 0 || block >= kMonsterLines) return;
    // Stored before the rebuild, so the minimum taken there gives exactly nowNum, even when it is
    // higher than before.
    avoidance_[static_cast<size_t>(block)] = nowNum;
    RebuildAvoidance(block, nowNum);
}

void EndlessDebugLogManager::UpdateEffectLogCanselNum(int nowNum) {
    // One count is offered to all blocks and lowers only those that stand above it.
    for (int block = 0; block < kMonsterLines; ++block) RebuildAvoidance(block, nowNum);
}

float EndlessDebugLogManager::AttackUpRate(int id, int block) const {
    auto* skills = Skills();
    // The rate depends on the current combo count as well as on block and monster type, so it can
    // change between two calls with the same arguments. Without skill data it is 1, which leaves
    // the attack as it is.
    return skills ? skills->PassiveSkill().GetTotalAttackUpRate(battle_.ComboCount(), block,
                                                                MonsterUtility::GetType(id))
                  : 1.f;
}

std::string EndlessDebugLogManager::MonsterLine(int id, int block) const {
    const int equipped = EquippedMonster(block);
    const float base = static_cast<float>(MonsterUtility::GetPuzzleAttack(id, -1));
    const float rate = AttackUpRate(id, block);
    float decoBonus = 0.f;
    if (const auto* deco = GlobalData::Instance().DecoEntity())
        decoBonus = deco->GetSettingDecoComboAttackSkillValue(battle_.ComboCount(), base) +
                    deco->GetSettingDecoMonsterAttackSkillValue(id, base);
    // Rounded up and at least 1. A base of 200 with rate 1.5 and a deco bonus of 15 gives 315, and
    // the line lists 315, 200, 50% and 15.
    const int attack = std::max(1, static_cast<int>(std::ceil(decoBonus + rate * base)));
    return BaseLogInfo::Colored(
        Color::Monster, MonsterName(equipped) + " / " + std::to_string(attack) + " / " +
                            BaseLogInfo::Number(base) + " / " + BaseLogInfo::Percent1(rate) +
                            " / " + BaseLogInfo::Number(decoBonus));
}

void EndlessDebugLogManager::AddMonsterLog(int id, int block) {
    if (block < 0 || block >= kMonsterLines) return;
    const auto at = static_cast<size_t>(block);
    // The rate is kept beside the line so that UpdateMonsterLog can tell whether a rebuild is due.
    attackRate_[at] = AttackUpRate(id, block);
    rateBuilt_[at] = true;
    monster_[at] = MonsterLine(id, block);
    Refresh(LogType::Monster);
}

void EndlessDebugLogManager::UpdateMonsterLog(int id, int block) {
    if (block < 0 || block >= kMonsterLines) return;
    const auto at = static_cast<size_t>(block);
    // The rate alone decides: an unchanged one keeps the line, and rateBuilt_ makes the first call
    // build it. The exact float comparison works because equal inputs give the same value again.
    // AddMonsterLog rebuilds without asking.
    if (rateBuilt_[at] && AttackUpRate(id, block) == attackRate_[at]) return;
    AddMonsterLog(id, block);
}

int EndlessDebugLogManager::HpAfter(int hp, int maxHp, int count, int dmg, bool dead,
                                    bool status) {
    const int d = hp - count * dmg;
    // A deadly hit subtracts all count hits and stops at 0.
    if (dead) return std::max(d, 0);
    // The test looks at a single hit, while d subtracts all of them. With 10 HP and a hit of 12,
    // only 1 HP is taken and 9 remain.
    if (status) return hp - dmg < 1 ? hp - 1 : d;
    const int half = maxHp / 2;
    // A single hit that would bring HP to half the maximum or below takes exactly half the maximum
    // instead, or everything when less than half is left. With a maximum of 100 and hits of 40, 80
    // HP becomes 30 and 45 HP becomes 0.
    if (half >= hp - dmg) return hp < half ? 0 : hp - half;
    return d;
}

void EndlessDebugLogManager::PushDamageStore(const std::string& line) {
    if (damageCount_ == MaxDamageLogs) {
        // Moves the oldest line to the last slot, where the new one overwrites it. The others keep
        // their order and stay packed from the front, as LabelText needs.
        std::rotate(damage_.begin(), damage_.begin() + 1, damage_.end());
        --damageCount_;
    }
    damage_[static_cast<size_t>(damageCount_++)] = line;
    Refresh(LogType::Damage);
}

void EndlessDebugLogManager::AddDamageLog(int maxcombo, int count, int id, int damage, bool bDead,
                                          int block, bool bStatus) {
    float decoCombo = 0.f, decoMonster = 0.f;
    if (const auto* deco = GlobalData::Instance().DecoEntity()) {
        // Both deco bonuses are worked out from the plain damage, before block factor and attack
        // rate are applied.
        decoCombo = deco->GetSettingDecoComboAttackSkillValue(battle_.ComboCount(),
                                                              static_cast<float>(damage));
        decoMonster =
            deco->GetSettingDecoMonsterAttackSkillValue(id, static_cast<float>(damage));
    }
    const float attribute = MonsterUtility::GetAttributeRate(id, battle_.HeroAttribute());
    const float raised =
        BlockFactor(block) * static_cast<float>(damage) * AttackUpRate(id, block);
    // Defence is subtracted before the attribute rate multiplies, and each hit deals at least 1.
    // Damage 300 with block factor 1 and rate 1.5 gives 450; bonuses of 30 and a defence of 130
    // make 350, and an attribute rate of 2 makes 700.
    const int dmg = std::max(
        1, static_cast<int>(
               std::ceil(attribute * (raised + decoCombo + decoMonster - HeroDefence(DefenceInputs())))));
    // Kept for the text, since HpAfter may take a different amount than count times dmg.
    const int before = hp_;
    hp_ = HpAfter(hp_, maxHp_, count, dmg, bDead, bStatus);
    // A maxcombo of 0 shows as "ALL", and 4 shows as "4C". Three hits of 700 then read "DMG2100
    // (700)".
    const std::string combo = maxcombo == 0 ? "ALL" : std::to_string(maxcombo) + "C";
    PushDamageStore(BaseLogInfo::Colored(
        Color::Damage, combo + " / " + MonsterName(id) + " / DMG" + std::to_string(count * dmg) +
                           " (" + std::to_string(dmg) + ") / 勇者HP" + std::to_string(before) +
                           " → " + std::to_string(hp_)));
}

void EndlessDebugLogManager::AddActiveLog(int block) {
    const int monster = EquippedMonster(block);
    const auto* skill = ActiveSkill(block);
    std::string ids, amounts;
    // Counts from 1 for the text, while the skill's effect slots count from 0.
    for (int i = 1; i <= 3; ++i) {
        const auto* effect = skill ? skill->GetSkillEffect(i - 1) : nullptr;
        const bool missing = !effect || effect->IsEmpty();
        ids += missing ? " - / " : std::to_string(i) + "効果:" + effect->GetEffectID() + " / ";
        // The separator is added before the check for a missing effect, so the line keeps three
        // amount columns.
        if (i > 1) amounts += " / ";
        if (missing) {
            amounts += " - ";
            continue;
        }
        double amount = effect->GetEffectValue();
        if (effect->GetEffectID() == "7") {
            // The attribute strike on the hero, as the battle deals it.
            Battle::SkillDamageInputs in = DefenceInputs();
            // DefenceInputs has filled the hero's side; the attacker's side is added here from the
            // monster equipped on the block.
            in.attack = MonsterUtility::GetPuzzleAttack(monster, -1);
            in.skillRate = effect->GetEffectValue();
            in.blockFactor = BlockFactor(block);
            in.attributeRate = MonsterUtility::GetAttributeRate(monster, battle_.HeroAttribute());
            in.classResist = battle_.HeroResist(MonsterUtility::GetClass(monster));
            const int strike = Battle::ComputeSkillDamage(in);
            // The strike lowers the running HP, never below 0, so the next damage entry starts
            // from the reduced value.
            hp_ = std::max(0, hp_ - strike);
            // The damage dealt replaces the effect's own value in the text, so a strike of 120
            // reads "＋120".
            amount = strike;
        }
        amounts += std::to_string(i) + "効果量:" + BaseLogInfo::Sign(amount) +
                   BaseLogInfo::Number(std::fabs(amount));
    }
    // Without a skill the line is still written, with ID 0 and three empty effects.
    const int skillId = skill ? skill->GetSkillID() : 0;
    PushDamageStore(BaseLogInfo::Colored(Color::Active, MonsterName(monster) + " / スキルID:" +
                                                            std::to_string(skillId) + " / " +
                                                            ids + amounts));
}

}  // namespace Qel

#endif

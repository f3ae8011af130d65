// The hero field's fight with the board and the monsters: the damage the hero takes, his
// statuses, his attack counter and the special attack that turns board cells into
// obstacles.
#include <cmath>

#include "battle/heroes/DungeonParent.h"
#include "battle/heroes/EndlessDungeon.h"
#include "battle/heroes/MonsterStatus.h"
#include "battle/heroes/SpecialAttackPattern.h"
#include "core/libdef.h"
#include "core/sound/SePuzzle.h"
#include "core/sound/SoundManager.h"
#include "domain/DecoEntity.h"
#include "domain/GlobalData.h"
#include "domain/MonsterSkillEntity.h"
#include "puzzle/board/PuzzleBase.h"
#include "puzzle/effects/BlockMarkEffects.h"

namespace Qel::Battle {

namespace {
using Domain::Hero::TypeSpecialAttack;
constexpr int kVoicePain = 7;
constexpr int kGaugeFrames = 10;
constexpr int kDecoAttackTurn = 1071;
constexpr int kCounterMax = 99;
constexpr int kFps = 30;
constexpr int kTutorialBlockingMax = 18;  // the board's ojamaBlockCountMaxInTutorial
const eng::Color kSleepColour{1, 0.6f, 0.6f, 1};
const eng::Color kPalsyColour{1, 1, 0, 1};
const eng::Color kPoisonColour{0.6f, 0.3f, 0.6f, 1};

}  // namespace

void EndlessDungeon::PlaySe(int se) {
    // With no sound manager the call passes silently, so battle logic can ask for sounds without
    // checking first.
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySE(se);
}

// --- Damage ---

int EndlessDungeon::GetDamage(int monsterId, int damage, int block) {
    // An id of -1 stands for damage with no monster behind it, which goes through unadjusted. For
    // other ids the value returned is whatever CaluculateAttackDamage leaves in damage; resist is
    // passed in as 1 and not read back.
    if (monsterId == -1) return damage;
    float resist = 1.f;
    if (main_) main_->CaluculateAttackDamage(damage, resist, monsterId, block);
    return damage;
}

// Takes a hit off the hero's hit points, with bDead deciding whether it may kill. A non-fatal hit
// is first cut down to one of two floors, and the cut value is what both the hit points and the
// gauge use.
void EndlessDungeon::DamageHero(int monsterId, int damage, bool bDead, int /*block*/, bool bStatus,
                                int /*status*/) {
    if (main_ && main_->IsGameOver()) return;
    // A hit of nothing (or an immune hero's negative value) must never heal him.
    if (damage <= 0) return;
    if (!bDead) {
        if (bStatus) {
            // A status hit leaves at least 1 hit point: at 30 points a hit of 50 becomes 29.
            if (hitPoint_ - damage <= 0) damage = hitPoint_ - 1;
        } else {
            // Other non-fatal hits stop at half of the maximum. With a maximum of 101, half is 50:
            // at 70 points a hit of 30 becomes 20 and leaves 50, while a hero already at 40 loses
            // nothing.
            const int half = hitPointMax_ / 2;
            if (hitPoint_ - damage <= half) damage = hitPoint_ < half ? 0 : hitPoint_ - half;
        }
        // With no hit points left, the status branch gives -1, and subtracting that would add a
        // point.
        damage = std::max(damage, 0);
    }
    hitPoint_ -= damage;
    gaugeHp_->Begin(damage, kGaugeFrames);
    if (!hero_) return;
    // The test is for less than 1 rather than for 0, because a fatal hit isn't clamped: 10 points
    // less 25 gives -15.
    if (hitPoint_ < 1) {
        hero_->BeginDead(main_);
        return;
    }
    // The reaction starts whatever the source of the damage, but the voice needs a monster's hit,
    // a reaction that really began and a hero who is neither asleep nor dead.
    const bool reacted = hero_->BeginDamage(1.f);
    if (monsterId != -1 && reacted && !hero_->IsSleep() && !hero_->IsDead())
        PlayHeroVoice(kVoicePain);
}

// Poison can't kill: at 5 points a damage of 8 becomes 4, and at 1 point it becomes 0. Only the
// gauge moves; the hero plays no damage reaction or voice.
void EndlessDungeon::PoisonDamage(int damage) {
    if ((main_ && main_->IsGameOver()) || damage <= 0) return;
    if (hitPoint_ - damage < 1) damage = std::max(hitPoint_ - 1, 0);
    hitPoint_ -= damage;
    gaugeHp_->Begin(damage, kGaugeFrames);
}

// --- Statuses ---

void EndlessDungeon::UpdateHeroStatus(int status, float percent, float time) {
    // Statuses don't stack or replace one another: while one of the three holds, a new one is
    // dropped, even one of the same kind.
    if (!hero_ || hero_->IsSleep() || hero_->IsParalyze() || hero_->IsPoison()) return;
    bool took = false;
    switch (status) {
        case MonsterStatusPoison:
            took = BeginHeroPoison(percent, time);
            break;
        case MonsterStatusPalsy:
            took = BeginHeroPalsy();
            break;
        case MonsterStatusSleep:
            took = BeginHeroSleep();
            break;
        default:
            break;
    }
    // The time arrives in seconds and is passed on in milliseconds, so 2.5 becomes 2500. A status
    // that was refused sets no pause.
    if (took && main_) main_->SetPauseTimeMs(static_cast<int>(time * 1000.f));
}

bool EndlessDungeon::BeginHeroSleep() {
    // The battle can forbid each status on its own. This check comes before the sound and message,
    // so a refused status leaves no trace; without main_ the status counts as allowed.
    if (!hero_ || (main_ && !main_->IsHeroSleepAllowed())) return false;
    PlaySe(static_cast<int>(SE_PUZZLE::SE_PUZZLE_STATUS_SLEEP));
    hero_->BeginSleep();
    BeginHeroMessage(main_ ? main_->GetHeroMsgSleep() : std::string(), kSleepColour, -1, true);
    return true;
}

bool EndlessDungeon::BeginHeroPalsy() {
    if (!hero_ || (main_ && !main_->IsHeroPalsyAllowed())) return false;
    PlaySe(static_cast<int>(SE_PUZZLE::SE_PUZZLE_STATUS_PALSY));
    hero_->SetParalyze(true);
    BeginHeroMessage(main_ ? main_->GetHeroMsgPalsy() : std::string(), kPalsyColour, -1, true);
    return true;
}

bool EndlessDungeon::BeginHeroPoison(float percent, float time) {
    if (!hero_ || (main_ && !main_->IsHeroPoisonAllowed())) return false;
    PlaySe(static_cast<int>(SE_PUZZLE::SE_PUZZLE_STATUS_POISON));
    // Poison is the one status that hands its strength and time to the hero; sleep and palsy only
    // switch a state on.
    hero_->SetPoison(true, percent, time);
    BeginHeroMessage(main_ ? main_->GetHeroMsgPoison() : std::string(), kPoisonColour, -1, true);
    return true;
}

// Ends poison and palsy only. A sleeping hero stays asleep through this call.
void EndlessDungeon::ResetHeroStatus() {
    if (!hero_) return;
    hero_->SetPoison(false, 0.f, 0.f);
    hero_->SetParalyze(false);
}

// --- The attack counter ---

void EndlessDungeon::ResetAttackGauge(int turnMax) {
    const auto& globals = Domain::Core::GlobalData::Instance();
    int deco = 0;
    if (const auto* decos = globals.DecoEntity())
        deco = static_cast<int>(decos->GetSettingDecoSkillValue(kDecoAttackTurn, 0.f));
    int passive = 0;
    if (const auto* skills = globals.MonsterSkillEntity())
        passive = skills->PassiveSkill().GetAttackFrequency();
    // The new count is the turn limit plus two bonuses: a limit of 5, a decoration worth 1 and a
    // passive skill worth 2 give 8. A missing entity adds 0.
    SetAttackCount(turnMax + deco + passive);
    attackEffect_->Stop();
    // Clearing the flag makes the next countdown begin its targeting afresh when it comes into
    // range.
    isTarget_ = false;
}

// Moves the countdown on by one step and returns true when it stands at 0, which is when the
// attack is due. Near the end it also starts the targeting, then changes the pace of the marks as
// the count falls.
bool EndlessDungeon::UpdateAttackGauge() {
    const int before = turn_;
    // Sleep and palsy freeze the count, but poison doesn't. The targeting code below still runs on
    // the frozen value.
    const bool held = hero_ && (hero_->IsSleep() || hero_->IsParalyze());
    if (!held) {
        if (!main_ || !main_->IsMainTutorialRunning()) {
            SetAttackCount(turn_ - attackGuageAdd_);
        } else {
            // The first tutorial battle has no countdown. On a nearly full board the step is then
            // added back, so with a step of 1 a count of 5 goes to 4 and returns to 5.
            if (!main_->IsFirstTutorialBattle()) SetAttackCount(turn_ - attackGuageAdd_);
            // A board nearly full of obstacles gives the tutorial's player time to clear it.
            if (main_->CountBlockingBlocks() >= kTutorialBlockingMax)
                SetAttackCount(turn_ + attackGuageAdd_);
        }
    }
    // Read again after the updates, so that everything below works on the new count and before
    // keeps the old one for comparison.
    const int now = turn_;
    bool due = false;
    if (now == 0) {
        isTarget_ = false;
        due = true;
    } else if (now <= kTargetDue) {
        // The first call inside the range picks the targets, and later ones only change the marks'
        // interval. Without the flag the targets would be chosen anew on each call.
        if (isTarget_) {
            // The interval shrinks as the strike nears. If kTargetDue were 3, a count of 2 would
            // give 20 and a count of 1 would give 10. Multiplying first matters, since now /
            // kTargetDue alone is 0 in integers below the limit.
            const int interval = kFps * now / kTargetDue;
            const auto type = static_cast<TypeSpecialAttack>(main_ ? main_->GetHeroSkill() : 0);
            // Block-level attacks have their marks changed through main_, the others through the
            // cell marks kept in targetEffect_.
            if (SpecialAttackPattern::IsBlockLevel(type) && main_)
                main_->ChangeTargetingSpecialAttack(interval);
            else
                ChangeTargetEffect(interval);
        } else {
            if (main_) main_->BeginTargetingSpecialAttack();
            isTarget_ = true;
        }
    }
    // The effect plays only when the number really changed, so a frozen count doesn't replay it.
    if (now != before && now <= kTargetDue) attackEffect_->Start(now, kPopFrames);
    return due;
}

void EndlessDungeon::SetAttackGauge(int addTurn) {
    // Only the upper end is limited here: 95 plus 10 gives 99.
    SetAttackCount(std::min(turn_ + addTurn, kCounterMax));
}

void EndlessDungeon::SetPreventAttackCount(int count) {
    // The count and its label are set together; changing the field directly would leave the label
    // behind.
    m_iPreventAttackCount = count;
    if (main_) main_->SetPreventAttackLabel(count);
}

TypeSpecialAttack EndlessDungeon::GetTargetingSpecialAttack(TypeSpecialAttack type) const {
    return SpecialAttackPattern::Resolve(type, ojamaIndex);
}

// --- Targets ---

namespace {
// Turns the board into plain true and false cells, so the pattern code needs no block objects.
// Missing blocks, next blocks and blocks that can't be targets are false, and without a board the
// whole grid is.
SpecialAttackPattern::TargetGrid GridOf(const Puzzle::PuzzleBase* board) {
    SpecialAttackPattern::TargetGrid grid{};
    if (!board) return grid;
    for (int x = 0; x < SpecialAttackPattern::kColumns; ++x)
        for (int y = 0; y <= SpecialAttackPattern::kNextRow; ++y) {
            const Puzzle::PuzzleBlock* block = board->GetBlock(x, y);
            grid[static_cast<size_t>(x)][static_cast<size_t>(y)] =
                block && !block->getIsNext() && block->IsHeroTarget();
        }
    return grid;
}
}  // namespace

// Picks the cells for the coming strike. The chosen cells are stored for ProcSpecialAttack, while
// the marked ones are only shown, so the two lists needn't match.
void EndlessDungeon::TargetingSpecialAttack(TypeSpecialAttack type) {
    targetIndex_.clear();
    Puzzle::PuzzleBase* board = main_ ? main_->GetBoard() : nullptr;
    const int hardBlock = main_ ? main_->GetHardBlockPattern() : 0;
    const auto targets = SpecialAttackPattern::Choose(type, ojamaIndex, hardBlock, GridOf(board),
                                                      [] { return libdef::g_random.GetI(); });
    for (const BoardCell& c : targets.chosen) targetIndex_.push_back({c.x, c.y});
    for (const BoardCell& c : targets.marked) ShowTargetMark(c.x, c.y);
}

void EndlessDungeon::AddTargetingReserve(float x, float y) {
    // Rounds to the nearest cell instead of cutting off, so 2.6 becomes 3 and a small float error
    // can't shift the target by one.
    targetIndexReserve_.push_back(
        {static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))});
}

// Uses cells reserved beforehand in place of the pattern's own choice. The reserve serves once: it
// is emptied even if none of its cells still qualifies, and the normal choice then takes over.
void EndlessDungeon::TargetingSpecialAttackOfReserve(TypeSpecialAttack type) {
    if (!targetIndexReserve_.empty()) {
        targetIndex_.clear();
        const Puzzle::PuzzleBase* board = main_ ? main_->GetBoard() : nullptr;
        for (const Cell& c : targetIndexReserve_) {
            const Puzzle::PuzzleBlock* block = board ? board->GetBlock(c.x, c.y) : nullptr;
            // Checked at the time of use, because the board may have changed since the cell was
            // reserved.
            if (!block || block->getIsNext() || !block->IsHeroTarget()) continue;
            targetIndex_.push_back(c);
            ShowTargetMark(c.x, c.y);
        }
        targetIndexReserve_.clear();
        if (!targetIndex_.empty()) return;
    }
    TargetingSpecialAttack(type);
}

void EndlessDungeon::ChangeTargetEffect(int interval) {
    for (TargetMark& mark : targetEffect_) {
        if (!mark.showing) continue;
        // Stored on the mark as well as sent to the effect, so ShownMarks reports the interval
        // even when the effect object is gone.
        mark.interval = interval;
        if (Puzzle::BlockBrightEffect* effect = mark.effect.Get())
            effect->ChangeRotInterval(interval);
    }
}

// --- The strike ---

int EndlessDungeon::ProcSpecialAttack(TypeSpecialAttack type, bool isHard) {
    if (m_iPreventAttackCount >= 1) {
        // Blocked: nothing turns and the cursor stays; the next cycle chooses afresh.
        SetPreventAttackCount(m_iPreventAttackCount - 1);
        StopTargetEffect();
        if (main_) main_->StopTargetingSpecialAttack();
        return 0;
    }
    Puzzle::PuzzleBase* board = main_ ? main_->GetBoard() : nullptr;
    const BlockType turned = isHard ? BlockTypeHard : BlockTypeOjama;
    int changed = 0;
    // The beams fly from the hero to the struck blocks.
    const eng::Vec2 from = getHeroPos();
    auto change = [&](Puzzle::PuzzleBlock* block) {
        // A target that became an obstacle before the strike is left alone.
        if (!block || !block->IsHeroTarget()) return;
        block->BeginChangeEffect(from.x, from.y);
        block->ChangeType(turned, 0);
        block->setIsNutrient(false);
        ++changed;
    };
    if (board && SpecialAttackPattern::IsBlockLevel(type)) {
        // Blocks are matched by their next type here, not by stored cells, and change still
        // filters out those that are no longer targets.
        for (const auto& column : board->GetBlockColumnList())
            for (Puzzle::PuzzleBlock* block : column->Blocks())
                if (board->IsTargetBlock(block->getNextType())) change(block);
    } else if (board) {
        std::vector<BoardCell> chosen;
        for (const Cell& c : targetIndex_) chosen.push_back({c.x, c.y});
        const int hardBlock = main_ ? main_->GetHardBlockPattern() : 0;
        // Strike gets the same cursor value that was used for choosing, so ojamaIndex must not
        // move before this loop ends.
        for (const BoardCell& c : SpecialAttackPattern::Strike(type, ojamaIndex, hardBlock, chosen))
            change(board->GetBlock(c.x, c.y));
    }
    // The step is looked up for the pattern just used, then the cursor moves on. This happens even
    // if no block turned.
    ojamaIndex += SpecialAttackPattern::CursorStep(SpecialAttackPattern::Resolve(type, ojamaIndex));
    StopTargetEffect();
    if (main_) main_->StopTargetingSpecialAttack();
    return changed;
}

std::vector<EndlessDungeon::ShownMark> EndlessDungeon::ShownMarks() const {
    std::vector<ShownMark> out;
    for (const TargetMark& mark : targetEffect_)
        if (mark.showing) out.push_back({mark.column, mark.row, mark.interval});
    return out;
}

}  // namespace Qel::Battle

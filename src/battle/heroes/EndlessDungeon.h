// The hero field: the corridor beside the board, the current hero, his gauge, attack
// counter, speech bubble and the monster list; the battle's single entry point for what
// happens to the hero. The battle controller steps it and asks it; every operation is
// virtual so the corridor, the hero and the monsters can join behind it one by one and tests
// can stand in for it. As it stands the field keeps the hero's numbers and states only: a
// hero loads at once, walks in and waits, and nothing but a test lowers his hit points.
#pragma once

#include <string>
#include <vector>

#include "battle/heroes/DungeonHero.h"
#include "domain/HeroKinds.h"
#include "engine/ui/Color.h"

namespace Qel::Puzzle {
class PuzzleSerializeFieldManager;
}

namespace Qel::Battle {

class EndlessMain;

class EndlessDungeon {
public:
    using HeroType = Domain::Hero::HeroType;

    EndlessDungeon(EndlessMain* main, HeroType type, int hitPoint,
                   Puzzle::PuzzleSerializeFieldManager* registry)
        : main_(main), registry_(registry), heroType_(type), hitPoint_(hitPoint) {}
    virtual ~EndlessDungeon() = default;

    // --- The frame ---
    virtual void Process(float /*elapsed*/, bool /*isSpecialAttack*/) {}
    virtual void Draw() {}

    // --- Loading (the hero sheets and the monster grid) ---
    virtual int HeroLoading() const { return loading_; }
    // Starts the current hero's sheets (the roster component's resumable loading).
    virtual void CreateTexture(int /*heroIndex*/) { loading_ = HeroLoadingEnd; }
    virtual bool IsMonsterListLoaded() const { return true; }
    // A load that gave up (its own clock ran out): the battle leaves with an error.
    virtual bool IsLoadFailed() const { return false; }

    // --- The hero ---
    virtual void InitializeHero(bool /*bVert*/, bool /*bTraining*/) {
        heroState_ = HeroStateWalkHorz;
    }
    virtual void ResetHero(HeroType type, int index, int hitPoint, int turn) {
        heroType_ = type;
        heroIndex_ = index;
        hitPoint_ = hitPoint;
        turn_ = turn;
        heroState_ = HeroStateWalkHorz;
    }
    virtual void AnimationChangeWalkHorz(bool /*mirror*/) { heroState_ = HeroStateWalkHorz; }
    virtual void MoveHero() {
        if (heroState_ == HeroStateWalkHorz) heroState_ = HeroStateWait;
    }
    virtual void BeginWalkDown() { heroState_ = HeroStateWalkDown; }
    // A pause on the way down; count -1: a random wait, then walking on.
    virtual void BeginWait(int /*count*/, bool /*walkOn*/) {}
    virtual HeroState GetHeroState() const { return heroState_; }
    virtual int getHitPoint() const { return hitPoint_; }
    virtual bool IsGaugeHpZero() const { return hitPoint_ <= 0; }
    virtual void SetHeroName(const std::string& name) { heroName_ = name; }
    virtual void SetAttackCount(int count) { turn_ = count; }
    virtual void SetAttackGuageAdd(int add) { attackGuageAdd_ = add; }
    virtual void DispHeroGauge(bool show) { gaugeShown_ = show; }
    virtual void StopTargetEffect() {}
    // The speech bubble: slot orders the lines, replace drops the one shown.
    virtual void SetMessage(const std::string& text, eng::Color /*color*/, int /*slot*/,
                            bool /*replace*/) {
        message_ = text;
    }

    // --- The corridor and the monsters ---
    virtual void SetScroll(bool scroll) { scroll_ = scroll; }
    virtual void Open() {}
    virtual void StopEntering() {}
    virtual void BeginAttack(bool /*all*/, int /*delay*/) {}
    virtual void BeginMonsterDead(bool /*all*/) {}
    // A hero's special attack lands: the targets become Hard blocks (hard) or Ojama blocks.
    virtual void ProcSpecialAttack(Domain::Hero::TypeSpecialAttack /*type*/, bool /*hard*/) {}
    // The hero's attack counter starts again from his turn count.
    virtual void ResetAttackGauge(int turn) { turn_ = turn; }
    virtual void SetIsMonsterAttack(bool /*a*/, bool /*b*/, bool /*c*/) {}
    virtual void SetMonsterListAttack(bool /*attack*/) {}
    virtual int GetFeverTotalDamage() const { return 0; }
    // Monsters fly out of a cell and attack the hero; kept until the monsters join.
    struct Birth {
        int count, monsterId, attack;
        float srcX, srcY;
        bool fever;
    };
    virtual void BeginBornAndAttack(int count, int monsterId, int attack, float srcX, float srcY,
                                    bool fever) {
        births_.push_back({count, monsterId, attack, srcX, srcY, fever});
    }
    const std::vector<Birth>& Births() const { return births_; }
    // A level-5 group was deleted: the field plays the dragon at its next frame.
    bool m_bProcDragon = false;
    // Special attacks carried out; the Cross attack alternates its pattern with it.
    int ojamaIndex = 0;

    // --- The game over: the victorious hero walks out ---
    virtual void BeginWin() { phaseWin_ = 1; }
    virtual void UpdateWin() {}
    virtual int PhaseWin() const { return phaseWin_; }
    virtual void PartialClear() {}

    // Read-outs for the battle's views and tests.
    const std::string& HeroName() const { return heroName_; }
    const std::string& Message() const { return message_; }
    bool IsGaugeShown() const { return gaugeShown_; }
    bool IsScroll() const { return scroll_; }
    int HeroIndex() const { return heroIndex_; }
    int Turn() const { return turn_; }

protected:
    EndlessMain* main_;
    Puzzle::PuzzleSerializeFieldManager* registry_;
    HeroType heroType_;
    int hitPoint_;
    int heroIndex_ = 0;
    int turn_ = 0;
    int attackGuageAdd_ = 1;
    int loading_ = HeroLoadingEnd;  // the first hero's sheets load with the field
    int phaseWin_ = 0;
    HeroState heroState_ = HeroStateStop;
    bool gaugeShown_ = false;
    bool scroll_ = false;
    std::string heroName_;
    std::string message_;
    std::vector<Birth> births_;
};

}  // namespace Qel::Battle

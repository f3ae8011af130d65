// The battle controller as the hero field and its hero see it: the roster at the current
// hero, the moments the controller waits on (a walk-in ended, the hero waits, sleeps no
// more, has fallen), the status clock it keeps and the flags the field reads. The
// controller implements it; tests of the field and the hero stand in for it.
#pragma once

#include <string>

namespace Qel::Puzzle {
class PuzzleBase;
}

namespace Qel::Battle {

class DungeonParent {
public:
    virtual ~DungeonParent() = default;

    // --- The roster at the current hero ---
    virtual int GetHeroIndex() const = 0;
    virtual int GetHeroID(int index) const = 0;
    virtual int GetHeroRarityType() const = 0;
    virtual int GetHeroHitPoint() const = 0;
    virtual int GetHeroTurn() const = 0;
    virtual std::string GetHeroLevelName() const = 0;

    // --- What the field and the hero report ---
    // A walk-in or drop-in has ended.
    virtual void HeroFinishMove() = 0;
    // The hero's wait animation starts.
    virtual void HeroWaitToWalk() = 0;
    // The wake animation has ended; paralysis was cleared.
    virtual void HeroFinishSleep() = 0;
    virtual void HeroFinishPalsy() = 0;
    // The death begins; the bones are shown.
    virtual void BeginHeroBonus() = 0;
    virtual void HeroIsDead() = 0;
    // The special attack's animation has ended.
    virtual void HeroFinishSpecialAttack() {}
    // A group of level-5 blocks was deleted: the dragon plays.
    virtual void ExecuteProcDragon() {}

    // --- The hero's fight (defaults: a controller without a board or roster) ---
    // A monster's damage per hit against the current hero, and the resist it met.
    virtual void CaluculateAttackDamage(int& /*damage*/, float& /*resist*/, int /*monsterId*/,
                                        int /*block*/) {}
    // The roster lets the status take the current hero.
    virtual bool IsHeroSleepAllowed() const { return true; }
    virtual bool IsHeroPalsyAllowed() const { return true; }
    virtual bool IsHeroPoisonAllowed() const { return true; }
    // The speech for a status taking hold, and for the special attack.
    virtual std::string GetHeroMsgSleep() const { return {}; }
    virtual std::string GetHeroMsgPalsy() const { return {}; }
    virtual std::string GetHeroMsgPoison() const { return {}; }
    // The board as the attack counter reads and strikes it; null without one.
    virtual Puzzle::PuzzleBase* GetBoard() const { return nullptr; }
    // The party's monster of a block level (0 to 4); -1 while the board does not know all five.
    virtual int GetMonsterId(int /*level*/) const { return -1; }
    // The current hero's special-attack type (33: none).
    virtual int GetHeroSkill() const { return 33; }
    // The stage roster's hard-block pattern (0 to 4).
    virtual int GetHardBlockPattern() const { return 0; }
    // Blocking blocks on the board, counted now.
    virtual int CountBlockingBlocks() { return 0; }
    // The main tutorial runs and its next step is the first tutorial battle.
    virtual bool IsMainTutorialRunning() const { return false; }
    virtual bool IsFirstTutorialBattle() const { return false; }
    // Marks on the blocks of one level (the level attacks), their speed and their end.
    virtual void BeginTargetingSpecialAttack() {}
    virtual void ChangeTargetingSpecialAttack(int /*interval*/) {}
    virtual void StopTargetingSpecialAttack() {}
    // The prevent-attack label: "防御×" and the count, hidden at 0.
    virtual void SetPreventAttackLabel(int /*count*/) {}

    // --- The status clock (ms) and the hero time's hold ---
    virtual int PauseTime() const = 0;
    virtual void SetPauseTimeMs(int ms) = 0;
    virtual void SetPauseTime(bool pause) = 0;

    // --- Flags ---
    virtual bool IsInitHero() const = 0;
    virtual bool IsGameOver() const = 0;
    // The battle is in its game state (the corridor scrolls only then).
    virtual bool IsGameRunning() const = 0;
    // The pause screen or a held game (the target marks are not drawn).
    virtual bool IsFieldPaused() const = 0;
    // The board's mirror flag: the side heroes walk in from.
    virtual bool IsBoardMirror() const = 0;
};

}  // namespace Qel::Battle

// Stand-ins around the hero field and its hero: a controller that records what it is told
// and answers from plain fields, and a monster list of hit points on one side of the hero.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "battle/heroes/DungeonParent.h"
#include "battle/heroes/MonsterField.h"

namespace qeltest {

// Notifications leave their trace in counters or, where the argument matters, in vectors in call
// order, so a test can check how often the hero spoke up and with what values. Questions are
// answered from plain fields that a test may change at any point, or by a fixed value where no
// field stands behind them, such as hero ID 1 and turn 10.
struct FakeDungeonParent : Qel::Battle::DungeonParent {
    int GetHeroIndex() const override { return heroIndex; }
    int GetHeroID(int) const override { return 1; }
    int GetHeroRarityType() const override { return 0; }
    int GetHeroHitPoint() const override { return rosterHp; }
    int GetHeroTurn() const override { return 10; }
    std::string GetHeroLevelName() const override { return "Hero"; }
    void HeroFinishMove() override { ++finishMove; }
    void HeroWaitToWalk() override { ++waitToWalk; }
    void HeroFinishSleep() override { ++finishSleep; }
    void HeroFinishPalsy() override { ++finishPalsy; }
    void BeginHeroBonus() override { ++bonus; }
    void HeroIsDead() override { ++dead; }
    void HeroFinishSpecialAttack() override { ++finishSpecial; }
    void ExecuteProcDragon() override { ++dragon; }
    // PauseTime reads back what SetPauseTimeMs stored, and nothing here counts it down, so the
    // value stays until it is written again. SetPauseTime changes only pauseHeld and leaves the
    // milliseconds alone.
    int PauseTime() const override { return pauseTime; }
    void SetPauseTimeMs(int ms) override { pauseTime = ms; }
    void SetPauseTime(bool pause) override { pauseHeld = pause; }
    bool IsInitHero() const override { return initHero; }
    bool IsGameOver() const override { return gameOver; }
    bool IsGameRunning() const override { return gameRunning; }
    bool IsFieldPaused() const override { return false; }
    bool IsBoardMirror() const override { return false; }

    // The fight's questions: the roster's statuses, the board, the tutorial, the targeting.
    bool IsHeroSleepAllowed() const override { return sleepAllowed; }
    bool IsHeroPalsyAllowed() const override { return palsyAllowed; }
    bool IsHeroPoisonAllowed() const override { return poisonAllowed; }
    std::string GetHeroMsgSleep() const override { return "zzz"; }
    std::string GetHeroMsgPalsy() const override { return "shock"; }
    std::string GetHeroMsgPoison() const override { return "ugh"; }
    Qel::Puzzle::PuzzleBase* GetBoard() const override { return board; }
    int GetHeroSkill() const override { return skill; }
    int GetHardBlockPattern() const override { return hardBlock; }
    int CountBlockingBlocks() override { return blocking; }
    bool IsMainTutorialRunning() const override { return tutorial; }
    bool IsFirstTutorialBattle() const override { return firstTutorialBattle; }
    void BeginTargetingSpecialAttack() override {
        // The count goes up before the callback, so onTargeting already sees the new number. The
        // callback is optional, and calling an empty std::function would throw.
        ++targetings;
        if (onTargeting) onTargeting();
    }
    void ChangeTargetingSpecialAttack(int interval) override { blockIntervals.push_back(interval); }
    void StopTargetingSpecialAttack() override { ++stopTargetings; }
    void SetPreventAttackLabel(int count) override { preventLabels.push_back(count); }

    bool gameOver = false;
    bool sleepAllowed = true, palsyAllowed = true, poisonAllowed = true;
    // Borrowed, not owned: the test keeps the board alive. GetBoard answers null until one is set.
    Qel::Puzzle::PuzzleBase* board = nullptr;
    int skill = 0, hardBlock = 0, blocking = 0;
    bool tutorial = false, firstTutorialBattle = false;
    int targetings = 0, stopTargetings = 0;
    std::function<void()> onTargeting;
    std::vector<int> blockIntervals, preventLabels;

    int heroIndex = 0;
    int rosterHp = 100;
    int finishMove = 0, waitToWalk = 0, finishSleep = 0, finishPalsy = 0, bonus = 0, dead = 0,
        finishSpecial = 0, dragon = 0;
    int pauseTime = 0;
    bool pauseHeld = false;
    bool initHero = false;
    bool gameRunning = true;
};

// Monsters by hit points, all on one side (1 left, 2 right, else in front).
struct FakeMonsterList : Qel::Battle::MonsterField {
    // A monster stands while its hit points are above zero. Beaten ones stay in the list at 0, and
    // an empty list has none standing.
    bool IsMonster() const override {
        return std::any_of(hp.begin(), hp.end(), [](int v) { return v > 0; });
    }
    bool IsAllDisable() const override { return allDisabled; }
    // The side counts only while a monster stands: with side 1, hp {0, 2} answers 1 and hp {0, 0}
    // answers -1.
    int FirstMonsterDirection() const override { return IsMonster() ? side : -1; }
    void BeginDead(bool bCritical, bool /*containMove*/) override {
        // One blow reaches every standing monster: hp {3, 1, 0} becomes {2, 0, 0}, or {0, 0, 0}
        // when critical. It is counted even when nobody stands.
        ++blows;
        for (int& v : hp)
            if (v > 0) v = bCritical ? 0 : v - 1;
    }

    std::vector<int> hp;
    int side = 0;
    bool allDisabled = false;
    int blows = 0;
};

}  // namespace qeltest

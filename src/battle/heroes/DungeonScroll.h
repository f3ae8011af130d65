// The corridor behind the hero: its tiles scroll while the hero walks down, its door opens
// for the next hero. What the hero field needs of it is kept here (the flags, the door's
// height, whether the exit is in view, and how often it scrolled) until the corridor's own
// tiles and door join.
#pragma once

namespace Qel::Battle {

class DungeonScroll {
public:
    enum ScrollDepth {
        BeginHero = 4,
        BeginHeroEffect = 5,
        GoingHero = 8,
        GoingHeroEffect = 9,
        Maou = 10,
    };

    DungeonScroll(int stageNo, float heroX) : stageNo_(stageNo), heroX_(heroX) {}

    bool IsScroll = false;
    bool IsEnter = false;
    bool IsOpen = false;
    bool IsTutorial = false;

    // Where a new hero appears: the door at the top of the corridor.
    float DoorPosition() const { return doorPosition_; }
    void SetDoorPosition(float y) { doorPosition_ = y; }
    bool IsExit() const { return false; }
    void Update() {
        ++updates_;
        if (IsScroll) ++scrolledFrames_;
    }

    // The lost battle: the corridor back at its start, then its entrance's front art shown.
    void Reset() { ++resets_; }
    void SetGameOver() { gameOver_ = true; }
    bool IsGameOver() const { return gameOver_; }
    int Resets() const { return resets_; }

    int StageNo() const { return stageNo_; }
    float HeroX() const { return heroX_; }
    int Updates() const { return updates_; }
    int ScrolledFrames() const { return scrolledFrames_; }

private:
    int stageNo_;
    float heroX_;
    float doorPosition_ = 0.f;
    int updates_ = 0;
    int scrolledFrames_ = 0;
    int resets_ = 0;
    bool gameOver_ = false;
};

}  // namespace Qel::Battle

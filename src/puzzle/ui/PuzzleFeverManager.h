// The fever as the battle and the board see it: a facade over the fever controller on the
// scene. The battle installs four callbacks (start, end begins, end, game hold), feeds the
// gauge with each birth-giving group's combo, holds the clock while a hero is down or the
// pause panel is open, and asks IsFever.
#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace eng {
class PropertyTable;
}

namespace Qel::Puzzle {

class PuzzleFeverController;

class PuzzleFeverManager : public eng::Component {
public:
    struct Callbacks {
        std::function<void()> feverStart;
        std::function<void()> feverEndBegin;
        std::function<void()> feverEnd;
        std::function<void(bool)> gamePause;
    };
    static void DescribeProperties(eng::PropertyTable& t);

    void Initialize(Callbacks callbacks);
    bool IsFever() const;
    void AddGaugeValue(int comboCount);
    static int GetAddGaugeValue(int comboCount);
    void SetGaugeMax();
    void SetFeverTimeStop(bool isStop);
    bool IsFeverTimeStop() const;
    void SetFeverLock(bool isLock);
    void SetTotalDamage(int damage);
    void ResetFeverCount();
    void SetDisplayGaugeGuide(bool isDisplay);

    // A full gauge at once (the debug menu's fever), and a fever ended at once.
    void BeginFever() { SetGaugeMax(); }
    void EndFever();
    // The battle's hold, as the fever's animations set it.
    void HoldGame(bool hold) {
        if (callbacks_.gamePause) callbacks_.gamePause(hold);
    }
    PuzzleFeverController* Controller() const;

private:
    eng::Ref<PuzzleFeverController> _feverController;
    Callbacks callbacks_;
};

}  // namespace Qel::Puzzle

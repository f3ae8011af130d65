// The fever: combos fill its gauge, a full gauge runs fifteen seconds of fever. The battle
// installs four callbacks (start, end begins, end, game hold) and asks IsFever. The gauge
// and its animations join with the fever issue; until then fever starts only when told.
#pragma once

#include <functional>
#include <vector>

#include "engine/Component.h"

namespace Qel::Puzzle {

class PuzzleFeverManager : public eng::Component {
public:
    struct Callbacks {
        std::function<void()> feverStart;
        std::function<void()> feverEndBegin;
        std::function<void()> feverEnd;
        std::function<void(bool)> gamePause;
    };

    void Initialize(Callbacks callbacks) {
        callbacks_ = std::move(callbacks);
        fever_ = false;
    }
    bool IsFever() const { return fever_; }
    void SetFeverTimeStop(bool stop) { timeStop_ = stop; }
    bool IsFeverTimeStop() const { return timeStop_; }
    void ResetFeverCount() { count_ = 0; }

    // Starts or ends a fever through the installed callbacks (the gauge's job later).
    void BeginFever() {
        fever_ = true;
        if (callbacks_.feverStart) callbacks_.feverStart();
    }
    void EndFever() {
        if (callbacks_.feverEndBegin) callbacks_.feverEndBegin();
        fever_ = false;
        if (callbacks_.feverEnd) callbacks_.feverEnd();
    }
    // A chain's combo fills the gauge; kept until the gauge joins with the fever issue.
    void AddGaugeValue(int combo) { gaugeValues_.push_back(combo); }
    const std::vector<int>& GaugeValues() const { return gaugeValues_; }
    void HoldGame(bool hold) {
        if (callbacks_.gamePause) callbacks_.gamePause(hold);
    }

private:
    Callbacks callbacks_;
    bool fever_ = false;
    bool timeStop_ = false;
    int count_ = 0;
    std::vector<int> gaugeValues_;
};

}  // namespace Qel::Puzzle

// The cut-in of a rare monster's first birth. A holder for now: the cut-in issue gives it its
// clips, its show rule and stored marks. Until then it shows nothing unless told to, and keeps
// what the battle asked of it so the battle's side can be checked.
#pragma once

#include <functional>
#include <vector>

#include "engine/Component.h"

namespace Qel::Puzzle {

class PuzzleMonsterFirstCreateEffect : public eng::Component {
public:
    bool IsDisplayable(int /*monsterId*/, int /*monsterRarity*/) const { return displayable; }
    bool IsGameTimeStop() const { return gameTimeStop; }
    void SetHideAction(std::function<void()> hideAction) { hideAction_ = std::move(hideAction); }
    void Display(int monsterId, int blockType) { displayed.push_back({monsterId, blockType}); }
    // An immediate hide runs the hide callback when asked; a delayed one is only noted, as
    // there is no clip yet whose end it would wait for.
    void Hide(float delay, bool isHideAction) {
        hideDelays.push_back(delay);
        if (delay <= 0 && isHideAction && hideAction_) hideAction_();
    }

    struct Shown {
        int monsterId, blockType;
        bool operator==(const Shown&) const = default;
    };
    bool displayable = false;
    bool gameTimeStop = false;
    std::vector<Shown> displayed;
    std::vector<float> hideDelays;

private:
    std::function<void()> hideAction_;
};

}  // namespace Qel::Puzzle

// The hiding the cut-ins share: at once, or after a delay unless an immediate hide or a
// later delayed one came in between, with the owner's callback run once.
#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace Qel::Puzzle {

class CutInHide {
public:
    void SetHideAction(std::function<void()> hideAction) { hideAction_ = std::move(hideAction); }
    // hideNow hides the owner's objects; it runs at once for delay 0, or from a routine of
    // owner after delay seconds.
    void Hide(eng::Component& owner, float delay, bool isHideAction, std::function<void()> hideNow);
    bool IsHideDelay() const { return isHideDelay_; }

private:
    eng::Routine HideLater(float delay, bool isHideAction, int generation,
                           std::function<void()> hideNow);
    void HideNow(bool isHideAction, const std::function<void()>& hideNow);

    std::function<void()> hideAction_;
    bool isHideDelay_ = false;
    int generation_ = 0;
};

}  // namespace Qel::Puzzle

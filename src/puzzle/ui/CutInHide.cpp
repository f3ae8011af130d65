/*
 * Runs an owner's hide at once or after a wait, and drops any wait that a newer Hide has
 * overtaken.
 */
#include "puzzle/ui/CutInHide.h"

namespace Qel::Puzzle {

void CutInHide::Hide(eng::Component& owner, float delay, bool isHideAction,
                     std::function<void()> hideNow) {
    // Immediate calls count too: a routine waiting with number 1 finds 2 after the wait and ends
    // without hiding.
    ++generation_;
    if (delay <= 0.f) {
        HideNow(isHideAction, hideNow);
        return;
    }
    owner.StartRoutine(HideLater(delay, isHideAction, generation_, std::move(hideNow)));
}

void CutInHide::HideNow(bool isHideAction, const std::function<void()>& hideNow) {
    isHideDelay_ = false;
    if (isHideAction && hideAction_) {
        // Run once: a clip's hide event and the delayed hide may both come.
        auto action = std::move(hideAction_);
        // A moved-from std::function has no specified content, so it is emptied explicitly, before
        // the action can install a new one.
        hideAction_ = nullptr;
        action();
    }
    if (hideNow) hideNow();
}

eng::Routine CutInHide::HideLater(float delay, bool isHideAction, int generation,
                                  std::function<void()> hideNow) {
    isHideDelay_ = true;
    co_await eng::WaitSeconds{delay};
    if (!isHideDelay_ || generation != generation_) co_return;
    HideNow(isHideAction, hideNow);
}

}  // namespace Qel::Puzzle

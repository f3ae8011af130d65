// The line checks of the cards (one per card, kept for the scene) and the sequence that
// presents what is new on the shown card: the open animation of new squares, the bingo
// screen for new lines, the reach squares and screen, the complete screen, and, once the
// confirmation answer is in, the card's confirmed state and the reward dialog. The menu
// buttons take no touch while it runs (the group's own hold on the gate).
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "events/BingoCheck.h"
#include "ui/ScreenServices.h"

namespace eng::ui {
class Label;
}

namespace Qel {
class QelButton;
}

namespace Qel::Bingo {

class BingoCardGroup;
class BingoRewardDialogGroup;

class BingoAnimationGroup final : public eng::Component {
public:
    static constexpr const char* kHoldName = "bingo sequence";
    static constexpr float kOpenWait = 0.65f;
    static constexpr float kLineWait = 0.8f;
    static constexpr float kReachScreenWait = 1.5f;

    // Runs the card's check (made on first sight) to its end.
    eng::Routine SetData(const BingoCheck::CardRecord& bingorecord,
                         const BingoCheck::CardResponse& bingoCard);
    void StartAnimation();
    bool IsUpdated() const;
    bool IsExistNewClearSquare() const;
    void EndBingoUpdateApi(std::optional<BingoCheck::UpdateResponse> response);
    int GetBingoTotalNum() const;

    // --- Read by tests ---
    bool IsPlaying() const { return _isPlaying; }
    bool IsWaitingTap() const { return _isWaitingTap; }
    bool IsWaitingAnswer() const { return _isWaitingAnswer; }
    const BingoCheck* SelectCheck() const { return _selectBingoCheck; }
    const std::string& ReachClip() const { return _lastReachClip; }
    void OnScreenButton() { _isScreenClick = true; }

    void OnDestroy() override;
    static void DescribeProperties(eng::PropertyTable& t);

private:
    eng::Routine UpdateAnimation();
    eng::Routine WaitClick();
    void ShowScreen(eng::GameObject* screen, bool shown);

    eng::Ref<eng::GameObject> _animationParent;
    eng::Ref<eng::GameObject> _reachAnimation;
    eng::Ref<eng::GameObject> _bingoAnimationObject;
    eng::Ref<eng::GameObject> _completeAnimationObject;
    eng::Ref<QelButton> _screenButton;
    eng::Ref<BingoCardGroup> _cardGroup;
    eng::Ref<BingoRewardDialogGroup> _bingoRewardDialogGroup;
    std::string _singleReachAnimationName = "ReachSingle";
    std::string _multiReachAnimationName = "ReachMulti";
    eng::Ref<eng::ui::Label> _multiReachNumLabel;
    std::map<int, std::unique_ptr<BingoCheck>> _bingoChecks;
    BingoCheck* _selectBingoCheck = nullptr;
    bool _isScreenClick = false;
    bool _isPlaying = false;
    bool _isWaitingTap = false;
    bool _isWaitingAnswer = false;
    std::string _lastReachClip;
    Screen::TouchHold _menuHold{kHoldName, eng::InputGate::kMenuButtons};
    eng::RoutineId _sequence{};
};

}  // namespace Qel::Bingo

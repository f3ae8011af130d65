// The bingo card view: one card of the first open bingo event at a time, its title, complete
// reward and squares, the card buttons, the reward list, and the line check, confirmation
// and sequence of each shown card. The root reaches it through BingoViewOperations.
#pragma once

#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "events/BingoMainPanel.h"
#include "ui/ScreenServices.h"

namespace Qel {
class QelButton;
}

namespace Qel::Data::Master::Csv {
struct MasterCsvBingoRecord;
}

namespace Qel::Bingo {

class BingoAnimationGroup;
class BingoCardGroup;
class BingoRewardCheckView;
class BingoRewardGroup;
class BingoTitleGroup;

class BingoView final : public eng::Component, public BingoViewOperations {
public:
    static constexpr const char* kCheckHoldName = "bingo card check";

    void Initialize(const std::vector<int>& bingoEventIds, int eventIndex, int cardIndex) override;
    void SetData() override;
    bool IsAnimationSetting() const override { return _isAnimationSetting; }
    void StartSquareOpneAnimation() override;
    bool IsRewardCheckDisplay() const override;
    void HideRewardCheck() override;

    void OnBackCardButton();
    void OnNextCardButton();
    void OnRewardCheckButton();

    // --- Read by tests ---
    int CardIndex() const { return _cardIndex; }
    int CardNum() const { return _cardNum; }
    int EventId() const;
    BingoCardGroup* CardGroup() const { return _cardGroup.Get(); }
    BingoAnimationGroup* AnimationGroup() const { return _animationGroup.Get(); }
    BingoRewardCheckView* RewardCheckView() const { return _rewardCheckView.Get(); }
    QelButton* BackButton() const { return _cardBackButton.Get(); }
    QelButton* NextButton() const { return _cardNextButton.Get(); }

    void OnDestroy() override;
    static void DescribeProperties(eng::PropertyTable& t);

private:
    void TakeCard();
    void ChangeCard();
    eng::Routine SetAnimationData();
    eng::Routine WaitChangeCard();

    eng::Ref<BingoTitleGroup> _titleGroup;
    eng::Ref<BingoRewardGroup> _rewardGroup;
    eng::Ref<BingoCardGroup> _cardGroup;
    eng::Ref<QelButton> _cardBackButton;
    eng::Ref<QelButton> _cardNextButton;
    eng::Ref<BingoAnimationGroup> _animationGroup;
    eng::Ref<BingoRewardCheckView> _rewardCheckView;
    std::vector<int> _bingoEventIds;
    int _eventIndex = 0;
    int _cardIndex = 0;
    int _cardNum = 0;
    const Data::Master::Csv::MasterCsvBingoRecord* _bingoRecord = nullptr;
    bool _isAnimationSetting = true;
    Screen::TouchHold _checkHold{kCheckHoldName};
};

// Registers the card view's component types.
void RegisterBingoViewComponents();

}  // namespace Qel::Bingo

// The bingo rewards: the shown card's complete reward with the button to its reward list,
// the list (one row of 12 item slots per reward row, reached rows marked), and the dialog
// that presents the rewards a confirmation paid, one item per tap with a flash between.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/Color.h"
#include "events/BingoRules.h"
#include "ui/CellList.h"

namespace eng::ui {
class Label;
class Sprite;
}  // namespace eng::ui

namespace Qel {
class ItemImageView;
class MonsterStarView;
class QelButton;
}  // namespace Qel

namespace Qel::Data::Master::Csv {
struct MasterCsvBingoRecord;
struct MasterCsvBingoRewardRecord;
}  // namespace Qel::Data::Master::Csv

namespace Qel::Dmain {
class BingoRewardInfo;
}

namespace Qel::Bingo {

class RewardItemView final : public eng::Component {
public:
    // An entry, or nothing for an empty slot.
    void SetData(const std::optional<RewardEntry>& entry, bool isLoadImageAsync,
                 bool isUseRewardInfoLabel);

    int ItemKind() const { return _itemKind; }
    int ItemId() const { return _itemId; }
    std::string BlockSprite() const;  // "" while the block sprite is hidden
    std::string InfoText() const;
    eng::Color WindowColor() const;

    static void DescribeProperties(eng::PropertyTable& t);

private:
    eng::Ref<eng::ui::Sprite> _windowSprite;
    eng::Ref<eng::ui::Sprite> _monsterBlockSprite;
    eng::Ref<ItemImageView> _itemImageView;
    eng::Ref<eng::ui::Label> _rewardInfoLabel;
    eng::Ref<QelButton> _button;
    eng::Ref<MonsterStarView> _starView;
    eng::Color _defaultColor{1, 1, 1, 1};
    eng::Color _disabletColor{0, 0, 0, 0.4f};
    int _itemKind = -1;
    int _itemId = -1;
};

class BingoRewardGroup final : public eng::Component {
public:
    void SetData(int cardId, const Dmain::BingoRewardInfo* rewardInfo,
                 std::function<void()> onRewardCheckButton);
    static void DescribeProperties(eng::PropertyTable& t);

private:
    eng::Ref<eng::ui::Label> _rewardNumLabel;
    eng::Ref<ItemImageView> _rewardImageView;
    eng::Ref<QelButton> _rewardButton;
};

class BingoRewardGroupItem final : public eng::Component {
public:
    static constexpr int kRewardItemMaxNum = 12;
    void SetData(const Data::Master::Csv::MasterCsvBingoRewardRecord& record, bool isClose);

    bool IsClose() const;
    RewardItemView* Item(int index) const;
    int ItemCount() const { return _rewardItemViews.MadeCount(); }
    static void DescribeProperties(eng::PropertyTable& t);

private:
    eng::Ref<eng::ui::Label> _bingoNumLabel;
    eng::Ref<eng::GameObject> _closeObject;
    eng::Ref<eng::GameObject> _grid;
    eng::Ref<eng::GameObject> _itemTemplate;
    float _itemPitch = 52.f;
    ui::CellList<RewardItemView> _rewardItemViews;
};

class BingoRewardCheckView final : public eng::Component {
public:
    void SetData(const Data::Master::Csv::MasterCsvBingoRecord& bingoRecord, int bingoNum);
    void Hide();
    bool IsDisplay() const;

    BingoRewardGroupItem* Row(int index) const;
    int RowCount() const { return _rewardGroupItems.MadeCount(); }
    static void DescribeProperties(eng::PropertyTable& t);

private:
    eng::Ref<eng::ui::Label> _endTimeLabel;
    eng::Ref<eng::GameObject> _grid;
    eng::Ref<eng::GameObject> _rowTemplate;
    float _rowPitch = 110.f;
    ui::CellList<BingoRewardGroupItem> _rewardGroupItems;
};

class BingoRewardDialogGroup final : public eng::Component {
public:
    // Presents the paid rewards one entry per tap; ends with the dialog hidden.
    eng::Routine Display(std::vector<std::string> bingoRewards, bool isComplete);
    void OnScreenButton() { _isScreenClick = true; }

    // The flash's alpha, frame by frame while Display runs (read by tests).
    const std::vector<float>& FlashLog() const { return _flashLog; }
    bool IsWaitingTap() const { return _isWaitingTap; }
    std::string Title() const;
    std::string Name() const;
    std::string Num() const;
    static void DescribeProperties(eng::PropertyTable& t);

private:
    eng::Routine Flash(std::vector<float> alphas);

    eng::Ref<QelButton> _screenButton;
    eng::Ref<RewardItemView> _rewardItemView;
    eng::Ref<eng::ui::Label> _rewardTitleLabel;
    eng::Ref<eng::ui::Label> _rewardNameLabel;
    eng::Ref<eng::ui::Label> _rewardNumLabel;
    eng::Ref<eng::ui::Sprite> _windowFlash;
    std::string _rewardTitleText;
    bool _isScreenClick = false;
    bool _isWaitingTap = false;
    std::vector<float> _flashLog;
};

}  // namespace Qel::Bingo

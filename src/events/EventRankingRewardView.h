// The reward list of a hierarchy event's ranking, opened from the ranking: a board per rank
// band stacked downwards, each with its range, a large board per featured reward (with the
// hero's, monster's or item's particulars) and the other rewards five to a board. The list is
// asked for once a scene visit; later openings refresh only the title and the own rank.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "api/messages/MissionMessages.h"
#include "engine/Component.h"
#include "engine/PropertyTable.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "events/EventViews.h"

namespace eng {
class BoxCollider2D;
}
namespace eng::ui {
class Label;
class ScrollView;
class Sprite;
}  // namespace eng::ui
namespace Qel {
class ItemImageView;
class MonsterStarView;
class QelButton;
class SimpleStatusView;
}  // namespace Qel
namespace Qel::UI {
class BoxEvolveView;
}

namespace Qel::Event::Ranking {

struct EventRankingReward {
    int Index = 0;
    int ItemKindId = 0;
    int ItemId = 0;
    int ItemNum = 0;
    int FeaturedId = 0;
    bool IsFeatured() const { return FeaturedId == 1; }
};

// The band's rewards, featured first, each group in text order. Nothing (and a warning) when
// a text is empty or there are fewer flags than rewards; an entry that is not three numbers
// is skipped with a warning and the rest are kept.
std::vector<EventRankingReward> ParseRankingRewards(std::string_view reward,
                                                    std::string_view flags);
// "1～10位", or "11位以下" for a band open at its end.
std::string RankRangeText(int rankFrom, int rankTo);
// A line break after the 21st character of a longer text (one break at most).
std::string WithNewLineText(const std::string& text);

class EventRankingRewardItem final : public eng::Component {
public:
    void SetData(int kind, int id, int count, int stars);
    void SetSimpleStatusView(SimpleStatusView* popup);
    void OnButton();
    int ItemKind() const { return _itemKind; }
    int ItemId() const { return _itemId; }
    static void DescribeProperties(eng::PropertyTable& t);

private:
    eng::Ref<MonsterStarView> _starView;
    eng::Ref<ItemImageView> _itemImageView;
    eng::Ref<eng::ui::Label> _numLabel;
    eng::Ref<eng::ui::Sprite> _monsterBlockSprite;
    eng::Ref<QelButton> _button;
    int _itemKind = -1, _itemId = -1;
    eng::Ref<SimpleStatusView> _simpleStatusView;
};

class EventRankingFeatureRewardBoard final : public eng::Component {
public:
    static constexpr int MaxCharacterCountPerLine = 21;
    void SetData(int kind, int id, int count, SimpleStatusView* popup);
    static void DescribeProperties(eng::PropertyTable& t);

private:
    eng::Ref<eng::GameObject> _itemTemplate, _monsterObject, _heroObject, _otherObject;
    eng::Ref<eng::ui::Label> _nameLabel, _monsterAttackLabel, _monsterMaxAttackLabel,
        _monsterCostLabel, _heroRarityLabel, _heroHpLabel, _heroDefenseLabel,
        _otherDescriptionLabel;
    eng::Ref<UI::BoxEvolveView> _monsterEvolveView;
};

class EventRankingNormalRewardBoard final : public eng::Component {
public:
    static constexpr float kSlotPitch = 120.f;
    void SetData(int slot, int kind, int id, int count, SimpleStatusView* popup);
    void Display();
    void Hide();
    static void DescribeProperties(eng::PropertyTable& t);

private:
    eng::Ref<eng::GameObject> _grid, _itemTemplate;
};

class EventRankingRewardRangeBoard final : public eng::Component {
public:
    static constexpr int MaxNormalRewardObjectInBoard = 5;
    static constexpr int MaxRankCount = 99999999;

    void SetData(int rankFrom, int rankTo, const std::string& reward, const std::string& flags,
                 SimpleStatusView* popup);
    // The board's height with the gap below it.
    int GetRangeBoardTotalHeight() const { return _rangeBoardTotalHeight + _intervalHeight; }
    int FeaturedBoards() const { return _featuredBoards; }
    int NormalBoards() const { return _normalBoards; }
    static void DescribeProperties(eng::PropertyTable& t);

    int _featuredBoardHeight = 150, _normalBoardHeight = 150, _rankHeight = 70,
        _intervalHeight = 10;

private:
    eng::GameObject* Place(const eng::GameObject* templ, const std::string& name, int height);

    eng::Ref<eng::GameObject> _featuredTemplate, _normalTemplate, _grid;
    eng::Ref<eng::ui::Label> _rankRangeLabel;
    eng::Ref<eng::ui::Sprite> _backgroundSprite;
    eng::Ref<eng::BoxCollider2D> _backgroundCollider;
    int _rangeBoardTotalHeight = 0;
    int _featuredBoards = 0, _normalBoards = 0;
};

class EventRankingRewardView final : public eng::Component,
                                     public EventRankingRewardViewOperations {
public:
    void Initialize(int eventId, int myRank, int myScore) override;
    bool IsDisplay() const override;
    void Display() override;
    void Hide() override;

    int BoardCount() const { return static_cast<int>(_listItems.size()); }
    EventRankingRewardRangeBoard* Board(int i) const;
    static void DescribeProperties(eng::PropertyTable& t);

private:
    using RewardInfo = API::Response::Mission::HierarchyRewardInfoApiResponse;
    void SetStatusTexts();
    void OnAnswer(const RewardInfo& info);
    eng::Routine WaitRoutine();

    eng::Ref<eng::GameObject> _rangeBoardTemplate, _scrollTopObject;
    eng::Ref<eng::ui::ScrollView> _scrollView;
    eng::Ref<eng::ui::Label> _titleLabel, _giveRewardDateLabel, _descriptionLabel,
        _myRankCaptionLabel, _myRankLabel, _myScoreLabel;
    eng::Ref<SimpleStatusView> _simpleStatusView;
    std::vector<eng::Ref<EventRankingRewardRangeBoard>> _listItems;
    int _eventId = -1;
    bool _isLoading = false, _isInitialize = false, _requested = false;
    int _rangeBoardTotalHeight = 0;
    int _myRank = 0, _myScore = 0;
};

}  // namespace Qel::Event::Ranking

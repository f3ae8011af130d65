// The ranking of a hierarchy event, opened from its dungeon list: the title and end date,
// the player's own rank and score, a page of up to 100 ranked players (the player's own row
// tinted) and the buttons for the page around the player, the top page, the pages before and
// after the one shown, and the rewards. A page asked for by a button shows no earlier than a
// second after the press; presses while a page loads are ignored.
#pragma once

#include <optional>
#include <string>

#include "api/messages/MissionMessages.h"
#include "engine/Component.h"
#include "engine/PropertyTable.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "events/EventViews.h"
#include "ui/CellList.h"
#include "ui/Color32.h"
#include "ui/ScreenServices.h"

namespace eng::ui {
class Label;
class ScrollView;
class Sprite;
}  // namespace eng::ui
namespace Qel {
class QelButton;
}

namespace Qel::Event::Ranking {

using RankingPage = API::Response::Mission::HierarchyRankingBaseApiResponse;

class EventRankingItem final : public eng::Component {
public:
    void SetData(int rank, const std::string& userName, int score, bool isMine);
    void SetColor(bool isMine);
    void Display();
    void Hide();
    int GetRank() const { return _rank; }
    int GetScore() const { return _score; }
    eng::ui::Sprite* MainBackground() const { return _mainBackgroundSprite.Get(); }
    eng::ui::Sprite* RankBackground() const { return _rankBackgroundSprite.Get(); }
    static void DescribeProperties(eng::PropertyTable& t);

    Color32 _mineBackgroundColor{255, 200, 80, 255};
    Color32 _mineRankBackgroundColor{230, 120, 30, 255};
    Color32 _othrerBackgroundColor{40, 50, 90, 255};
    Color32 _othrerRankBackgroundColor{20, 25, 50, 255};

private:
    eng::Ref<eng::ui::Label> _rankLabel, _userNameLabel, _scoreLabel;
    eng::Ref<eng::ui::Sprite> _mainBackgroundSprite, _rankBackgroundSprite;
    int _rank = 0, _score = 0;
};

class EventRankingView final : public eng::Component, public EventRankingViewOperations {
public:
    static constexpr int ListCountMax = 100;
    static constexpr float ReloadableIntervalSecond = 1.f;
    static constexpr float kRowPitch = -84.f;

    enum class Page { Near, Top, Prev, Next };

    void Initialize(int eventId) override;
    bool IsDisplay() const override;
    void Display() override;
    void Hide() override;

    void OnMineButton() { Request(Page::Near); }
    void OnTopButton() { Request(Page::Top); }
    void OnPrevButton() { Request(Page::Prev); }
    void OnNextButton() { Request(Page::Next); }
    void OnRewardButton();

    // The player's own id as the rows compare it: the player id text as a number, 0 when it
    // is none.
    static int OwnPid(const std::string& pidText);

    // --- Read by tests ---
    bool IsLoading() const { return _isLoading; }
    int MyRank() const { return _myRank; }
    int MyScore() const { return _myScore; }
    int RowCount() const { return _listItems.Size(); }
    EventRankingItem* Row(int i) const { return _listItems.At(i); }
    QelButton* PrevButton() const { return _prevButton.Get(); }
    QelButton* NextButton() const { return _nextButton.Get(); }
    static void DescribeProperties(eng::PropertyTable& t);

private:
    void SetStatusTexts();
    void Request(Page page);
    void Send(Page page, int offsetScore);
    void OnAnswer(const RankingPage& page) { _response = page; }
    eng::Routine WaitRoutine(int request);
    void Show(const RankingPage& page);
    void SetMyRank(const RankingPage& page);
    void SetRows(const RankingPage& page);
    void SetPagingButtons(const RankingPage& page);
    // Shown rows' scores: the first and the last, 0 without rows.
    int EdgeScore(bool first) const;

    eng::Ref<eng::ui::ScrollView> _scrollView;
    eng::Ref<eng::GameObject> _grid, _itemTemplate;
    eng::Ref<QelButton> _rewardButton, _mineButton, _topButton, _prevButton, _nextButton;
    eng::Ref<eng::ui::Label> _titleLabel, _periodLabel;
    eng::Ref<eng::ui::Label> _myRankCaptionLabel, _myRankLabel, _myScoreLabel;
    ui::CellList<EventRankingItem> _listItems;
    int _eventId = -1;
    bool _isLoading = false;
    bool _isInitialized = false;
    int _myRank = 0, _myScore = 0;
    float _loadingWait = 0.f;
    int _shownRows = 0;
    int request_ = 0;  // a newer request makes an older wait give up
    std::optional<RankingPage> _response;
    Screen::TouchHold _touchHold{"event ranking"};
};

}  // namespace Qel::Event::Ranking

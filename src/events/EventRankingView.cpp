/*
 * Fetches ranking pages and draws them into a fixed set of 100 reused rows. Initialize and the
 * page buttons both call Send, which numbers the request, and then start WaitRoutine with that
 * number. The answer is parked in _response until the routine takes it, fills the own rank, the
 * rows and the paging buttons through Show, and ends the loading state. Send has to run first,
 * since the routine compares its number with request_. The scores kept in the shown rows are the
 * offsets for the next Prev or Next request.
 */
#include "events/EventRankingView.h"

#include <fmt/format.h>

#include <charconv>

#include "api/ApiController.h"
#include "core/TextID.h"
#include "core/assets/PuzzleTextResource.h"
#include "core/savedata/GlobalVariable.h"
#include "engine/GameObject.h"
#include "engine/Scenes.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "events/EventScene.h"
#include "events/EventViewParts.h"
#include "masterdata/MasterCsvEvent.h"
#include "masterdata/MasterCsvManager.h"
#include "ui/QelButton.h"

namespace Qel::Event::Ranking {

namespace {

using API::Controller::ApiController;
using API::Controller::ApiKind;

std::string PlayerPid() {
    const GlobalVariable* global = GlobalVariable::Instance();
    return global ? global->GetServerPID() : std::string{};
}

EventScene* RankingRoot() {
    return eng::Scenes::ActiveRoot<EventScene>();
}

}  // namespace

// --- One row ---

void EventRankingItem::DescribeProperties(eng::PropertyTable& t) {
    t.Ref("rankLabel", &EventRankingItem::_rankLabel);
    t.Ref("userNameLabel", &EventRankingItem::_userNameLabel);
    t.Ref("scoreLabel", &EventRankingItem::_scoreLabel);
    t.Ref("mainBackgroundSprite", &EventRankingItem::_mainBackgroundSprite);
    t.Ref("rankBackgroundSprite", &EventRankingItem::_rankBackgroundSprite);
    t.Value("mineBackgroundColor", &EventRankingItem::_mineBackgroundColor);
    t.Value("mineRankBackgroundColor", &EventRankingItem::_mineRankBackgroundColor);
    t.Value("othrerBackgroundColor", &EventRankingItem::_othrerBackgroundColor);
    t.Value("othrerRankBackgroundColor", &EventRankingItem::_othrerRankBackgroundColor);
}

// Ends with Display, so a row hidden by a shorter page comes back when it gets data again. The
// score is also kept as a number because EdgeScore reads it for paging.
void EventRankingItem::SetData(int rank, const std::string& userName, int score, bool isMine) {
    _rank = rank;
    _score = score;
    SetText(_rankLabel.Get(), fmt::format("{}位", rank));
    SetText(_userNameLabel.Get(), userName);
    SetText(_scoreLabel.Get(), std::to_string(score));
    SetColor(isMine);
    Display();
}

// Both colours are set on each call, since a reused row may have been the player's own on the page
// before.
void EventRankingItem::SetColor(bool isMine) {
    if (eng::ui::Sprite* main = _mainBackgroundSprite.Get())
        main->SetColor((isMine ? _mineBackgroundColor : _othrerBackgroundColor).ToColor());
    if (eng::ui::Sprite* rank = _rankBackgroundSprite.Get())
        rank->SetColor((isMine ? _mineRankBackgroundColor : _othrerRankBackgroundColor).ToColor());
}

void EventRankingItem::Display() {
    SetActive(&Owner(), true);
}

void EventRankingItem::Hide() {
    SetActive(&Owner(), false);
}

// --- The view ---

void EventRankingView::DescribeProperties(eng::PropertyTable& t) {
    t.Ref("scrollView", &EventRankingView::_scrollView);
    t.Ref("grid", &EventRankingView::_grid);
    t.Ref("itemTemplate", &EventRankingView::_itemTemplate);
    t.Ref("rewardButton", &EventRankingView::_rewardButton);
    t.Ref("mineButton", &EventRankingView::_mineButton);
    t.Ref("topButton", &EventRankingView::_topButton);
    t.Ref("prevButton", &EventRankingView::_prevButton);
    t.Ref("nextButton", &EventRankingView::_nextButton);
    t.Ref("titleLabel", &EventRankingView::_titleLabel);
    t.Ref("periodLabel", &EventRankingView::_periodLabel);
    t.Ref("myRankCaptionLabel", &EventRankingView::_myRankCaptionLabel);
    t.Ref("myRankLabel", &EventRankingView::_myRankLabel);
    t.Ref("myScoreLabel", &EventRankingView::_myScoreLabel);
}

// The number must take up the whole text: "1234" gives 1234, while "12a4" stops at the letter and
// gives 0, as do an empty text and a number too large for int.
int EventRankingView::OwnPid(const std::string& pidText) {
    int pid = 0;
    const char* end = pidText.data() + pidText.size();
    const auto [ptr, ec] = std::from_chars(pidText.data(), end, pid);
    return ec == std::errc{} && ptr == end ? pid : 0;
}

// Unlike Request, this does not turn back while a page is loading: the new request number makes
// the older routine give up. With a wait of 0 the first page shows as soon as its answer is in.
void EventRankingView::Initialize(int eventId) {
    _eventId = eventId;
    _isLoading = false;
    for (eng::ui::Label* l :
         {_titleLabel.Get(), _periodLabel.Get(), _myRankLabel.Get(), _myScoreLabel.Get()})
        SetText(l, "");
    SetStatusTexts();
    Send(Page::Near, 0);
    _loadingWait = 0.f;
    if (EventScene* root = RankingRoot()) root->DisplayLoadIcon();
    SetActive(&Owner(), true);
    StartRoutine(WaitRoutine(request_));
}

void EventRankingView::SetStatusTexts() {
    auto events = Data::Master::Csv::MasterCsvManager::Instance().MasterCsvEvent();
    const auto* record = events ? events->Find(_eventId) : nullptr;
    const std::string name = record ? record->eventName.str() : std::string{};
    SetText(_titleLabel.Get(), name + kIdeographicSpace + TextOf(TextID::EVENT_RANKING));
    SetText(_periodLabel.Get(), TextOf(TextID::EVENT_PERIOD_LABEL) + kIdeographicSpace +
                                    (record ? record->endTime.str() : std::string{}) + "まで");
    auto bind = [this](QelButton* button, void (EventRankingView::*action)()) {
        if (!button) return;
        button->SetEnable(true);
        // The callback holds a Ref and looks the view up at each press, so a press after the view
        // is gone does nothing.
        button->SetCallbackOnClick([ref = eng::Ref<EventRankingView>(this), action] {
            if (EventRankingView* self = ref.Get()) (self->*action)();
        });
    };
    bind(_mineButton.Get(), &EventRankingView::OnMineButton);
    bind(_topButton.Get(), &EventRankingView::OnTopButton);
    bind(_prevButton.Get(), &EventRankingView::OnPrevButton);
    bind(_nextButton.Get(), &EventRankingView::OnNextButton);
    bind(_rewardButton.Get(), &EventRankingView::OnRewardButton);
    // Without a reward view in the scene there is nothing for the button to open.
    if (_rewardButton)
        SetActive(&_rewardButton->Owner(),
                  FindSceneView<EventRankingRewardViewOperations>(Owner()) != nullptr);
}

// Near and Top ignore offsetScore; Prev and Next send it as the edge to continue from.
void EventRankingView::Send(Page page, int offsetScore) {
    ++request_;
    // An answer not yet picked up is dropped here, or the new wait would end at once with the
    // previous page.
    _response.reset();
    _isLoading = true;
    auto ref = eng::Ref<EventRankingView>(this);
    // One handler serves the four request kinds, so each kind's response must be usable as a
    // RankingPage.
    auto answer = [ref](const RankingPage& got) {
        if (EventRankingView* self = ref.Get()) self->OnAnswer(got);
    };
    const std::string pid = PlayerPid();
    switch (page) {
        case Page::Near:
            ApiController::Send<ApiKind::No::HierarchyRankingNear>(
                API::Request::Mission::HierarchyRankingNearApiRequest{_eventId, pid},
                [answer](auto& got) { answer(got); });
            return;
        case Page::Top: {
            API::Request::Mission::HierarchyRankingTopApiRequest body;
            body.eventId = _eventId;
            body.pid = pid;
            ApiController::Send<ApiKind::No::HierarchyRankingTop>(
                body, [answer](auto& got) { answer(got); });
            return;
        }
        case Page::Prev:
            ApiController::Send<ApiKind::No::HierarchyRankingPrev>(
                API::Request::Mission::HierarchyRankingPrevApiRequest{_eventId, pid, offsetScore},
                [answer](auto& got) { answer(got); });
            return;
        case Page::Next: {
            API::Request::Mission::HierarchyRankingNextApiRequest body;
            body.eventId = _eventId;
            body.pid = pid;
            body.offsetScore = offsetScore;
            ApiController::Send<ApiKind::No::HierarchyRankingNext>(
                body, [answer](auto& got) { answer(got); });
            return;
        }
    }
}

// Goes by _shownRows and not by the list size, which is ListCountMax once SetRows has run. With 37
// entries the last one is row 36; the hidden rows behind it may still hold scores of earlier
// pages.
int EventRankingView::EdgeScore(bool first) const {
    if (_shownRows == 0) return 0;
    const EventRankingItem* row = _listItems.At(first ? 0 : _shownRows - 1);
    return row ? row->GetScore() : 0;
}

void EventRankingView::Request(Page page) {
    if (_isLoading) return;
    // The offset comes from the rows still on screen: the first row's score for Prev, the last
    // shown row's for Next.
    Send(page, page == Page::Prev ? EdgeScore(true) : page == Page::Next ? EdgeScore(false) : 0);
    _loadingWait = ReloadableIntervalSecond;
    if (EventScene* root = RankingRoot()) root->DisplayLoadIcon();
    _touchHold.Take();
    StartRoutine(WaitRoutine(request_));
}

// The number is passed by value, so the routine still knows its own request after request_ has
// moved on. The minimum wait comes first; an answer arriving meanwhile stays in _response until it
// is over.
eng::Routine EventRankingView::WaitRoutine(int request) {
    if (_loadingWait > 0.f) co_await eng::WaitSeconds{_loadingWait};
    // A failed request waits behind the error dialog; its Retry brings the answer.
    co_await eng::WaitUntil{[this, request] { return request != request_ || _response; }};
    // A superseded routine leaves the loading flag, the icon and the touch hold alone, as the
    // newer routine will clear them.
    if (request != request_) co_return;
    const RankingPage page = *_response;
    _response.reset();
    Show(page);
    _isLoading = false;
    if (EventScene* root = RankingRoot()) root->HideLoadIcon();
    _touchHold.Release();
    Display();
    // Set only after the first Show, because SetRows sets up its list while this is still false.
    _isInitialized = true;
}

void EventRankingView::Show(const RankingPage& page) {
    SetMyRank(page);
    SetRows(page);
    SetPagingButtons(page);
}

// Rank and score are stored as well as shown, as OnRewardButton hands them on. Without an own
// entry both become 0 and the outside texts are shown.
void EventRankingView::SetMyRank(const RankingPage& page) {
    SetText(_myRankCaptionLabel.Get(), TextOf(TextID::EVENT_MY_RANK_CAPTION));
    if (page.rankingMyself) {
        _myRank = page.rankingMyself->rank;
        _myScore = page.rankingMyself->score;
        const PuzzleTextResource* texts = PuzzleTextResource::Instance();
        SetText(_myRankLabel.Get(),
                texts ? texts->GetText(TextID::EVENT_RANKING_FORMAT, std::to_string(_myRank))
                      : std::string{});
        SetText(_myScoreLabel.Get(), std::to_string(_myScore));
    } else {
        _myRank = 0;
        _myScore = 0;
        SetText(_myRankLabel.Get(), TextOf(TextID::EVENT_RANKING_OUTSIDE));
        SetText(_myScoreLabel.Get(), TextOf(TextID::EVENT_SCORE_OUTSIDE));
    }
}

void EventRankingView::SetRows(const RankingPage& page) {
    // Template, parent and layout must be in place before the first Rebuild; later pages skip
    // this.
    if (!_isInitialized && _listItems.Size() == 0) {
        _listItems.SetTemplate(_itemTemplate.Get());
        _listItems.SetParent(_grid.Get());
        _listItems.SetMode(ui::CellMode::Pool);
        _listItems.SetNames([](int i) { return std::to_string(i); });
        _listItems.SetGrid({1, {0.f, kRowPitch}, {0.f, 0.f}});
        _listItems.SetScrollView(_scrollView.Get());
    }
    const auto& list = page.rankingList;
    const int count = list ? static_cast<int>(list->size()) : 0;
    // Entries past a page's length are the server's excess: not shown.
    _shownRows = std::min(count, ListCountMax);
    const int own = OwnPid(PlayerPid());
    // The row count is always ListCountMax, and the callback is empty because the loop below does
    // the filling. A page of 37 entries fills rows 0 to 36 and hides 37 to 99.
    _listItems.Rebuild(ListCountMax, [](EventRankingItem&, int) {});
    for (int i = 0; i < ListCountMax; ++i) {
        EventRankingItem* row = _listItems.At(i);
        if (!row) continue;
        if (i < _shownRows) {
            const auto& e = (*list)[static_cast<size_t>(i)];
            row->SetData(e.rank, e.name.value_or(""), e.score, e.pid == own);
        } else {
            row->Hide();
        }
    }
    _listItems.SetScrollView(_scrollView.Get());
    if (eng::ui::ScrollView* scroll = _scrollView.Get()) scroll->ResetPosition();
}

// An empty page hides both buttons. Next shows for any page with entries, the last included. Prev
// goes by the first entry's rank: a page starting at rank 101 shows it, one starting at rank 1
// does not.
void EventRankingView::SetPagingButtons(const RankingPage& page) {
    const bool empty = !page.rankingList || page.rankingList->empty();
    if (_nextButton) SetActive(&_nextButton->Owner(), !empty);
    if (_prevButton) SetActive(&_prevButton->Owner(), !empty && page.rankingList->front().rank > 1);
}

bool EventRankingView::IsDisplay() const {
    return Owner().ActiveSelf();
}

void EventRankingView::Display() {
    if (_scrollView) {
        SetActive(&_scrollView->Owner(), true);
        _scrollView->ResetPosition();
    }
    SetActive(&Owner(), true);
}

void EventRankingView::Hide() {
    if (_scrollView) SetActive(&_scrollView->Owner(), false);
    SetActive(&Owner(), false);
}

// The reward view is looked up before hiding, so the ranking stays open when there is none. The
// rank and score passed on are those of the last page shown, or 0 and 0 before the first.
void EventRankingView::OnRewardButton() {
    auto* rewards = FindSceneView<EventRankingRewardViewOperations>(Owner());
    if (!rewards) return;
    Hide();
    rewards->Initialize(_eventId, _myRank, _myScore);
}

}  // namespace Qel::Event::Ranking

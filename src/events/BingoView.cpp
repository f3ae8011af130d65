/*
 * Shows one card of one bingo event and moves between that event's cards. The event and card
 * indexes select a master record, kept in _bingoRecord, from which ChangeCard fills the title and
 * rewards and starts the routine that prepares the animation group. When the group is ready,
 * StartSquareOpneAnimation reports new clears to the server and plays the sequence. For a card
 * change WaitChangeCard runs these steps in order; for the first card the last step is a separate
 * call from outside.
 */
#include "events/BingoView.h"

#include "api/ApiController.h"
#include "domain/EventEntity.h"
#include "domain/GlobalData.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PropertyTable.h"
#include "events/BingoAnimationGroup.h"
#include "events/BingoCard.h"
#include "events/BingoRewards.h"
#include "masterdata/MasterCsvBingo.h"
#include "masterdata/MasterCsvBingoReward.h"
#include "masterdata/MasterCsvManager.h"
#include "ui/QelButton.h"

namespace Qel::Bingo {

namespace {

using API::Controller::ApiController;
using API::Controller::ApiKind;
using Data::Master::Csv::MasterCsvManager;

const Dmain::BingoCardInfo* CardInfoOf(int eventId) {
    const auto table = MasterCsvManager::Instance().MasterCsvBingo();
    return table ? table->FindCardInfo(eventId) : nullptr;
}

// Points into the entity's data, so the result is for use at once or for copying, not for keeping.
const BingoCheck::CardResponse* CardStateOf(int eventId, int cardId) {
    auto* entity = Domain::Core::GlobalData::Instance().EventEntity();
    const auto* event = entity ? entity->GetEvent(eventId) : nullptr;
    return event ? event->GetBingoCardResponse(cardId) : nullptr;
}

}  // namespace

void BingoView::DescribeProperties(eng::PropertyTable& t) {
    t.Ref("titleGroup", &BingoView::_titleGroup);
    t.Ref("rewardGroup", &BingoView::_rewardGroup);
    t.Ref("cardGroup", &BingoView::_cardGroup);
    t.Ref("cardBackButton", &BingoView::_cardBackButton);
    t.Ref("cardNextButton", &BingoView::_cardNextButton);
    t.Ref("animationGroup", &BingoView::_animationGroup);
    t.Ref("rewardCheckView", &BingoView::_rewardCheckView);
}

// A view destroyed while SetAnimationData is suspended would not reach the Release at that
// routine's end, so the hold is given back here.
void BingoView::OnDestroy() { _checkHold.Release(); }

// An index outside the list, as with no bingo events, gives 0 instead of reading past the end.
int BingoView::EventId() const {
    return _eventIndex >= 0 && _eventIndex < static_cast<int>(_bingoEventIds.size())
               ? _bingoEventIds[static_cast<size_t>(_eventIndex)]
               : 0;
}

// Only stores the selection; nothing is looked up or drawn until SetData.
void BingoView::Initialize(const std::vector<int>& bingoEventIds, int eventIndex, int cardIndex) {
    _bingoEventIds = bingoEventIds;
    _eventIndex = eventIndex;
    _cardIndex = cardIndex;
}

void BingoView::SetData() {
    const int eventId = EventId();
    const auto* info = CardInfoOf(eventId);
    _cardNum = info ? info->GetCardNum() : 0;
    if (QelButton* b = _cardBackButton.Get()) {
        // The buttons start as for the first card: no way back, and a way forward only with two or
        // more cards.
        b->SetEnable(false);
        b->SetCallbackOnClick([this] { OnBackCardButton(); });
    }
    if (QelButton* b = _cardNextButton.Get()) {
        b->SetEnable(_cardNum > 1);
        b->SetCallbackOnClick([this] { OnNextCardButton(); });
    }
    // TakeCard must come first, since ChangeCard works from the _bingoRecord it sets.
    TakeCard();
    ChangeCard();
    if (BingoCardGroup* cards = _cardGroup.Get()) cards->SetData(eventId);
}

void BingoView::TakeCard() {
    const auto* info = CardInfoOf(EventId());
    _bingoRecord = info ? info->FindByIndex(_cardIndex) : nullptr;
}

void BingoView::ChangeCard() {
    if (!_bingoRecord) return;  // no card: nothing to check, the area stays empty
    if (BingoTitleGroup* title = _titleGroup.Get()) title->SetData(*_bingoRecord);
    if (BingoRewardGroup* reward = _rewardGroup.Get()) {
        const auto table = MasterCsvManager::Instance().MasterCsvBingoReward();
        // The reward information may be null, when the table is not loaded or has none for this
        // card.
        reward->SetData(_bingoRecord->cardId,
                        table ? table->FindRewardInfo(_bingoRecord->cardId) : nullptr,
                        [this] { OnRewardCheckButton(); });
    }
    StartRoutine(SetAnimationData());
}

eng::Routine BingoView::SetAnimationData() {
    // Despite its name, the flag is false while the group is being prepared and true once it is
    // ready; WaitChangeCard polls it.
    _isAnimationSetting = false;
    _checkHold.Take();
    // Held in a local because _bingoRecord can move to another card while this routine is
    // suspended.
    const auto* record = _bingoRecord;
    const auto* state = record ? CardStateOf(EventId(), record->cardId) : nullptr;
    if (record && state)
        if (BingoAnimationGroup* group = _animationGroup.Get()) {
            // The group's check keeps its own copy of the statuses; the state may be replaced.
            const BingoCheck::CardResponse card = *state;
            co_await group->SetData(*record, card);
        }
    // Reached without a record or state too, so a card the server did not send cannot leave
    // WaitChangeCard waiting or the hold taken.
    _isAnimationSetting = true;
    _checkHold.Release();
}

void BingoView::StartSquareOpneAnimation() {
    BingoAnimationGroup* group = _animationGroup.Get();
    if (!group || !_bingoRecord) return;
    // The server is asked only when the group has not been updated yet and holds a new clear, so
    // replaying a settled card sends nothing. The sequence starts in either case, without waiting
    // for the answer.
    if (!group->IsUpdated() && group->IsExistNewClearSquare()) {
        API::Request::Mission::BingoUpdateApiRequest request;
        request.cardId = _bingoRecord->cardId;
        auto ref = eng::Ref<BingoAnimationGroup>(group);
        // A failure stores nothing: the sequence holds at its last step under the error
        // dialog, whose Retry answers through this same callback.
        ApiController::Send<ApiKind::No::BingoUpdate>(
            request, [ref](API::Response::Bingo::BingoUpdateApiResponse& answer) {
                if (BingoAnimationGroup* g = ref.Get()) g->EndBingoUpdateApi(answer);
            });
    }
    group->StartAnimation();
}

void BingoView::OnBackCardButton() {
    // Called before the index moves, while the card group still shows the card being left.
    if (BingoCardGroup* cards = _cardGroup.Get()) cards->StartSquareOpenedAnimation();
    // The inner max keeps the upper bound from falling to -1 when there are no cards, as
    // std::clamp needs a lower bound no greater than the upper. With 3 cards, going back from
    // index 1 gives 0 and disables this button.
    _cardIndex = std::clamp(_cardIndex - 1, 0, std::max(0, _cardNum - 1));
    if (QelButton* b = _cardBackButton.Get()) b->SetEnable(_cardIndex > 0);
    if (QelButton* b = _cardNextButton.Get()) b->SetEnable(true);
    StartRoutine(WaitChangeCard());
}

void BingoView::OnNextCardButton() {
    if (BingoCardGroup* cards = _cardGroup.Get()) cards->StartSquareOpenedAnimation();
    _cardIndex = std::clamp(_cardIndex + 1, 0, std::max(0, _cardNum - 1));
    // With 3 cards, going from index 1 to 2 disables the button, since 2 < 2 is false. The back
    // button is enabled because a card now lies behind.
    if (QelButton* b = _cardNextButton.Get()) b->SetEnable(_cardIndex < _cardNum - 1);
    if (QelButton* b = _cardBackButton.Get()) b->SetEnable(true);
    StartRoutine(WaitChangeCard());
}

eng::Routine BingoView::WaitChangeCard() {
    TakeCard();
    ChangeCard();
    if (BingoCardGroup* cards = _cardGroup.Get()) cards->OnChangeCardButton(_cardIndex);
    while (!_isAnimationSetting) co_await eng::NextFrame{};
    // One more frame passes after the group is ready before its sequence starts.
    co_await eng::NextFrame{};
    StartSquareOpneAnimation();
}

void BingoView::OnRewardCheckButton() {
    BingoRewardCheckView* view = _rewardCheckView.Get();
    if (!view || !_bingoRecord) return;
    const BingoAnimationGroup* group = _animationGroup.Get();
    // Without an animation group the check view is given a bingo total of 0.
    view->SetData(*_bingoRecord, group ? group->GetBingoTotalNum() : 0);
}

bool BingoView::IsRewardCheckDisplay() const {
    const BingoRewardCheckView* view = _rewardCheckView.Get();
    return view && view->IsDisplay();
}

void BingoView::HideRewardCheck() {
    if (BingoRewardCheckView* view = _rewardCheckView.Get()) view->Hide();
}

}  // namespace Qel::Bingo

namespace Qel::Bingo {

// The registered names are separate strings, so renaming a class does not change the name it is
// created by. RewardItemView is the one whose registered name differs from its class.
void RegisterBingoViewComponents() {
    eng::ComponentRegistry::Register<BingoView>("BingoView");
    eng::ComponentRegistry::Register<BingoTitleGroup>("BingoTitleGroup");
    eng::ComponentRegistry::Register<BingoCardGroup>("BingoCardGroup");
    eng::ComponentRegistry::Register<BingoCardItem>("BingoCardItem");
    eng::ComponentRegistry::Register<BingoSquareItem>("BingoSquareItem");
    eng::ComponentRegistry::Register<BingoInfoGroup>("BingoInfoGroup");
    eng::ComponentRegistry::Register<BingoAnimationGroup>("BingoAnimationGroup");
    eng::ComponentRegistry::Register<BingoRewardGroup>("BingoRewardGroup");
    eng::ComponentRegistry::Register<BingoRewardGroupItem>("BingoRewardGroupItem");
    eng::ComponentRegistry::Register<BingoRewardCheckView>("BingoRewardCheckView");
    eng::ComponentRegistry::Register<BingoRewardDialogGroup>("BingoRewardDialogGroup");
    eng::ComponentRegistry::Register<RewardItemView>("BingoRewardItemView");
}

}  // namespace Qel::Bingo

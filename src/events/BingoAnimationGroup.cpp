/*
 * Presents a card's new bingo results as one routine, then hands the confirmation answer on to the
 * event data. SetData picks the card's BingoCheck and runs it; StartAnimation starts
 * UpdateAnimation, which reads that check's counts and drives BingoCardGroup for the looks of the
 * squares. The routine pauses on fixed waits, on taps that arrive through OnScreenButton, and last
 * on the answer that EndBingoUpdateApi stores in the check. SetData has to finish before
 * StartAnimation, since the counts are complete only once the check has ended.
 */
#include "events/BingoAnimationGroup.h"

#include "domain/EventEntity.h"
#include "domain/GlobalData.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PropertyTable.h"
#include "engine/ui/ClipPlayer.h"
#include "engine/ui/Label.h"
#include "events/BingoCard.h"
#include "events/BingoRewards.h"
#include "ui/QelButton.h"

namespace Qel::Bingo {

void BingoAnimationGroup::DescribeProperties(eng::PropertyTable& t) {
    t.Ref("animationParent", &BingoAnimationGroup::_animationParent);
    t.Ref("reachAnimation", &BingoAnimationGroup::_reachAnimation);
    t.Ref("bingoAnimationObject", &BingoAnimationGroup::_bingoAnimationObject);
    t.Ref("completeAnimationObject", &BingoAnimationGroup::_completeAnimationObject);
    t.Ref("screenButton", &BingoAnimationGroup::_screenButton);
    t.Ref("cardGroup", &BingoAnimationGroup::_cardGroup);
    t.Ref("bingoRewardDialogGroup", &BingoAnimationGroup::_bingoRewardDialogGroup);
    t.Value("singleReachAnimationName", &BingoAnimationGroup::_singleReachAnimationName);
    t.Value("multiReachAnimationName", &BingoAnimationGroup::_multiReachAnimationName);
    t.Ref("multiReachNumLabel", &BingoAnimationGroup::_multiReachNumLabel);
}

// UpdateAnimation gives the hold back only at its end, so a sequence cut short by destruction
// would otherwise leave it taken.
void BingoAnimationGroup::OnDestroy() { _menuHold.Release(); }

eng::Routine BingoAnimationGroup::SetData(const BingoCheck::CardRecord& bingorecord,
                                          const BingoCheck::CardResponse& bingoCard) {
    eng::Log::Info("BingoAnimationGroup SetData() cardid = " + std::to_string(bingoCard.cardId));
    // A card seen before gets its old check back, with any stored answer and the mark of a
    // finished second check. Entries are not erased, so the raw pointer selected below stays valid
    // as long as this component.
    auto& check = _bingoChecks[bingoCard.cardId];
    if (!check) check = std::make_unique<BingoCheck>();
    _selectBingoCheck = check.get();
    co_await check->StartCheck(bingorecord, bingoCard);
}

bool BingoAnimationGroup::IsUpdated() const {
    return _selectBingoCheck && _selectBingoCheck->IsUpdated();
}

bool BingoAnimationGroup::IsExistNewClearSquare() const {
    return _selectBingoCheck && _selectBingoCheck->IsExistNewClearSquare();
}

void BingoAnimationGroup::EndBingoUpdateApi(std::optional<BingoCheck::UpdateResponse> response) {
    if (_selectBingoCheck) _selectBingoCheck->EndBingoUpdateApi(std::move(response));
}

// The two counts never overlap: GetBingoNum leaves out lines that hold a newly cleared square. Two
// older lines and one new line give 3.
int BingoAnimationGroup::GetBingoTotalNum() const {
    return _selectBingoCheck ? _selectBingoCheck->GetBingoNum() + _selectBingoCheck->GetNewBingoNum()
                             : 0;
}

void BingoAnimationGroup::StartAnimation() {
    auto ref = eng::Ref<BingoAnimationGroup>(this);
    if (QelButton* b = _screenButton.Get())
        b->SetCallbackOnClick([ref] {
            if (auto* self = ref.Get()) self->OnScreenButton();
        });
    // Only one sequence may run at a time, as two would share the tap flag and the screens.
    if (_isPlaying) StopRoutine(_sequence);
    _sequence = StartRoutine(UpdateAnimation());
}

void BingoAnimationGroup::ShowScreen(eng::GameObject* screen, bool shown) {
    if (screen && screen->ActiveSelf() != shown) screen->SetActive(shown);
}

eng::Routine BingoAnimationGroup::WaitClick() {
    // OnScreenButton sets the flag at any time, so a tap made before this screen came up is
    // dropped here; otherwise it would close the screen at once.
    _isScreenClick = false;
    _isWaitingTap = true;
    co_await eng::WaitUntil{[this] { return _isScreenClick; }};
    _isWaitingTap = false;
}

eng::Routine BingoAnimationGroup::UpdateAnimation() {
    _isPlaying = true;
    _menuHold.Take();
    ShowScreen(_animationParent.Get(), true);
    // Taken once, so the steps below keep reading the same check even if SetData selects another
    // during a wait.
    BingoCheck* c = _selectBingoCheck;
    BingoCardGroup* cards = _cardGroup.Get();
    if (c && cards) {
        if (c->IsExistNewClearSquare()) {
            eng::Log::Info("##### 新規クリアのマスにチェック");
            cards->StartSquareOpenAnimation();
            co_await eng::WaitSeconds{kOpenWait};
        }
        if (c->GetNewBingoNum() > 0) {
            eng::Log::Info("##### ビンゴ パネル アニメーション");
            cards->SetSquareBingoAnimation(*c, true);
            co_await eng::WaitSeconds{kLineWait};
            eng::Log::Info("##### ビンゴ 画面 アニメーション");
            ShowScreen(_bingoAnimationObject.Get(), true);
            co_await WaitClick();
            // The look must end while the check still lists the same squares, because only listed
            // squares are touched.
            cards->SetSquareBingoAnimation(*c, false);
            ShowScreen(_bingoAnimationObject.Get(), false);
            eng::Log::Info("##### ビンゴ アニメーション 終了");
        }
        if (c->GetReachNum() > 0) {
            eng::Log::Info("##### リーチ パネル アニメーション");
            // This look covers older reach lines too and is not ended in this sequence, so it
            // stays on the squares. The screen below needs a new reach. A square can lie on both a
            // new bingo line and a reach line; its bingo look has ended by now.
            cards->SetSquareReachAnimation(*c, true);
            if (c->IsExistNewReach()) {
                co_await eng::WaitSeconds{kLineWait};
                eng::Log::Info("##### リーチ 画面 アニメーション");
                ShowScreen(_reachAnimation.Get(), true);
                // Counts lines, not squares, and includes older ones: one old and one new reach
                // line give n = 2, so the multi clip plays and the label reads "× 2".
                const int n = c->GetReachNum();
                _lastReachClip = n == 1 ? _singleReachAnimationName : _multiReachAnimationName;
                if (n != 1)
                    if (auto* label = _multiReachNumLabel.Get())
                        label->SetText("× " + std::to_string(n));
                if (eng::GameObject* screen = _reachAnimation.Get())
                    if (auto* player = screen->GetComponent<eng::ui::ClipPlayer>())
                        player->Play(_lastReachClip);
                co_await eng::WaitSeconds{kReachScreenWait};
                ShowScreen(_reachAnimation.Get(), false);
                eng::Log::Info("##### リーチ アニメーション 終了");
            }
        }
        // The second condition keeps a card whose squares were all confirmed earlier from showing
        // the complete screen each time it is presented.
        if (c->IsComplete() && c->IsExistNewClearSquare()) {
            eng::Log::Info("##### コンプリート 画面 アニメーション");
            ShowScreen(_completeAnimationObject.Get(), true);
            co_await WaitClick();
            ShowScreen(_completeAnimationObject.Get(), false);
            eng::Log::Info("##### コンプリート アニメーション 終了");
        }
        if (c->IsExistNewClearSquare()) {
            // A failed request leaves nothing stored: the error dialog above takes over and
            // its Retry brings the answer here.
            _isWaitingAnswer = true;
            co_await eng::WaitUntil{[c] { return c->IsUpdated(); }};
            _isWaitingAnswer = false;
            eng::Log::Info("##### ビンゴのデータを更新");
            // The optional may be dereferenced only because the wait above ends once an answer is
            // stored.
            const auto& answer = *c->BingoUpdateResponse();
            if (auto* entity = Domain::Core::GlobalData::Instance().EventEntity())
                entity->SetBingoUpdateEventList(answer.bingoCard);
            std::vector<std::string> rewards;
            if (answer.bingoRewards)
                for (const auto& r : *answer.bingoRewards)
                    if (r.reward) rewards.push_back(*r.reward);
            // Once a check has run to its end with the answer stored, the rewards are not shown
            // again. The strings were copied out of the answer, so the dialog does not depend on
            // the check keeping it.
            if (!c->IsSecondCheckEnd() && !rewards.empty())
                if (BingoRewardDialogGroup* dialog = _bingoRewardDialogGroup.Get())
                    co_await dialog->Display(std::move(rewards), c->IsComplete());
        }
    }
    ShowScreen(_animationParent.Get(), false);
    _menuHold.Release();
    _isPlaying = false;
    eng::Log::Info("BingoAnimationGroup: sequence ended");
}

}  // namespace Qel::Bingo

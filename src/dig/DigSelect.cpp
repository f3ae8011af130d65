/*
 * Runs the choice of a four-hero team for a dig slot as a phase machine that Process advances each
 * time it is called. Click handlers check the phase, record a card or box index and set the next
 * phase, while the host does the drawing, loading and sending. A tap in the box does not touch the
 * team: the team it would make goes out with an estimate request, and ApplyEstimate works out the
 * same team again from _heroIndex, _boxIndex and _deselect once the wait ends. Those three fields
 * must therefore stay unchanged in between.
 */
#include "dig/DigSelect.h"

#include <vector>

#include "core/sound/SePuzzle.h"
#include "ui/ScreenServices.h"

namespace Qel {

// The cards are cleared through the host as well as in _team, so the page shows no hero from an
// earlier opening. The box is not requested here but in the Init step of Process.
void DigSelect::PhaseChangeInit(int gridId) {
    _gridId = gridId;
    _heroIndex = -1;
    _boxIndex = -1;
    for (int i = 0; i < kTeamSize; ++i) {
        _team[i] = nullptr;
        _host.ShowCard(i, nullptr);
    }
    _host.ShowEstimate(nullptr);
    phases_.prev = phases_.current;
    phases_.current = DigSelectPhase::Init;
}

// Starts a cross-fade and hands phases_ the phase to follow it. The Fade case of Process moves
// there once the host reports the fade over; the click handlers test for other phases and so
// ignore taps until then.
void DigSelect::SetTargetPanelChangeFade(PanelType panel, DigSelectPhase next) {
    _host.ChangePanel(panel);
    phases_.Enter(panel, next);
}

// Here next is the phase after the fade in either direction, so closing a sub-panel passes Main
// with fadeIn false.
void DigSelect::SetTargetPanelFade(PanelType panel, DigSelectPhase next, bool fadeIn) {
    _host.FadePanel(panel, fadeIn);
    phases_.Enter(panel, next);
}

bool DigSelect::InPhase(std::initializer_list<DigSelectPhase> phases) const {
    for (DigSelectPhase p : phases)
        if (phases_.current == p) return true;
    return false;
}

void DigSelect::Process(float elapsedMs) {
    switch (phases_.current) {
        case DigSelectPhase::Fade:
            if (_host.IsFadeEnd()) phases_.current = phases_.next;
            break;
        case DigSelectPhase::Init:
            _host.RequestBox();
            phases_.prev = DigSelectPhase::Init;
            phases_.current = DigSelectPhase::Loading;
            break;
        case DigSelectPhase::Loading:
        case DigSelectPhase::UpdateBox:
            // Only Loading waits for the answer and tests for missing data. UpdateBox shares the
            // rest of the case: CreateBoxData runs once per call for as long as IsBoxUpdate stays
            // true, and then the main panel is brought in.
            if (phases_.current == DigSelectPhase::Loading && !_host.IsEndApiBoxData()) break;
            if (phases_.current == DigSelectPhase::Loading && _host.IsBoxDataMissing()) {
                // Without a box nothing can be chosen: an error, then the slots again.
                _host.ShowError();
                _backAfterError = true;
                phases_.prev = phases_.current;
                phases_.current = DigSelectPhase::Error;
                break;
            }
            if (_host.IsBoxUpdate()) {
                _host.CreateBoxData();
                _host.ResetSelectedButton();
                _host.KeepLoadingCircle();
                phases_.current = DigSelectPhase::UpdateBox;
            } else {
                SetTargetPanelChangeFade(PanelType::Main, DigSelectPhase::MainInit);
            }
            break;
        case DigSelectPhase::MainInit:
            // Tied to this phase because it is passed once per opening; coming back from the box
            // goes straight to Main and does not raise the dialog again.
            if (!_host.HasBoxHero()) _host.OpenHeroDialog();
            phases_.current = DigSelectPhase::Main;
            break;
        case DigSelectPhase::Main:
            _host.StepMainPage(elapsedMs);
            ButtonUpdate();
            break;
        case DigSelectPhase::Box:
            ButtonUpdate();
            break;
        case DigSelectPhase::BoxEstimateInit: {
            const std::string herolist = HeroListText(GetEstimateHeroList());
            // A team that ends up empty, for example when its only hero is tapped off, has no list
            // to send. The loading phase then passes without waiting and shows no estimate.
            _estimateSent = !herolist.empty();
            if (_estimateSent) {
                // Cleared before sending, so that BoxEstimateLoading cannot take the previous
                // answer for the new one and an answer delivered during the SendEstimate call is
                // not lost.
                _estimate.reset();
                _host.SendEstimate(_gridId, herolist);
            }
            phases_.prev = DigSelectPhase::BoxEstimateInit;
            phases_.current = DigSelectPhase::BoxEstimateLoading;
            break;
        }
        case DigSelectPhase::BoxEstimateLoading:
            if (_estimateSent && !_estimate) break;
            _host.SaveBoxSort();
            _host.ShowEstimate(_estimateSent ? &*_estimate : nullptr);
            ApplyEstimate();
            SetTargetPanelChangeFade(PanelType::Main, DigSelectPhase::Main);
            break;
        case DigSelectPhase::CheckInit:
            _host.InitCheck(_team, _estimate ? &*_estimate : nullptr);
            SetTargetPanelFade(PanelType::Check, DigSelectPhase::Check, true);
            break;
        case DigSelectPhase::Check:
            ButtonUpdate();
            // ButtonUpdate may just have started to close the page or left the scene's flow, so
            // the phase is tested again before the page is stepped.
            if (phases_.current == DigSelectPhase::Check) _host.StepCheck();
            break;
        case DigSelectPhase::CheckDialog:
            // While the notice is still up, presses are dropped, so a Back made over it does not
            // act on the page underneath afterwards.
            if (_host.StepCheckDialog())
                phases_.current = DigSelectPhase::Check;
            else
                _host.ResetSelectedButton();
            break;
        case DigSelectPhase::CheckSend:
            // The phase moves on in the same step, so one Yes sends one start. CheckSendLoading
            // does nothing in this switch and lasts until EndApiGachaStart.
            _host.SendGachaStart(_gridId, _team);
            phases_.prev = DigSelectPhase::CheckSend;
            phases_.current = DigSelectPhase::CheckSendLoading;
            break;
        case DigSelectPhase::PreRegisterCheckInit:
            _host.InitPreRegisterCheck();
            SetTargetPanelFade(PanelType::PreRegisterCheck, DigSelectPhase::PreRegisterCheck, true);
            break;
        case DigSelectPhase::PreRegisterCheck:
            ButtonUpdate();
            break;
        case DigSelectPhase::AchienementSend:
            phases_.current = DigSelectPhase::End;
            break;
        case DigSelectPhase::StatusLoading:
            // LoadStatus is tried once per call until it returns true; presses made in the
            // meantime are discarded.
            _host.ResetSelectedButton();
            if (!_host.HasStatusSheet()) {
                phases_.current = DigSelectPhase::Box;
            } else if (_host.LoadStatus()) {
                _host.ShowStatus();
                SetTargetPanelChangeFade(PanelType::Status, DigSelectPhase::Status);
            }
            break;
        case DigSelectPhase::Status:
            ButtonUpdate();
            if (phases_.current == DigSelectPhase::Status) _host.StepStatus();
            break;
        case DigSelectPhase::Error:
            _host.ResetSelectedButton();
            if (!_host.IsErrorClosed()) break;
            phases_.current = phases_.prev;
            // The phase restored from prev would be Loading, which could find the data missing and
            // raise the same error again, so the flag replaces it with None.
            if (_backAfterError) {
                _backAfterError = false;
                phases_.current = DigSelectPhase::None;
                _host.BackToSlots();
            }
            break;
        default:
            break;
    }
}

// Gacha leaves for the slots from whichever phase calls this, while the effect of Back depends on
// the phase. The selected button is reset after handling; otherwise the next step would read the
// same press again.
void DigSelect::ButtonUpdate() {
    const MenuButtonType pressed = _host.SelectedButton();
    if (pressed == MenuButtonType::Gacha) {
        // The footer's dig button stays in the scene: back to the slots.
        _host.SaveBoxSort();
        Screen::PlaySe(SE_PUZZLE::SE_MENU_CANCEL);
        _host.BackToSlots();
        _host.ResetSelectedButton();
        return;
    }
    if (pressed != MenuButtonType::Back) return;
    Screen::PlaySe(SE_PUZZLE::SE_MENU_CANCEL);
    switch (phases_.current) {
        case DigSelectPhase::Main:
            _host.BackToSlots();
            break;
        case DigSelectPhase::Check:
            SetTargetPanelFade(PanelType::Check, DigSelectPhase::Main, false);
            _host.EndMessage();
            break;
        case DigSelectPhase::PreRegisterCheck:
            SetTargetPanelFade(PanelType::PreRegisterCheck, DigSelectPhase::Main, false);
            _host.EndMessage();
            break;
        case DigSelectPhase::Status:
            SetTargetPanelChangeFade(PanelType::Box, DigSelectPhase::Box);
            break;
        case DigSelectPhase::Box:
            if (_changeFavorite) {
                // A hero locked on the status sheet leaves the team with a new estimate.
                _deselect = true;
                // With _deselect set, GetEstimateHeroList drops the locked heroes and ignores the
                // last box index. The sort is not saved here because BoxEstimateLoading does it.
                phases_.current = DigSelectPhase::BoxEstimateInit;
            } else {
                _host.SaveBoxSort();
                SetTargetPanelChangeFade(PanelType::Main, DigSelectPhase::Main);
            }
            break;
        default:
            break;
    }
    _host.ResetSelectedButton();
}

void DigSelect::OnClickGachaHeroSelect(int card) {
    // The range matters because _heroIndex is later used to index _team.
    if (phases_.current != DigSelectPhase::Main || card < 0 || card >= kTeamSize) return;
    _heroIndex = card;
    // Both flags belong to one visit to the box. A leftover _deselect would make the next tap in
    // the box drop locked heroes without placing the tapped one.
    _changeFavorite = _deselect = false;
    Screen::PlaySe(SE_PUZZLE::SE_MENU_OK);
    SetTargetPanelChangeFade(PanelType::Box, DigSelectPhase::Box);
}

void DigSelect::OnClickGachaSelectBox(int boxIndex) {
    if (phases_.current != DigSelectPhase::Box) return;
    _boxIndex = boxIndex;
    Screen::PlaySe(SE_PUZZLE::SE_MENU_OK);
    phases_.current = DigSelectPhase::BoxEstimateInit;
}

void DigSelect::OpenStatus(int boxIndex) {
    if (phases_.current != DigSelectPhase::Box) return;
    // SetFavoriteImage later uses this index to find the entry whose lock changed.
    _boxIndex = boxIndex;
    phases_.prev = phases_.current;
    phases_.current = DigSelectPhase::StatusLoading;
    Screen::PlaySe(SE_PUZZLE::SE_MENU_OK);
}

void DigSelect::OnClickGachaSelectStart() {
    if (phases_.current != DigSelectPhase::Main) return;
    Screen::PlaySe(SE_PUZZLE::SE_MENU_OK);
    phases_.current = DigSelectPhase::CheckInit;
}

void DigSelect::OnClickPreRegisterCheckDialog() {
    if (phases_.current != DigSelectPhase::Main) return;
    Screen::PlaySe(SE_PUZZLE::SE_MENU_OK);
    phases_.current = DigSelectPhase::PreRegisterCheckInit;
}

void DigSelect::OnClickGachaSelectCheckNo() {
    if (!InPhase({DigSelectPhase::Check, DigSelectPhase::PreRegisterCheck})) return;
    Screen::PlaySe(SE_PUZZLE::SE_MENU_OK);
    SetTargetPanelFade(PanelType::Check, DigSelectPhase::Main, false);
    _host.EndMessage();
}

void DigSelect::OnClickGachaSelectCheckYes() {
    if (!InPhase({DigSelectPhase::Check, DigSelectPhase::PreRegisterCheck})) return;
    Screen::PlaySe(SE_PUZZLE::SE_MENU_OK);
    // An item that ran out since the page opened is told first; the next Yes sends.
    if (_host.CheckItemTimeOut()) {
        _host.StepCheckDialog();
        phases_.current = DigSelectPhase::CheckDialog;
        return;
    }
    // A hero counts only with a non-empty box sequence, the same test HeroListText applies. If
    // there is none, Yes plays its sound and the page stays open.
    bool anyHero = false;
    for (const Entry* e : _team) anyHero = anyHero || (e && !e->GetBoxSeq().empty());
    if (anyHero) phases_.current = DigSelectPhase::CheckSend;
}

void DigSelect::OnClickPreRegisterCheckClose() {
    if (!InPhase({DigSelectPhase::Check, DigSelectPhase::PreRegisterCheck})) return;
    Screen::PlaySe(SE_PUZZLE::SE_MENU_OK);
    SetTargetPanelFade(PanelType::PreRegisterCheck, DigSelectPhase::Main, false);
}

void DigSelect::EndApiGachaStart() {
    if (phases_.current == DigSelectPhase::CheckSendLoading)
        phases_.current = DigSelectPhase::AchienementSend;
}

// The answer is copied, so the caller's object need not outlive the call. On null the stored value
// is left as it is, which after the reset in BoxEstimateInit is empty, so the wait goes on.
void DigSelect::EndApiGachaEstimate(const EstimateAnswer* answer) {
    if (answer) _estimate = *answer;
}

void DigSelect::OnClickStatusClose() {
    if (phases_.current != DigSelectPhase::Status) return;
    Screen::PlaySe(SE_PUZZLE::SE_MENU_CANCEL);
    SetTargetPanelChangeFade(PanelType::Box, DigSelectPhase::Box);
}

void DigSelect::OnClickStatusFavorite() {
    if (phases_.current != DigSelectPhase::Status) return;
    Screen::PlaySe(SE_PUZZLE::SE_MENU_OK);
    _host.StartFavorite();
}

// The flag is read when Back leaves the box, so several lock changes in one visit lead to a single
// new estimate. An index without an entry changes nothing.
void DigSelect::SetFavoriteImage(const std::string& favoriteFlag) {
    Entry* entry = _host.BoxEntryAt(_boxIndex);
    if (!entry) return;
    entry->SetFavorite(favoriteFlag);
    _changeFavorite = true;
}

// Compares box sequences, not addresses. An empty position matches nothing, not even another empty
// one.
bool DigSelect::SameEntry(const Entry* a, const Entry* b) {
    return a && b && a->GetBoxSeq() == b->GetBoxSeq();
}

bool DigSelect::IsHeroSet(const std::string& boxSeq) const {
    for (const Entry* e : _team)
        if (e && e->GetBoxSeq() == boxSeq) return true;
    return false;
}

// Works on a copy, so _team is untouched. With heroes A and B in positions 0 and 1 and card 1
// chosen, tapping B empties position 1, tapping A gives A in position 1 with position 0 empty, and
// tapping C replaces B. Locked heroes are removed before the tap is applied.
DigSelect::Team DigSelect::GetEstimateHeroList() const {
    Team team = _team;
    for (Entry*& e : team)
        if (e && e->IsFavorite()) e = nullptr;
    if (_deselect) return team;
    Entry* entry = _host.BoxEntryAt(_boxIndex);
    if (!entry || _heroIndex < 0 || _heroIndex >= kTeamSize) return team;
    if (SameEntry(team[_heroIndex], entry)) {
        team[_heroIndex] = nullptr;
        return team;
    }
    for (int i = 0; i < kTeamSize; ++i) {
        // A hero may hold only one position, so its old one is emptied before it is placed on the
        // chosen card.
        if (i != _heroIndex && SameEntry(team[i], entry)) {
            team[i] = nullptr;
            break;
        }
    }
    team[_heroIndex] = entry;
    return team;
}

// Gaps are skipped, not sent: heroes in positions 0 and 2 give a list of two.
std::string DigSelect::HeroListText(const Team& team) {
    std::vector<std::string> seqs;
    for (const Entry* e : team)
        if (e && !e->GetBoxSeq().empty()) seqs.push_back(e->GetBoxSeq());
    if (seqs.empty()) return {};
    return API::Request::Box::BoxSeqListText<API::Request::Gacha::HeroListParam>(seqs);
}

// Keeps the check mark in the box, the team position and the card in step, so team changes after
// opening go through here. The position must lie within the team, as it is not checked.
void DigSelect::UpdateHeroData(Entry* entry, int position, bool set) {
    if (entry) _host.SetEntryChecked(*entry, set);
    _team[position] = set ? entry : nullptr;
    _host.ShowCard(position, _team[position]);
}

// Two passes are needed. If A moves from position 1 to 0, a single pass would check A at 0 and
// then uncheck it while clearing 1. Positions that do not change are skipped and their cards are
// not redrawn.
void DigSelect::ApplyEstimate() {
    // The team the estimate was asked for, applied position by position.
    const Team next = GetEstimateHeroList();
    // Cleared only after the team is computed, because GetEstimateHeroList reads it.
    _heroIndex = -1;
    // Emptied first, so a hero moving between cards ends with its check mark on.
    for (int i = 0; i < kTeamSize; ++i)
        if (next[i] != _team[i] && _team[i]) UpdateHeroData(_team[i], i, false);
    for (int i = 0; i < kTeamSize; ++i)
        if (next[i] && next[i] != _team[i]) UpdateHeroData(next[i], i, true);
}

}  // namespace Qel

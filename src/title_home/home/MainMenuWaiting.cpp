// The home's Waiting state: every panel keeps running, and the info column, the footer and
// the panels' ends turn into panel switches and scene exits, per current panel. Also the
// home's side of the login bonuses and of its button column.
#include "core/ConvertClass.h"
#include "core/savedata/GlobalVariable.h"
#include "core/savedata/PlayerSystemData.h"
#include "core/sound/SoundManager.h"
#include "domain/DecoEntity.h"
#include "domain/GlobalData.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/Scenes.h"
#include "title_home/home/ItemDateManager.h"
#include "title_home/home/LoginBonusManager.h"
#include "title_home/home/MainMenu.h"
#include "title_home/home/MineBannerManager.h"
#include "title_home/home/RemainingTimeLimit.h"
#include "title_home/home/SpecialLoginBonusManager.h"
#include "title_home/title/TitleScene.h"
#include "ui/DialogBoxManager.h"
#include "ui/MenuButton.h"
#include "ui/MenuInfoManager.h"
#include "ui/PuzzleMessage.h"
#include "ui/ScreenServices.h"
#include "ui/TutorialManager.h"
#include "ui/anim/AnimationProc.h"

namespace Qel {

namespace {

// With no TutorialManager the sub-tutorial counts as done, so a missing manager does not hold back
// the first reward in the room or the shop.
bool SubTutorialDone(TutorialType type) {
    TutorialManager* tutorial = TutorialManager::Instance();
    return !tutorial || tutorial->IsSubState(type);
}

// A missing GlobalVariable or missing system data reads as nothing pending, so ShowFirstReward
// stays quiet until both are there.
bool FirstRewardsPending() {
    GlobalVariable* global = GlobalVariable::Instance();
    PlayerSystemData* data = global ? global->GetSystemData() : nullptr;
    return data && data->IsExistFirstRewards();
}

void PlayOk() {
    Screen::PlaySe(SE_PUZZLE::SE_MENU_OK);
}
void PlayCancel() {
    Screen::PlaySe(SE_PUZZLE::SE_MENU_CANCEL);
}

}  // namespace

// --- Dispatch ---

void MainMenu::UpdateMainmenu(float ms) {
    // These calls run whatever m_eMenuType is, and ahead of the switch, so a per-panel handler
    // looks at its panel after that panel's Process for the same frame.
    if (PuzzleMessage* advice = m_pAdviceWindow.Get()) advice->Process(ms);
    if (MinePanelManager* mine = m_pMinePanelManager.Get()) mine->Process(ms);
    if (HomePanel* panel = m_pMaouRoomPanelManager.get()) panel->Process(ms);
    if (RemainingTimeLimit* rental = _remainingTimeLimit.Get()) rental->UpdateRemainingTime();
    if (HomePanel* panel = m_pShopPanelManager.get()) panel->Process(ms);
    if (HomePanel* panel = m_pMenuPanelManager.get()) panel->Process(ms);
    m_pInfoButtonManager.Process();
    // While the main tutorial runs, none of the handlers below is reached, so footer presses and
    // column touches are not turned into switches by this function.
    if (!TutorialManager::MainTutorialOver()) {
        UpdateTutorialProgress(ms);  // the tutorial's steps drive the home until it ends
        return;
    }
    switch (m_eMenuType) {
        case MenuType::Mine:
            UpdateMainmenuMine(ms);
            break;
        case MenuType::MaouRoom:
            UpdateMainmenuMaouRoom();
            break;
        case MenuType::Shop:
            UpdateMainmenuShop();
            break;
        case MenuType::Menu:
            UpdateMainmenuMenu();
            break;
        case MenuType::News:
        case MenuType::Present:
        case MenuType::Deco:
            UpdateMainmenuNewsOrPresentOrDeco();
            break;
        // Bingo and Mission land here: the home does nothing more for them in this state once
        // _ChangeMenu has been called.
        default:
            break;
    }
}

// Anything but Dig is taken as Gacha, so callers must pass one of these two only. Closing the
// current panel or its advice message is up to the caller and has to come before this call.
void MainMenu::LeaveForDigOrGacha(MenuButtonType footer) {
    PlayOk();
    // The music keeps playing into these scenes.
    LeaveScene(footer == MenuButtonType::Dig ? EndType::GotoDig : EndType::GotoGacha, false);
}

// Reads the pressed footer button and clears it in one go, so that one press is acted on once. A
// second call in the same frame would find the press gone, so a handler calls this once and keeps
// the result. Without a MenuInfoManager the answer is None, the same as no press.
MenuButtonType MainMenu::TakeFooterButton() {
    MenuInfoManager* info = _menuInfoManager.Get();
    if (!info) return MenuButtonType::None;
    const MenuButtonType type = info->GetSelectButton();
    if (type != MenuButtonType::None) info->ResetSelectButton();
    return type;
}

void MainMenu::EndAdviceMessage() {
    if (PuzzleMessage* advice = m_pAdviceWindow.Get()) advice->EndMessage();
}

// Called from the waiting handlers frame after frame, and does nothing unless a reward is pending
// and the dialog exists. The mine passes true because its blur is there for the dialog alone and
// must go when the dialog ends. The room and the shop pass false: the end action stays empty and
// the blur stays on.
void MainMenu::ShowFirstReward(bool blurOffAtEnd) {
    if (!_firstRewardDialog || !FirstRewardsPending()) return;
    if (MinePanelManager* mine = m_pMinePanelManager.Get()) mine->SetBlur(true);
    std::function<void()> endAction;
    if (blurOffAtEnd)
        endAction = [self = eng::Ref<MainMenu>(this)] {
            // The action runs later, when the home may be gone, so it holds a Ref and resolves it
            // only at that moment instead of keeping a plain this.
            if (MainMenu* home = self.Get())
                if (MinePanelManager* mine = home->m_pMinePanelManager.Get()) mine->SetBlur(false);
        };
    _firstRewardDialog->ShowDialog(std::move(endAction));
}

// The order of the checks is the priority: login bonus, special bonus, the question about leaving,
// then the first reward, the footer and last the button column. Each of the first three returns
// early, so no panel switch can start beneath it.
void MainMenu::UpdateMainmenuMine(float ms) {
    if (LoginBonusManager* bonus = _loginBonusManager.Get(); bonus && bonus->IsActive()) {
        UpdateBonus(*bonus, ms);
        return;
    }
    // Reached only when the ordinary login bonus is not active, so with both active the special
    // one waits for its turn.
    if (SpecialLoginBonusManager* bonus = _specialLoginBonusManager.Get();
        bonus && bonus->IsActive()) {
        UpdateBonus(*bonus, ms);
        return;
    }
    if (askingLeaveForTitle_) {
        AnswerLeaveForTitle();
        return;
    }
    ShowFirstReward(true);
    // A footer press wins over the column: touches on the column are looked at only in a frame
    // without a footer press.
    const MenuButtonType footer = TakeFooterButton();
    if (footer == MenuButtonType::None) {
        // Every touched button acts, in column order; the last switch decides.
        for (int i = 0; i < InfoButtonManager::kCount; ++i) {
            if (!m_pInfoButtonManager.IsTouch(i)) continue;
            // With News and Menu touched in the same frame, News sets MenuFadeIn first, then Menu
            // changes the type again and overwrites the state with MenuFadeOut. Both sounds are
            // requested.
            switch (static_cast<MainMenuItemButton>(i)) {
                case MainMenuItemButton::News:
                    _ChangeMenu(MenuType::News);
                    PlayOk();
                    _state = Status::MenuFadeIn;
                    break;
                case MainMenuItemButton::Present:
                    _ChangeMenu(MenuType::Present);
                    if (_presentManager) _presentManager->ShowPresentBox();
                    PlayOk();
                    _state = Status::MenuFadeIn;
                    break;
                case MainMenuItemButton::Deco:
                    _ChangeMenu(MenuType::Deco);
                    if (_decoPanelManager) _decoPanelManager->ShowDecoBox();
                    EndAdviceMessage();
                    PlayOk();
                    _state = Status::MenuFadeIn;
                    break;
                // Bingo and Mission leave _state alone, unlike the panels, which set a menu fade
                // here.
                case MainMenuItemButton::Bingo:
                    _ChangeMenu(MenuType::Bingo);
                    PlayOk();
                    break;
                case MainMenuItemButton::Mission:
                    _ChangeMenu(MenuType::Mission);
                    PlayOk();
                    break;
                // Menu goes through _FadeOutMenu and MenuFadeOut, while the other panels of the
                // column start with MenuFadeIn. Plus in the footer takes the same route.
                case MainMenuItemButton::Menu:
                    _FadeOutMenu(MenuType::Menu);
                    _ChangeMenu(MenuType::Menu);
                    PlayOk();
                    _state = Status::MenuFadeOut;
                    break;
                default:
                    break;
            }
        }
        return;
    }
    switch (footer) {
        case MenuButtonType::Back:
            PlayCancel();
            AskLeaveForTitle();
            break;
        case MenuButtonType::Home:
            PlayOk();
            // On the mine, Home toggles the home's buttons instead of switching panels. From
            // false, the first press sets the flag and hides them, the second clears it and shows
            // them again. Hiding also ends the advice message; showing brings the advice window
            // back only if it had reached its last message.
            m_bButtonDispOff = !m_bButtonDispOff;
            SetHomeButtonsDisp(!m_bButtonDispOff);
            if (m_bButtonDispOff) {
                EndAdviceMessage();
            } else if (PuzzleMessage* advice = m_pAdviceWindow.Get();
                       advice && advice->IsLastMessage()) {
                ShowAdviceWindow();
            }
            break;
        case MenuButtonType::Dungeon:
            PlayOk();
            ShowPanel(_newsManager.get(), false);
            LeaveScene(EndType::GotoPuzzle, true);
            break;
        case MenuButtonType::MaouRoom:
            _ChangeMenu(MenuType::MaouRoom);
            PlayOk();
            _state = Status::MenuFadeIn;
            break;
        case MenuButtonType::Dig:
        case MenuButtonType::Gacha:
            LeaveForDigOrGacha(footer);
            break;
        case MenuButtonType::Shop:
            _ChangeMenu(MenuType::Shop);
            PlayOk();
            _state = Status::MenuFadeIn;
            break;
        case MenuButtonType::Plus:
            // Without the menu panel there is no coin page to open, so the press is dropped before
            // any fade or state change begins.
            if (!m_pMenuPanelManager) break;
            _FadeOutMenu(MenuType::Menu);
            _ChangeMenu(MenuType::Menu);
            _state = Status::MenuFadeOut;
            m_pMenuPanelManager->OpenCoinPage();
            break;
        default:
            break;
    }
}

// Puts the question up and only sets a flag; the answer is picked up by AnswerLeaveForTitle in
// later frames. Without a dialog box there is no way to ask, so Back leaves at once.
void MainMenu::AskLeaveForTitle() {
    DialogBoxManager* box = _dialogBoxManager.Get();
    if (!box) {
        LeaveForTitle();
        return;
    }
    // A tap on Back by mistake would otherwise throw the player out to the title at once.
    box->InitConfirm(kLeaveForTitleQuestion, Screen::Text(TextID::ID_COMMON_YES), false,
                     Screen::Text(TextID::ID_COMMON_NO), false);
    // From the next frame on, UpdateMainmenuMine goes to AnswerLeaveForTitle instead of the footer
    // and the column, until the flag is cleared.
    askingLeaveForTitle_ = true;
}

void MainMenu::AnswerLeaveForTitle() {
    // The result is thrown away on purpose. A press left in the bar would otherwise be acted on as
    // soon as the question closes with No.
    TakeFooterButton();  // the bar's buttons wait under the question
    DialogBoxManager* box = _dialogBoxManager.Get();
    if (box && !box->IsEnd()) return;
    askingLeaveForTitle_ = false;
    // The choice is read before DispOff puts the box away. If the box has vanished in the meantime
    // this counts as No: the flag is cleared and the home stays.
    const bool yes = box && box->GetSelectButton() == DialogBoxManager::SelectBtn::Yes;
    if (box) box->DispOff();
    if (yes) LeaveForTitle();
}

void MainMenu::LeaveForTitle() {
    ShowPanel(_newsManager.get(), false);
    LeaveScene(EndType::GotoTitle, true);
}

void MainMenu::UpdateMainmenuMaouRoom() {
    MaouRoomPanel* room = m_pMaouRoomPanelManager.get();
    // Returning before TakeFooterButton leaves a press unread during an error dialog or a fade,
    // rather than using it up.
    if (room && (room->IsErrorDialog() || room->CheckFadeAnime())) return;
    if (SubTutorialDone(TutorialType::SubBox)) ShowFirstReward(false);
    // A missing room counts as being on its main screen with nothing to close, so the footer can
    // still lead out of it.
    UpdateRoomOrShopFooter(MenuType::MaouRoom, !room || room->IsMain(), [room] {
        if (room) room->CloseMaouRoom();
    });
}

void MainMenu::UpdateMainmenuShop() {
    ShopPanel* shop = m_pShopPanelManager.get();
    // The shop's footer is handled only while the panel waits; until then a press stays in the
    // bar.
    if (shop && !shop->IsWaiting()) return;
    if (SubTutorialDone(TutorialType::SubShop)) ShowFirstReward(false);
    UpdateRoomOrShopFooter(MenuType::Shop, !shop || shop->IsMain(), [this] { EndAdviceMessage(); });
}

// The footer rules shared by the room and the shop. The caller supplies what differs: isMain tells
// whether Back and Plus belong to the home, and leave tidies up the current panel, closing the
// room or ending the shop's advice message.
void MainMenu::UpdateRoomOrShopFooter(MenuType current, bool isMain,
                                      const std::function<void()>& leave) {
    const MenuButtonType footer = TakeFooterButton();
    if (footer == MenuButtonType::None) return;
    // This happens for every press, even one that then does nothing, such as Shop while already in
    // the shop.
    Screen::HideLoadingCircle();
    if (DialogBoxManager* box = _dialogBoxManager.Get()) box->DispOff();
    switch (footer) {
        case MenuButtonType::Home:
        case MenuButtonType::Back:
            // On the room's inner screens and the shop's inner pages Back is their own.
            if (footer == MenuButtonType::Back && !isMain) break;
            _ChangeMenu(MenuType::Mine);
            leave();
            footer == MenuButtonType::Home ? PlayOk() : PlayCancel();
            _state = Status::MenuFadeOut;
            break;
        case MenuButtonType::Dungeon:
            PlayOk();
            leave();
            LeaveScene(EndType::GotoPuzzle, true);
            break;
        case MenuButtonType::Dig:
        case MenuButtonType::Gacha:
            leave();
            LeaveForDigOrGacha(footer);
            break;
        case MenuButtonType::Shop:
        case MenuButtonType::MaouRoom: {
            const MenuType target =
                footer == MenuButtonType::Shop ? MenuType::Shop : MenuType::MaouRoom;
            // Pressing the button of the panel already shown must not fade it out and in again. A
            // real change goes through _FadeOutMenu, and only the room is closed with leave.
            if (target == current) break;
            _FadeOutMenu(target);
            if (current == MenuType::MaouRoom) leave();
            break;
        }
        case MenuButtonType::Plus:
            // On an inner screen or page Plus is ignored, as Back is.
            if (!isMain || !m_pMenuPanelManager) break;
            _FadeOutMenu(MenuType::Menu);
            if (current == MenuType::MaouRoom) leave();
            m_pMenuPanelManager->OpenCoinPage();
            break;
        default:
            break;
    }
}

void MainMenu::UpdateMainmenuNewsOrPresentOrDeco() {
    // All three panels must be waiting, not just the one shown, so a panel still fading out blocks
    // the footer too. The casts give the list one common element type, which it needs to be looped
    // over.
    for (BadgePanel* panel : {static_cast<BadgePanel*>(_newsManager.get()),
                              static_cast<BadgePanel*>(_presentManager.get()),
                              static_cast<BadgePanel*>(_decoPanelManager.get())})
        if (panel && !panel->IsWaiting()) return;
    const MenuButtonType footer = TakeFooterButton();
    switch (footer) {
        case MenuButtonType::Back:
            // Back first closes an open dialog and returns, so the panel stays. Only a further
            // press, with no dialog left, goes back to the mine.
            if (_presentManager && _presentManager->IsShowDialog()) {
                _presentManager->CloseDialog();
                return;
            }
            if (_decoPanelManager && _decoPanelManager->IsShowDialog()) {
                _decoPanelManager->EscapeDialog();
                return;
            }
            _ChangeMenu(MenuType::Mine);
            PlayCancel();
            EndAdviceMessage();
            _state = Status::MenuFadeOut;
            break;
        case MenuButtonType::Home:
            _ChangeMenu(MenuType::Mine);
            PlayOk();
            EndAdviceMessage();
            _state = Status::MenuFadeOut;
            break;
        case MenuButtonType::Shop:
            _FadeOutMenu(MenuType::Shop);
            if (m_pMaouRoomPanelManager) m_pMaouRoomPanelManager->CloseMaouRoom();
            break;
        case MenuButtonType::Dungeon:
            PlayOk();
            EndAdviceMessage();
            ShowPanel(_newsManager.get(), false);
            LeaveScene(EndType::GotoPuzzle, true);
            return;
        case MenuButtonType::MaouRoom:
            _FadeOutMenu(MenuType::MaouRoom);
            break;
        case MenuButtonType::Dig:
        case MenuButtonType::Gacha:
            EndAdviceMessage();
            LeaveForDigOrGacha(footer);
            break;
        default:
            break;
    }
    // A panel can also finish by itself, without a footer press. The menu type is checked along
    // with IsEnd so that an ended panel which is not the current one cannot cause a switch.
    if (m_eMenuType == MenuType::News && _newsManager && _newsManager->IsEnd()) {
        _newsManager->Reset();
        _ChangeMenu(MenuType::Mine);
        _state = Status::MenuFadeOut;
    } else if ((m_eMenuType == MenuType::Deco && _decoPanelManager && _decoPanelManager->IsEnd()) ||
               (m_eMenuType == MenuType::Present && _presentManager && _presentManager->IsEnd())) {
        _ChangeMenu(MenuType::Mine);
        EndAdviceMessage();
        _state = Status::MenuFadeOut;
    }
}

// No footer press is taken here; the menu panel reports where to go. If it reports both targets,
// the mine wins.
void MainMenu::UpdateMainmenuMenu() {
    if (!m_pMenuPanelManager) return;
    if (m_pMenuPanelManager->GoToMine()) {
        _ChangeMenu(MenuType::Mine);
        _state = Status::MenuFadeOut;
    } else if (m_pMenuPanelManager->GoToTitle()) {
        LeaveScene(EndType::GotoTitle, true);
    }
}

// --- Login bonuses ---

LoginBonusManager* MainMenu::LoginBonus() const {
    return _loginBonusManager.Get();
}
SpecialLoginBonusManager* MainMenu::SpecialLoginBonus() const {
    return _specialLoginBonusManager.Get();
}
MineBannerManager* MainMenu::Banners() const {
    return m_pBannerManager.Get();
}
DialogBoxManager* MainMenu::DialogBox() const {
    return _dialogBoxManager.Get();
}
MenuInfoManager* MainMenu::MenuInfo() const {
    return _menuInfoManager.Get();
}
PuzzleMessage* MainMenu::AdviceWindow() const {
    return m_pAdviceWindow.Get();
}

bool MainMenu::IsLoginBonusActive() const {
    const LoginBonusManager* bonus = _loginBonusManager.Get();
    return bonus && bonus->IsActive();
}

bool MainMenu::IsSpecialLoginBonusActive() const {
    const SpecialLoginBonusManager* bonus = _specialLoginBonusManager.Get();
    return bonus && bonus->IsActive();
}

// An index outside the list is ignored: with three entries 0 to 2 are accepted, and -1 or 3
// changes nothing. The entry changed belongs to the same list that SpecialLoginBonusStartAnimation
// hands to SetItemData.
void MainMenu::CloseSpecialLoginBonus(int responseIndex) {
    if (specialBonuses_ && responseIndex >= 0 &&
        responseIndex < static_cast<int>(specialBonuses_->size()))
        (*specialBonuses_)[static_cast<size_t>(responseIndex)].isClose = 0;
}

// The dialog box and menu info refs must be filled before this call, since they are passed on as
// they are. A repeated call creates no second special panel while the first one exists, but it
// does run both Initialize calls again.
void MainMenu::InitLoginBonuses() {
    eng::GameObject* panel = TitleScene::FindPath("OverUIRoot/Camera/LoginBonusPanel");
    if (!_loginBonusManager && panel) _loginBonusManager = panel->GetComponent<LoginBonusManager>();
    if (LoginBonusManager* bonus = _loginBonusManager.Get())
        bonus->Initialize(_dialogBoxManager.Get(), _menuInfoManager.Get(), this);
    // The special bonus is created from a template as a sibling of the login bonus panel. If that
    // panel or its parent is not found there is no special bonus, and its users check for that.
    if (!_specialLoginBonusManager && panel && panel->Parent()) {
        eng::GameObject* obj =
            eng::Instantiate(SpecialLoginBonusManager::kTemplate, panel->Parent());
        if (obj) {
            obj->SetLocalPosition({0, 0, 0});
            obj->SetLocalScale({1, 1, 1});
            _specialLoginBonusManager = obj->GetComponent<SpecialLoginBonusManager>();
        }
    }
    if (SpecialLoginBonusManager* bonus = _specialLoginBonusManager.Get())
        bonus->Initialize(_dialogBoxManager.Get(), _menuInfoManager.Get(), this);
}

// Only the first position is used, for the box event; the two numbers and the second position are
// ignored.
void MainMenu::LoginBonusStartAnimation(int, int, eng::Vec3 pos, eng::Vec3) {
    LoginBonusManager* bonus = _loginBonusManager.Get();
    if (!bonus) return;
    bonus->StartAnimation();
    bonus->SetBoxEvent(pos);
}

void MainMenu::SetLoginBonusImteData(const LoginBonusItem& item) {
    // The item is kept even when there is no manager to show it.
    todayBonus_ = item;
    if (LoginBonusManager* bonus = _loginBonusManager.Get()) bonus->SetItemData(item);
}

void MainMenu::SpecialLoginBonusStartAnimation(int, int, eng::Vec3 pos, eng::Vec3,
                                               int responseIndex) {
    SpecialLoginBonusManager* bonus = _specialLoginBonusManager.Get();
    // SetItemData comes last in the condition because it needs both the manager and the list. If
    // it refuses the index, neither the animation nor the box event starts.
    if (!bonus || !specialBonuses_ || !bonus->SetItemData(*specialBonuses_, responseIndex)) return;
    bonus->StartAnimation();
    bonus->SetBoxEvent(pos);
}

void MainMenu::UpdateBonus(LoginBonusBase& bonus, float ms) {
    using State = LoginBonusBase::State;
    using Btn = LoginBonusBase::LoginBonusBtnType;
    const State state = bonus.GetState();
    // A chosen button starts the fade from 1 to 0. Once the bonus is in FadeWait this must not run
    // again, or the fade would restart every frame and never finish.
    if (bonus.GetSelectBtnType() != Btn::None && state != State::FadeWait) ResetFade(1.f, 0.f);
    if (state == State::End && bonus.GetSelectBtnType() == Btn::Present) {
        _ChangeMenu(MenuType::Present);
        if (_presentManager) _presentManager->ShowPresentBox();
        _state = Status::MenuFadeOut;
    }
    // This tests the state read at the top, so a change made during this call takes effect in the
    // next frame.
    if (state == State::FadeWait) {
        _fadeAnim->Process(ms);
        bonus.SetAlpha(FadeValue());
    }
}

// --- The home buttons ---

void MainMenu::InitInfoButtons() {
    m_pInfoButtonManager.Initialize(TitleScene::FindPath("OverUIRoot/Camera/Button"));
    static constexpr const char* kCaptions[InfoButtonManager::kCount] = {
        "お知らせ", "プレゼント", "デコ", "ビンゴ", "ミッション", "メニュー"};
    // The button's number is the index into the captions, so their order has to match
    // MainMenuItemButton. A new button needs its caption at the same place.
    for (int i = 0; i < InfoButtonManager::kCount; ++i)
        if (MenuButton* button = m_pInfoButtonManager.Button(static_cast<MainMenuItemButton>(i)))
            button->SetText(kCaptions[i]);
    // A button leads only where its panel or scene is there to be opened.
    const std::pair<MainMenuItemButton, bool> present[] = {
        {MainMenuItemButton::News, _newsManager != nullptr},
        {MainMenuItemButton::Present, _presentManager != nullptr},
        {MainMenuItemButton::Deco, _decoPanelManager != nullptr},
        {MainMenuItemButton::Bingo, eng::Scenes::IsRegistered("Bingo")},
        {MainMenuItemButton::Mission, eng::Scenes::IsRegistered("Mission")},
        {MainMenuItemButton::Menu, m_pMenuPanelManager != nullptr},
    };
    // This only switches buttons off; those with a target keep the state they had. It reads the
    // panel pointers, so the panels have to be created before this runs.
    for (auto [type, there] : present)
        if (!there) m_pInfoButtonManager.SetButtonEnable(type, false);
    m_pInfoButtonManager.Reposition();
}

// The news and present counts come from members, not from the answer, so both must be up to date
// before this call. The rest is read from r.
void MainMenu::ApplyInfoButtons(const HomeDataResponse& r) {
    InfoButtonManager& column = m_pInfoButtonManager;
    column.SetBadgeNum(MainMenuItemButton::News, newsBadge_);
    column.SetBadgeNum(MainMenuItemButton::Present, presentBadge_);
    column.SetBadgeNum(MainMenuItemButton::Bingo,
                       ConvertClass::TryParseInt(r.bingocnt.value_or("")));
    column.SetBadgeNum(MainMenuItemButton::Mission, r.missioncnt);
    // The general call comes first so that the deco decision below has the last word on its
    // button. That decision is skipped without a deco panel, so visible deco data alone cannot
    // enable a button that leads nowhere.
    column.SetButtonEnable();
    auto* decos = Domain::Core::GlobalData::Instance().DecoEntity();
    if (_decoPanelManager)
        column.SetButtonEnable(MainMenuItemButton::Deco, decos && decos->IsVisible());
    column.SetBadgeNum(MainMenuItemButton::Deco, r.decoUnreadCount);
    column.Reposition();
}

void MainMenu::ShowEventInfoOnlyOnTheMine() {
    eng::GameObject* group = _eventInfoGroup.Get();
    if (!group || !_eventInfoView) return;
    const DialogBoxManager* box = _dialogBoxManager.Get();
    // Both the current and the next type must be the mine, so the group disappears as soon as a
    // switch is under way and not only when it is done. For instance, on a waiting mine an open
    // dialog box is enough to hide it.
    bool onMine = m_eMenuType == MenuType::Mine && m_eNextMenuType == MenuType::Mine &&
                  (_state == Status::Waiting || _state == Status::FadeIn) && !m_bButtonDispOff &&
                  !(box && box->IsShowing());
    const LoginBonusManager* bonus = _loginBonusManager.Get();
    const SpecialLoginBonusManager* special = _specialLoginBonusManager.Get();
    const bool bonusShown = (bonus && bonus->IsActive()) || (special && special->IsActive());
    onMine = onMine && !bonusShown;
    // SetActive is called only on a real change, so repeated calls with the same outcome cost
    // nothing more than the checks.
    if (group->ActiveSelf() != onMine) group->SetActive(onMine);
}

// Does not touch the event info group, which follows m_bButtonDispOff through
// ShowEventInfoOnlyOnTheMine. A caller that wants both hidden must set that flag too, as the Home
// button does.
void MainMenu::SetHomeButtonsDisp(bool disp) {
    m_pInfoButtonManager.SetActive(disp);
    if (MineBannerManager* banners = m_pBannerManager.Get()) banners->SetDisp(disp);
    if (ItemDateManager* dates = _itemDateManager.Get()) dates->SetDisp(disp);
    if (RemainingTimeLimit* rental = _remainingTimeLimit.Get()) rental->SetActive(disp);
}

}  // namespace Qel

/*
 * Runs the name window as a state machine that Update advances once a frame. FadeIn leads to Wait,
 * where the buttons are polled. From there control goes to the keyboard and back, to the fade-out,
 * or through the advice window to the request. The keyboard, the verdict and the request all work
 * on m_strName, so what was typed last is what gets judged and sent. Initialize must run first,
 * since Update does nothing before it. The window counts as ended once the state is None again,
 * which a finished fade-out reaches through SetDisp.
 */
#include "title_home/home/NameChangeManager.h"

#include "api/ApiController.h"
#include "core/savedata/GlobalVariable.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Time.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TextLayout.h"
#include "title_home/title/TitleAccount.h"
#include "title_home/title/TitleScene.h"
#include "ui/DialogBoxManager.h"
#include "ui/KeyboardManager.h"
#include "ui/MenuButton.h"
#include "ui/MenuInfoManager.h"
#include "ui/PuzzleMessage.h"
#include "ui/ScreenServices.h"

namespace Qel {

void NameChangeManager::Initialize(MenuInfoManager* pMenu, DialogBoxManager* pDialog,
                                   PuzzleMessage* pAdviceWnd) {
    m_pMenuInfoManager = pMenu;
    m_pDialogBoxMng = pDialog;
    m_pAdviceWindow = pAdviceWnd;
    eng::GameObject& self = Owner();
    m_pPanel = GetComponent<eng::ui::Panel>();
    m_pNameWindow = TitleScene::ComponentAt<MenuButton>(&self, "NameWindow");
    m_pDecideBtn = TitleScene::ComponentAt<MenuButton>(&self, "DecideBtn");
    m_pCanselBtn = TitleScene::ComponentAt<MenuButton>(&self, "CancelBtn");
    for (MenuButton* button : {m_pNameWindow.Get(), m_pDecideBtn.Get(), m_pCanselBtn.Get()})
        if (button) button->Init();
    if (MenuButton* decide = m_pDecideBtn.Get()) decide->SetText("決定");
    if (MenuButton* cancel = m_pCanselBtn.Get()) cancel->SetText("キャンセル");
    // The keyboard is instantiated only while none is held, so a second Initialize reuses it and
    // just hands it the new menu and dialog.
    if (!m_pKeyboardMng) {
        if (eng::GameObject* obj = eng::Instantiate(kKeyboardTemplate, &self)) {
            obj->SetName("Keyboard");
            obj->SetLocalPosition({0, 0, 0});
            obj->SetLocalScale({1, 1, 1});
            m_pKeyboardMng = obj->GetComponent<KeyboardManager>();
        }
    }
    if (KeyboardManager* keyboard = m_pKeyboardMng.Get()) {
        keyboard->Initialize(pMenu, pDialog);
        // The keyboard object stays inactive until a tap on the name window activates it in
        // _UpdateWait.
        keyboard->Owner().SetActive(false);
    }
    SetAlpha(0.f);
    m_eState = State::None;
    m_bChange = false;
    m_bInitialize = true;
    self.SetActive(true);
}

// Keeps the raw text for the request and the keyboard, while the button gets the escaped copy.
// Reading the name back from the button would therefore give a different string whenever escaping
// changed something.
void NameChangeManager::SetPlayerName(const std::string& playerName) {
    m_strName = playerName;
    if (MenuButton* window = m_pNameWindow.Get())
        window->SetText(eng::EscapeColorCodes(playerName));
}

void NameChangeManager::SetAlpha(float fVal) {
    if (eng::ui::Panel* panel = m_pPanel.Get()) panel->SetAlpha(fVal);
}

void NameChangeManager::FadeIn() {
    Owner().SetActive(true);
    m_bChange = false;
    // A press left over from the last showing is cleared here, or the first Wait frame would act
    // on it.
    ResetButtons();
    SetAlpha(0.f);
    m_pFadeAnim.Start(0.f, 1.f);
    ShowButtons(true);
    m_eState = State::FadeIn;
}

// Only starts the fade: the object stays active and IsEnd stays false until Update sees the last
// step and calls SetDisp(false).
void NameChangeManager::FadeOut() {
    SetAlpha(1.f);
    m_pFadeAnim.Start(1.f, 0.f);
    m_eState = State::FadeOut;
}

void NameChangeManager::CloseWindow() {
    // A window already shut is left alone, because FadeOut begins by setting alpha to 1 and would
    // flash it back into view.
    if (m_eState != State::None) FadeOut();
}

// Jumps straight to the open or shut state without a fade. It is also the last step of the
// fade-out, where writing None makes IsEnd true.
void NameChangeManager::SetDisp(bool bVal) {
    // Shut, its buttons and keys must not take the profile's touches.
    Owner().SetActive(bVal);
    SetAlpha(bVal ? 1.f : 0.f);
    m_eState = bVal ? State::Wait : State::None;
}

void NameChangeManager::ShowButtons(bool bVal) {
    for (MenuButton* button : {m_pDecideBtn.Get(), m_pCanselBtn.Get()})
        if (button) button->setEnable(bVal);
}

void NameChangeManager::ResetButtons() {
    for (MenuButton* button : {m_pDecideBtn.Get(), m_pCanselBtn.Get()})
        if (button) button->Reset();
}

// The common way back from the advice window: its message is ended and set up afresh, and the two
// buttons that the decide press disabled work again.
void NameChangeManager::BackToWait() {
    if (PuzzleMessage* advice = m_pAdviceWindow.Get()) {
        advice->EndMessage();
        advice->Initialize(PuzzleMessage::WindowTypeWorldMap);
    }
    ResetButtons();
    ShowButtons(true);
    m_eState = State::Wait;
}

void NameChangeManager::Update() {
    if (!m_bInitialize) return;
    // The fade is stepped in milliseconds, so a frame of 0.02 seconds advances it by 20.
    const float elapsedMs = eng::Time::DeltaTime() * 1000.f;
    // Called in every state, not just ShowKeyboard, because the state returns to Wait as soon as
    // the keyboard reports its end.
    if (KeyboardManager* keyboard = m_pKeyboardMng.Get()) keyboard->PutAwayWhenClosed();
    switch (m_eState) {
        case State::FadeIn:
            if (m_pFadeAnim.Step(elapsedMs, m_pPanel.Get())) m_eState = State::Wait;
            break;
        case State::FadeOut:
            if (m_pFadeAnim.Step(elapsedMs, m_pPanel.Get())) SetDisp(false);
            break;
        case State::Wait:
            _UpdateWait();
            break;
        case State::ShowKeyboard: {
            KeyboardManager* keyboard = m_pKeyboardMng.Get();
            // Without a keyboard IsEnd could never come true, so the window goes back to Wait
            // instead of hanging here.
            if (!keyboard) {
                m_eState = State::Wait;
                break;
            }
            // The text is copied every frame, before the end check, so the name window follows the
            // typing and the final text is taken too.
            SetPlayerName(keyboard->GetText());
            if (!keyboard->IsEnd()) break;
            if (MenuButton* decide = m_pDecideBtn.Get()) decide->setEnable(true);
            m_eState = State::Wait;
            ResetButtons();
            if (MenuInfoManager* info = m_pMenuInfoManager.Get()) info->ResetSelectButton();
            break;
        }
        case State::MaouAngry: {
            PuzzleMessage* advice = m_pAdviceWindow.Get();
            if (!advice || advice->IsEndMessageWindow()) BackToWait();
            break;
        }
        case State::MaouTalk: {
            PuzzleMessage* advice = m_pAdviceWindow.Get();
            if (!advice) {
                BackToWait();
                break;
            }
            // The answer is polled, and until it is yes or no the state stays as it is. Either
            // answer is reset once read, so a later question does not find the old one.
            const PuzzleMsgResult result = advice->GetResult();
            if (result == PuzzleMsgResult_No) {
                advice->ResetResult();
                BackToWait();
                MenuScreen::PlaySe(SE_PUZZLE::SE_MENU_CANCEL);
            } else if (result == PuzzleMsgResult_Yes) {
                advice->ResetResult();
                _SendNameChange();
                MenuScreen::PlaySe(SE_PUZZLE::SE_MENU_OK);
            }
            break;
        }
        case State::Download:
            _UpdateSendNameChange();
            break;
        case State::None:
        case State::Error:
        case State::Max:
            break;
    }
}

// Handles at most one press per frame, in the order name window, cancel or back, decide. With
// cancel and decide both selected, cancel wins.
void NameChangeManager::_UpdateWait() {
    MenuButton* window = m_pNameWindow.Get();
    if (window && window->IsSelect()) {
        MenuScreen::PlaySe(SE_PUZZLE::SE_MENU_OK);
        window->Reset();
        KeyboardManager* keyboard = m_pKeyboardMng.Get();
        // A keyboard that is still displayed is not opened a second time; the tap is used up and
        // the state stays Wait.
        if (!keyboard || keyboard->IsDisp()) return;
        keyboard->Owner().SetActive(true);
        keyboard->ShowKeyboard(KeyboardMode::Name, m_strName);
        m_eState = State::ShowKeyboard;
        return;
    }
    MenuButton* cancel = m_pCanselBtn.Get();
    const bool cancelled = cancel && cancel->IsSelect();
    // TakeBack is asked only when the cancel button was not pressed, because the || stops at the
    // first true operand.
    if (cancelled || MenuScreen::TakeBack(m_pMenuInfoManager.Get())) {
        MenuScreen::PlaySe(SE_PUZZLE::SE_MENU_CANCEL);
        if (cancel) cancel->Reset();
        if (MenuInfoManager* info = m_pMenuInfoManager.Get()) info->ResetSelectButton();
        FadeOut();
        return;
    }
    MenuButton* decide = m_pDecideBtn.Get();
    if (!decide || !decide->IsSelect()) return;
    MenuScreen::PlaySe(SE_PUZZLE::SE_MENU_OK);
    ResetButtons();
    // Both buttons stay disabled while the advice window talks; BackToWait enables them again.
    ShowButtons(false);
    PuzzleMessage* advice = m_pAdviceWindow.Get();
    if (!advice) {
        BackToWait();
        return;
    }
    advice->Initialize(PuzzleMessage::WindowTypeWorldMap);
    // Only an accepted name leads to the state that waits for yes or no. Any other verdict goes to
    // MaouAngry, which just waits for the message to end.
    m_eState = TitleAccount::AdviseOnName(*advice, m_strName) == TitleAccount::NameJudge::Accepted
                   ? State::MaouTalk
                   : State::MaouAngry;
}

void NameChangeManager::_SendNameChange() {
    using API::Controller::ApiController;
    using API::Controller::ApiKind;
    // Each send takes a new number and its callback compares it with the latest. After sends 1 and
    // 2, an answer to 1 finds 2 in the member and is dropped. The Ref covers a window destroyed in
    // the meantime.
    const int serial = ++m_iRequestSerial;
    // A refusal stays here behind the error dialog; its Retry answers the same callback.
    ApiController::Send<ApiKind::No::UserNameChange>(
        API::Request::Account::UserNameChangeApiRequest::Make(m_strName),
        [self = eng::Ref<NameChangeManager>(this), serial](API::Response::ResultBase& response) {
            NameChangeManager* window = self.Get();
            if (window && serial == window->m_iRequestSerial)
                window->EndApiUserNameChange(&response);
        });
    m_eState = State::Download;
    m_bChange = false;
}

void NameChangeManager::EndApiUserNameChange(const API::Response::ResultBase* responseObj) {
    if (!responseObj) return;
    Screen::HideWaitIcon();
    // Set only here and cleared by FadeIn and by each send, so IsChange tells whether the latest
    // showing ended in an answered request.
    m_bChange = true;
    if (GlobalVariable* global = GlobalVariable::Instance()) {
        // Works on a copy of the login info, so its other fields survive the write-back. When none
        // is stored, a default one is created to carry the name.
        auto info = global->GetLoginUserInfo().value_or(GlobalVariable::LoginUserInfo{});
        info.SetPlayerName(m_strName);
        global->SetLoginUserInfo(std::move(info));
    }
    FadeOut();
}

void NameChangeManager::_UpdateSendNameChange() {
    Screen::UpdateWaitIcon();
}

}  // namespace Qel

// The middle of the title: the sign-in of a known player, the first-start test, the terms,
// the name entry, the registration, the login and the tutorial-skip question.
#include <utility>

#include "api/ApiController.h"
#include "api/StoredResultReport.h"
#include "api/messages/AccountMessages.h"
#include "api/messages/MessageGetters.h"
#include "api/packing/JsonMapper.h"
#include "core/libdef.h"
#include "core/notifications/SocialManager.h"
#include "core/savedata/GameSaveData.h"
#include "core/savedata/GameUrlInfo.h"
#include "core/savedata/GlobalVariable.h"
#include "core/savedata/PlayerSystemData.h"
#include "core/scenes/EscapeButtonManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Label.h"
#include "platform/Reachability.h"
#include "title_home/title/Title.h"
#include "title_home/title/TitleAccount.h"
#include "title_home/title/TitleScene.h"
#include "ui/KeyboardManager.h"
#include "ui/MenuButton.h"
#include "ui/PuzzleButton.h"
#include "ui/PuzzleMessage.h"
#include "ui/ScreenServices.h"
#include "ui/TutorialManager.h"
#include "ui/WebPageView.h"

namespace Qel {

namespace {
using API::Controller::ApiController;
using API::Controller::ApiKind;

// Shown in the label only and never put into m_strNameBuffer, so an unnamed player is still judged
// as having an empty name.
constexpr const char* kNamePrompt = "名前を入力してください";

bool IsOnline() {
    return platform::ProcessReachability().Current() != platform::NetworkReachability::NotReachable;
}

// Ties the back key to the one button that means "back" on the current page. The terms move it
// from the cancel button to the notice's button and back again, and release it when they end.
void RegisterOnceBackButton(MenuButton* button) {
    if (EscapeButtonManager* escape = EscapeButtonManager::Instance())
        escape->EntryOnceMenuButton(button);
}
}  // namespace

// --- Sign-in and the first-start test ---

void Title::_UpdateSnsLogin() {
    GlobalVariable* global = GlobalVariable::Instance();
    const PlayerSystemData* data = global ? global->GetSystemData() : nullptr;
    SocialManager* social = SocialManager::Instance();
    // A sign-in starts only for settings that carry an account id, and only if the social manager
    // is neither signed in nor initialized. In each other case the title moves on at once, so a
    // new player never waits here.
    if (data && !data->accountID.empty() && social && !social->IsSignin() &&
        !social->IsInitialize()) {
        // Cleared here so that the limit counts from this sign-in.
        m_iConnectingTime = 0;
        social->Initialize();
        m_eState = State::SnsLoginWait;
        return;
    }
    m_eState = State::PushNotification;
}

void Title::_UpdateSnsLoginWait() {
    Screen::UpdateWaitIcon();
    ++m_iConnectingTime;
    const SocialManager* social = SocialManager::Instance();
    // The count is raised before the test and compared with "greater than", so with a limit of 60
    // the wait is given up on the 61st call. Whether the sign-in succeeded is not asked: the game
    // login goes ahead either way, and a social service that does not respond cannot hold the
    // title.
    if (m_iConnectingTime > kSignInWaitFrames || !social || social->IsInitialize()) {
        Screen::HideWaitIcon();
        m_eState = State::PushNotification;
    }
}

// Whatever the state is called, this only picks the branch: terms, name and registration without a
// stored GUID, otherwise straight to the login.
void Title::_UpdatePushNotification() {
    if (TitleAccount::IsFirstStart())
        _InitTeamsOfService();
    else
        _InitServerLogin();
}

// --- Terms of use ---

void Title::_InitTeamsOfService() {
    if (WebPageView* view = _teamOfServiceWebViewObejct.Get()) {
        view->LoadURL(GameUrlInfo::GetUrl(GameUrlKind::TermsOfUse));
        view->SetBackgroundTransparent(true);
        view->SetVisibility(true);
    }
    if (auto* terms = m_pTermsOfService.Get()) terms->SetActive(true);
    RegisterOnceBackButton(m_pTermsCanselBtn.Get());
    // Checked from the opposite of the current state, so the decide button always starts
    // matching the connection.
    _isOnlineTermsOfService = !IsOnline();
    ChangeStateOnlineTermsOfService();
    Screen::FadeIn(kSplashFadeMs);
    m_eState = State::TermsOfService;
    m_eTeamsOfServiceType = TeamsOfServiceType::FadeIn;
}

// Called each frame while the terms wait for a choice, so it acts only when the connection has
// changed. Going offline locks the decide button; coming back loads the page again, since a load
// tried offline may have left it blank, and then unlocks the button.
void Title::ChangeStateOnlineTermsOfService() {
    const bool online = IsOnline();
    if (online == _isOnlineTermsOfService) return;
    _isOnlineTermsOfService = online;
    WebPageView* view = _teamOfServiceWebViewObejct.Get();
    if (online && view) view->LoadURL(GameUrlInfo::GetUrl(GameUrlKind::TermsOfUse));
    if (auto* decide = m_pTermsDecideBtn.Get()) decide->SetEnableTouch(online);
}

// Runs fade in, wait and fade out, then branches. Decide leads to End; cancel shows the notice
// through the three Msg steps and returns to FadeIn. Cancelling therefore never leaves the terms,
// and accepting them is the only way on to the name entry.
void Title::_UpdateTeamsOfService() {
    WebPageView* view = _teamOfServiceWebViewObejct.Get();
    switch (m_eTeamsOfServiceType) {
        case TeamsOfServiceType::FadeIn:
            // The buttons are reset when the picture is fully visible, just before Wait begins to
            // read them.
            if (Screen::FadedIn()) {
                if (auto* b = m_pTermsCanselBtn.Get()) b->Reset();
                if (auto* b = m_pTermsDecideBtn.Get()) b->Reset();
                m_eTeamsOfServiceType = TeamsOfServiceType::Wait;
            }
            break;
        case TeamsOfServiceType::Wait: {
            ChangeStateOnlineTermsOfService();
            bool chosen = false;
            // Cancel is asked first, so it wins if both buttons were pressed in one frame. Offline
            // the decide button is not even asked, which backs up the touch lock.
            if (TitleScene::TakeSelected(m_pTermsCanselBtn)) {
                Screen::PlaySe(SE_PUZZLE::SE_MENU_CANCEL);
                m_eTeamsOfServiceSelType = TeamsOfServiceSelType::Cansel;
                chosen = true;
            } else if (_isOnlineTermsOfService && TitleScene::TakeSelected(m_pTermsDecideBtn)) {
                Screen::PlaySe(SE_PUZZLE::SE_MENU_OK);
                m_eTeamsOfServiceSelType = TeamsOfServiceSelType::Decide;
                chosen = true;
            }
            if (chosen) {
                Screen::FadeOut(kSplashFadeMs);
                m_eTeamsOfServiceType = TeamsOfServiceType::FadeOut;
            }
            break;
        }
        case TeamsOfServiceType::FadeOut:
            // Pages are exchanged only once the screen is fully dark, here and in MsgFadeOut, so
            // the player never sees one replace the other.
            if (!Screen::FadedOut()) break;
            if (m_eTeamsOfServiceSelType == TeamsOfServiceSelType::Decide) {
                // End runs on the next frame with the screen still dark; the fade in comes from
                // _InitNameEntry.
                m_eTeamsOfServiceType = TeamsOfServiceType::End;
                break;
            }
            if (view) view->SetVisibility(false);
            if (auto* terms = m_pTermsOfService.Get()) terms->SetActive(false);
            if (auto* notice = m_pTermsCancel.Get()) notice->SetActive(true);
            RegisterOnceBackButton(m_pTermsNoticeBtn.Get());
            Screen::FadeIn(kSplashFadeMs);
            m_eTeamsOfServiceType = TeamsOfServiceType::MsgFadeIn;
            break;
        case TeamsOfServiceType::MsgFadeIn:
            if (Screen::FadedIn()) {
                if (auto* b = m_pTermsNoticeBtn.Get()) b->Reset();
                m_eTeamsOfServiceType = TeamsOfServiceType::Msg;
            }
            break;
        case TeamsOfServiceType::Msg:
            if (TitleScene::TakeSelected(m_pTermsNoticeBtn)) {
                Screen::PlaySe(SE_PUZZLE::SE_MENU_OK);
                Screen::FadeOut(kSplashFadeMs);
                m_eTeamsOfServiceType = TeamsOfServiceType::MsgFadeOut;
            }
            break;
        case TeamsOfServiceType::MsgFadeOut:
            if (!Screen::FadedOut()) break;
            if (view) view->SetVisibility(true);
            if (auto* terms = m_pTermsOfService.Get()) terms->SetActive(true);
            if (auto* notice = m_pTermsCancel.Get()) notice->SetActive(false);
            RegisterOnceBackButton(m_pTermsCanselBtn.Get());
            // The connection is not watched while the notice is up, so the decide button is
            // brought up to date before the terms are visible again.
            ChangeStateOnlineTermsOfService();
            Screen::FadeIn(kSplashFadeMs);
            m_eTeamsOfServiceType = TeamsOfServiceType::FadeIn;
            break;
        case TeamsOfServiceType::End: {
            if (view) view->SetVisibility(false);
            if (auto* terms = m_pTermsOfService.Get()) terms->SetActive(false);
            if (auto* notice = m_pTermsCancel.Get()) notice->SetActive(false);
            if (EscapeButtonManager* escape = EscapeButtonManager::Instance())
                escape->ResetMenuButton();
            GlobalVariable* global = GlobalVariable::Instance();
            if (global && global->GetSystemData()) {
                // The consent is saved at once, but it does not decide where the next start
                // begins: that depends on the stored GUID alone. A player who quits before
                // registering is shown the terms again.
                global->GetSystemData()->SetPolicyFlag(1);
                global->SaveSystemData();
            }
            // Also moves m_eState to NameEntry, which keeps this End step from running a second
            // time.
            _InitNameEntry();
            break;
        }
    }
}

// --- Name entry ---

void Title::_InitNameEntry() {
    // The label shows the prompt or the name entered so far, while the sub-state None means that
    // the screen waits for a tap on the name window or the decide button.
    if (auto* panel = m_pNameEntryPanel.Get()) panel->SetActive(true);
    if (auto* label = m_pNameLabel.Get())
        label->SetText(m_strNameBuffer.empty() ? kNamePrompt : m_strNameBuffer);
    Screen::FadeIn(kSceneFadeMs);
    m_eState = State::NameEntry;
    m_eNameEntryState = NameEntryState::None;
}

void Title::_OnClickNameWindow() {
    // Taps count only while the entry is idle. During the keyboard, the demon lord's question or
    // the fade out they are dropped, so the name cannot change under a question already asked
    // about it.
    if (m_eState != State::NameEntry || m_eNameEntryState != NameEntryState::None) return;
    KeyboardManager* keyboard = m_pKeyboard.Get();
    if (!keyboard || keyboard->IsDisp()) return;
    // Takes the prompt off the label, so that the keyboard opens on the real name, empty or not.
    if (auto* label = m_pNameLabel.Get()) label->SetText(m_strNameBuffer);
    keyboard->Owner().SetActive(true);
    keyboard->ShowKeyboard(KeyboardMode::Name, m_strNameBuffer);
    m_eNameEntryState = NameEntryState::ShowKeyboard;
    Screen::PlaySe(SE_PUZZLE::SE_MENU_OK);
}

// The advice window and the keyboard are stepped in every sub-state, the sub-state machine after
// them. The usual path is None, ShowKeyboard, None, then MaouTalk on decide, and FadeOut after a
// yes; a refused name passes through MaouAngry back to None.
void Title::_UpdateNameEntry(float ms) {
    PuzzleMessage* advice = m_pAdviceWindow.Get();
    if (advice) {
        advice->Process(ms);
        advice->Draw();
    }
    // Done outside the switch because ShowKeyboard is left in the same frame the keyboard reports
    // its end.
    if (KeyboardManager* keyboard = m_pKeyboard.Get()) keyboard->PutAwayWhenClosed();
    PuzzleButton* decide = m_pNameDecideBtn.Get();
    // Undoes what pressing decide did: the button works again and the advice window closes. The
    // name entered stays in the buffer, ready to be edited.
    auto backToEntry = [&] {
        m_eNameEntryState = NameEntryState::None;
        if (decide) decide->setEnable(true);
        if (advice) advice->EndMessage();
    };
    switch (m_eNameEntryState) {
        case NameEntryState::None: {
            if (!Screen::FadedIn() || !decide) break;
            if (decide->Process() != ButtonState::ButtonStateOK) break;
            Screen::PlaySe(SE_PUZZLE::SE_MENU_OK);
            decide->Reset();
            // Locked until backToEntry, so a second press cannot open another window over the
            // first.
            decide->setEnable(false);
            if (!advice) break;
            // Both refusals, empty and too long, share MaouAngry, since neither asks anything and
            // the player only has to close the message.
            m_eNameEntryState = TitleAccount::AdviseOnName(*advice, m_strNameBuffer) ==
                                        TitleAccount::NameJudge::Accepted
                                    ? NameEntryState::MaouTalk
                                    : NameEntryState::MaouAngry;
            break;
        }
        case NameEntryState::ShowKeyboard: {
            KeyboardManager* keyboard = m_pKeyboard.Get();
            if (!keyboard) break;
            eng::ui::Label* label = m_pNameLabel.Get();
            // The label follows the typing each frame, while the buffer takes the text only when
            // the keyboard has ended.
            if (label) label->SetText(keyboard->GetText());
            if (!keyboard->IsEnd()) break;
            m_strNameBuffer = keyboard->GetText();
            const bool empty = m_strNameBuffer.empty();
            if (label) label->SetText(empty ? kNamePrompt : m_strNameBuffer);
            // Only emptiness matters for the button here. The length is judged when decide is
            // pressed, by AdviseOnName.
            if (decide) decide->setEnable(!empty);
            m_eNameEntryState = NameEntryState::None;
            break;
        }
        case NameEntryState::MaouTalk:
            if (!advice) break;
            if (advice->GetResult() == PuzzleMsgResult_Yes) {
                // The answer is cleared as soon as it is read, in both branches, so that the next
                // question does not find an old one.
                advice->ResetResult();
                Screen::PlaySe(SE_PUZZLE::SE_MENU_OK);
                if (GameSaveData* save = GameSaveData::Instance())
                    save->SetPlayerName(m_strNameBuffer);
                Screen::FadeOut(kSceneFadeMs);
                m_eNameEntryState = NameEntryState::FadeOut;
            } else if (advice->GetResult() == PuzzleMsgResult_No) {
                advice->ResetResult();
                Screen::PlaySe(SE_PUZZLE::SE_MENU_CANCEL);
                backToEntry();
            }
            break;
        case NameEntryState::MaouAngry:
            // The refusal has no answer to read, so the end of its window is what returns the
            // player to the entry.
            if (!advice || advice->IsEndMessageWindow()) backToEntry();
            break;
        case NameEntryState::FadeOut:
            if (Screen::FadedOut()) {
                if (auto* panel = m_pNameEntryPanel.Get()) panel->SetActive(false);
                _InitServerRegist();
            }
            break;
        case NameEntryState::End:
            break;
    }
}

// --- Registration and login ---

void Title::_InitServerRegist() {
    // Answers and retries arrive later, when the scene may be gone. The callbacks hold this
    // reference and test it before calling back, which a bare this pointer would not allow.
    eng::Ref<Title> self(this);
    // Asked before anything is sent, so a store that cannot keep the account prevents the server
    // from making one.
    if (const std::string problem = TitleAccount::RegistrationRefused(); !problem.empty()) {
        TitleAccount::AskRetryRegistration(problem, [self] {
            if (self) self->_InitServerRegist();
        });
        return;
    }
    // The same GUID on every retry and the next start, until a login with it succeeds.
    auto guid = TitleAccount::RegistrationGuid();
    if (!guid) {
        TitleAccount::AskRetryRegistration(guid.error(), [self] {
            if (self) self->_InitServerRegist();
        });
        return;
    }
    // Kept in the member because the callback needs it: the GUID stored with the answer has to be
    // the one this request was sent under.
    _guid = *guid;
    // The name goes out in Base64 from the entry buffer, not from the save data written when the
    // player said yes.
    const auto request = API::Request::Regist::RegistApiRequest::Make(
        API::Request::Regist::RegistApiRequest::kPlatformDesktop,
        API::Get::Base64Of(m_strNameBuffer));
    ApiController::Send<ApiKind::No::Regist>(request,
                                             [self](API::Response::RegistResponse& response) {
                                                 if (self) self->EndRegistApiCallback(&response);
                                             },
                                             nullptr, {.uId = _guid});
    m_eState = State::Regist;
}

void Title::EndRegistApiCallback(API::Response::RegistResponse* response) {
    if (!response) return;
    TitleAccount::ApplyRegist(_guid, *response);
    // Checked after ApplyRegist, since only now is there a written GUID to read back. On a
    // mismatch the login is held back and the registration runs again from its store check,
    // instead of going on with an account the device would forget.
    if (const std::string problem = TitleAccount::RegistrationRefused(&_guid); !problem.empty()) {
        eng::Ref<Title> self(this);
        TitleAccount::AskRetryRegistration(problem, [self] {
            if (self) self->_InitServerRegist();
        });
        return;
    }
    eng::Component::StartRoutine(DelayAfterRegist());
}

// The state stays Regist during this second; _InitServerLogin is what changes it to Login.
eng::Routine Title::DelayAfterRegist() {
    co_await eng::WaitSeconds{kRegistToLoginSeconds};
    _InitServerLogin();
}

// Shared by a known player's start, the end of a registration and the retry of an answer that
// could not be applied.
void Title::_InitServerLogin() {
    GlobalVariable* global = GlobalVariable::Instance();
    if (!global) return;
    eng::Ref<Title> self(this);
    ApiController::Send<ApiKind::No::Login>(global->CreateLoginRequest(),
                                            [self](API::Response::LoginResponse& response) {
                                                if (self) self->EndLoginApiCallback(&response);
                                            });
    m_eState = State::Login;
}

void Title::EndLoginApiCallback(API::Response::LoginResponse* response) {
    if (!response) return;
    eng::Ref<Title> self(this);
    if (!TitleAccount::ApplyLoginOrAskRetry(*response, [self] {
            if (self) self->_InitServerLogin();
        }))
        return;
    // Has to follow the applied login, which is what sets the user id read here. When an answer is
    // refused the function has already returned with the flag still set, so the retried login
    // performs the replacement.
    if (_takenOver) {
        // The key still held the device's own account; the takeover's one replaces it.
        if (const GlobalVariable* global = GlobalVariable::Instance())
            TitleAccount::StoreUserIdKey(global->GetPlayerUID());
        _takenOver = false;
    }
    // The title keeps its own copy of the progress; ApplyLogin has already given the same number
    // to the tutorial manager.
    _mainTutorialState = static_cast<MainTutorialState>(response->tutorialMainProgress);
    // A result the last run could not report goes before the home asks for its data.
    API::Controller::StoredResultReport::ResendStored([self] {
        if (self) self->_InitTitleWait();
    });
}

// --- Tutorial skip ---

void Title::OnTutorialSkipYesButton() {
    // The state changes to SendTutorialSkip below, so a second tap on either button of the dialog
    // is ignored and the request goes out once.
    if (m_eState != State::TutorialSkipDialog) return;
    Screen::PlaySe(SE_PUZZLE::SE_MENU_OK);
    if (auto* dialog = m_pTutorialSkipDialog.Get()) dialog->SetActive(false);
    eng::Ref<Title> self(this);
    ApiController::Send<ApiKind::No::TutorialSkip>(
        [self](auto&) {
            if (self) self->EndTutorialSkipApiCallback(true);
        },
        [self] {
            if (self) self->EndTutorialSkipApiCallback(false);
        });
    m_eState = State::SendTutorialSkip;
}

// Any answer counts: its content is not looked at, and the title screen follows.
void Title::EndTutorialSkipApiCallback(bool answered) {
    if (!answered) return;
    _StartTitleScreen();
}

// Nothing is sent for a refusal. The title screen starts right away and the tutorial progress is
// left as the login gave it.
void Title::OnTutorialSkipNoButton() {
    if (m_eState != State::TutorialSkipDialog) return;
    Screen::PlaySe(SE_PUZZLE::SE_MENU_CANCEL);
    if (auto* dialog = m_pTutorialSkipDialog.Get()) dialog->SetActive(false);
    _StartTitleScreen();
}

}  // namespace Qel

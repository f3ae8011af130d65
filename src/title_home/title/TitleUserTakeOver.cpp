/*
 * Drives the takeover panel as a state machine that Update steps once per call. Initialize must
 * run first: it finds the child widgets and leaves the panel inactive. StartProc then fades in the
 * notice page, from which the buttons lead to the entry page, the request and, once the answer
 * comes, the completion page. Each way out goes through CloseFade, which holds the final state
 * back until the panel has faded out. That state, End or ErrorEnd, stays for the caller to read
 * until StartProc runs again.
 */
#include "title_home/title/TitleUserTakeOver.h"

#include <initializer_list>
#include <utility>

#include "api/ApiController.h"
#include "api/messages/AccountMessages.h"
#include "core/TextID.h"
#include "core/savedata/GlobalVariable.h"
#include "core/scenes/EscapeButtonManager.h"
#include "core/scenes/InputManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Assets.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "title_home/title/TitleScene.h"
#include "ui/KeyboardManager.h"
#include "ui/MenuButton.h"
#include "ui/ScreenServices.h"
#include "ui/anim/SpriteAnimationClass.h"

namespace Qel {

namespace {

using API::Controller::ApiController;
using API::Controller::ApiKind;

using Screen::Text;

// The code and password entries say in full what they take: wider than the dialog's yes and
// no, within its window.
constexpr float kEntryButtonWidth = 420.f;

}  // namespace

// Defaulted here and not in the header, where SpriteAnimationClass is only declared: destroying
// the unique_ptr member needs the complete type.
TitleUserTakeOver::TitleUserTakeOver() = default;
TitleUserTakeOver::~TitleUserTakeOver() = default;

// Answers null both for a path not in this table and for a button that Initialize did not find.
// The paths must match those in Initialize.
MenuButton* TitleUserTakeOver::Button(std::string_view path) const {
    for (const auto& [name, button] :
         std::initializer_list<std::pair<std::string_view, const eng::Ref<MenuButton>*>>{
             {"StoneCheckPanel/Button", &m_pStoneCheckBtn},
             {"StoneCheckPanel/CancelBtn", &m_pStoneCheckCancelBtn},
             {"PasswordPanel/CodeBtn", &m_pPasswordCodeBtn},
             {"PasswordPanel/PasswordBtn", &m_pPasswordBtn},
             {"PasswordPanel/YesBtn", &m_pPasswordYesBtn},
             {"PasswordPanel/NoBtn", &m_pPasswordNoBtn},
             {"ExpirationPanel/Button", &m_pExpirationBtn},
             {"FailedPanel/YesBtn", &m_pFailedYesBtn},
             {"FailedPanel/NoBtn", &m_pFailedSupportBtn},
             {"CompletePanel/Button", &m_pCompleteBtn},
             {"ErrorPanel/Button", &m_pErrorBtn}})
        if (name == path) return button->Get();
    return nullptr;
}

// Gives -1 when the page or its panel is missing, which tells that case from a hidden page at 0.
// The cast only serves to reach the owner from a const method.
float TitleUserTakeOver::PageAlpha(std::string_view name) const {
    eng::GameObject* obj = const_cast<TitleUserTakeOver*>(this)->Owner().Find(name);
    const eng::ui::Panel* panel = obj ? obj->GetComponent<eng::ui::Panel>() : nullptr;
    return panel ? panel->Alpha() : -1.f;
}

void TitleUserTakeOver::Initialize() {
    eng::GameObject& self = Owner();
    self.SetActive(true);
    m_pBasePanel = GetComponent<eng::ui::Panel>();
    auto page = [&](const char* name) {
        return TitleScene::ComponentAt<eng::ui::Panel>(&self, name);
    };
    m_pStoneCheckPanel = page("StoneCheckPanel");
    m_pPasswordPanel = page("PasswordPanel");
    m_pConnectingPanel = page("ConnectingPanel");
    m_pExpirationPanel = page("ExpirationPanel");
    m_pFailedPanel = page("FailedPanel");
    m_pCompletePanel = page("CompletePanel");
    m_pErrorPanel = page("ErrorPanel");
    m_pPages.Clear();
    // The title's own button selections are dropped at the end of its update; this panel
    // reads its buttons' state itself.
    auto button = [&](const char* path, bool escape = false) {
        MenuButton* b = TitleScene::ComponentAt<MenuButton>(&self, path);
        if (b) b->Init(escape);
        return b;
    };
    m_pStoneCheckBtn = button("StoneCheckPanel/Button");
    m_pStoneCheckCancelBtn = button("StoneCheckPanel/CancelBtn");
    m_pPasswordCodeBtn = button("PasswordPanel/CodeBtn");
    m_pPasswordBtn = button("PasswordPanel/PasswordBtn");
    for (MenuButton* entry : {m_pPasswordCodeBtn.Get(), m_pPasswordBtn.Get()})
        if (entry && entry->WindowSprite())
            entry->ChangeWindowSize(kEntryButtonWidth, entry->WindowSprite()->height, true);
    m_pPasswordYesBtn = button("PasswordPanel/YesBtn");
    m_pPasswordNoBtn = button("PasswordPanel/NoBtn", true);
    m_pExpirationBtn = button("ExpirationPanel/Button");
    m_pFailedYesBtn = button("FailedPanel/YesBtn");
    m_pFailedSupportBtn = button("FailedPanel/NoBtn");
    m_pCompleteBtn = button("CompletePanel/Button");
    m_pErrorBtn = button("ErrorPanel/Button");
    for (const auto& [button, caption] : std::initializer_list<std::pair<MenuButton*, const char*>>{
             {m_pStoneCheckBtn.Get(), "OK"},
             {m_pStoneCheckCancelBtn.Get(), "キャンセル"},
             {m_pPasswordYesBtn.Get(), "はい"},
             {m_pPasswordNoBtn.Get(), "いいえ"},
             {m_pExpirationBtn.Get(), "OK"},
             {m_pFailedYesBtn.Get(), "はい"},
             {m_pFailedSupportBtn.Get(), "お問い合わせ"},
             {m_pCompleteBtn.Get(), "OK"},
             {m_pErrorBtn.Get(), "OK"}})
        if (button) button->SetText(caption);
    m_pPasswordSubLabel =
        TitleScene::ComponentAt<eng::ui::Label>(&self, "PasswordPanel/DownSubLabel");
    if (eng::GameObject* musume = self.Find("ConnectingPanel/Musume")) {
        m_pMusumeAnim =
            std::make_unique<SpriteAnimationClass>(musume, eng::Assets::LoadTexture(kMusumeSheet),
                                                   14, 4, eng::Vec2{7, 2}, true, 350, true);
        m_pMusumeAnim->Begin();
        m_pMusumeAnim->SetPosition({0, -172, 0});
        m_pMusumeAnim->SetDisp(true);
    }
    // The text table is not loaded yet at start-up: the field texts come with StartProc.
    ResetLook(false);
    // ResetLook has just put the notice page at alpha 1; it goes back to 0 until StartProc calls
    // ResetLook again.
    if (eng::ui::Panel* panel = m_pStoneCheckPanel.Get()) panel->SetAlpha(0.f);
    m_eState = State::None;
    m_bInitialize = true;
    // Widgets at alpha 0 still take touches: shut, the panel is put away so the title's own
    // buttons under it get theirs.
    self.SetActive(false);
}

// Covers the buttons of all pages, shown or not, so a press left over from one page cannot act
// when that page comes up later.
void TitleUserTakeOver::ResetButtons() {
    for (MenuButton* button :
         {m_pStoneCheckBtn.Get(), m_pStoneCheckCancelBtn.Get(), m_pPasswordCodeBtn.Get(),
          m_pPasswordBtn.Get(), m_pPasswordYesBtn.Get(), m_pPasswordNoBtn.Get(),
          m_pExpirationBtn.Get(), m_pFailedYesBtn.Get(), m_pFailedSupportBtn.Get(),
          m_pCompleteBtn.Get(), m_pErrorBtn.Get()})
        if (button) button->Reset();
}

// Brings the panel to its starting state: invisible, the notice page in place, both entries empty.
// StartProc and the end of a fade-out both call it, so a run begins with nothing typed in the one
// before.
void TitleUserTakeOver::ResetLook(bool withTexts) {
    if (eng::ui::Panel* base = m_pBasePanel.Get()) base->SetAlpha(0.f);
    for (eng::ui::Panel* page : {m_pStoneCheckPanel.Get(), m_pPasswordPanel.Get(),
                                 m_pConnectingPanel.Get(), m_pExpirationPanel.Get(),
                                 m_pFailedPanel.Get(), m_pCompletePanel.Get(), m_pErrorPanel.Get()})
        if (page == m_pStoneCheckPanel.Get()) {
            // The notice page is fully opaque under a base panel at alpha 0, so fading the base
            // alone brings it in.
            page->Owner().SetActive(true);
            page->SetAlpha(1.f);
        } else {
            MenuScreen::PageFader::Hide(page);
        }
    m_pPages.Clear();
    ResetButtons();
    // Besides setting the prompts, this wipes a typed code or the password's asterisks off the
    // buttons, in step with the buffers emptied below.
    if (withTexts) {
        if (MenuButton* code = m_pPasswordCodeBtn.Get())
            code->SetText(Text(TextID::PASS_CODE_INPUT));
        if (MenuButton* pass = m_pPasswordBtn.Get()) pass->SetText(Text(TextID::PASSWORD_INPUT));
    }
    if (eng::ui::Label* sub = m_pPasswordSubLabel.Get()) sub->Owner().SetActive(false);
    m_pPassCodeBuffer.clear();
    m_pPasswordBuffer.clear();
    m_eKeyboardState = KeyboardState::None;
}

// Needs Initialize to have run. The fade from 0 to 1 matches the base alpha of 0 that ResetLook
// sets, so the panel does not flash before it starts.
void TitleUserTakeOver::StartProc() {
    Owner().SetActive(true);
    m_pMaskFadeAnim.Start(0.f, 1.f);
    ResetLook(true);
    m_eState = State::FadeIn;
}

// Called as a page comes up: the notice names its OK button, the entry page its No and the
// completion page its only button. With no manager, nothing is registered.
void TitleUserTakeOver::RegisterBackButton(MenuButton* button) {
    if (EscapeButtonManager* escape = EscapeButtonManager::Instance())
        escape->EntryOnceMenuButton(button);
}

// Update enters next only when the fade has finished, so IsEnd and IsFailedEnd stay false while
// the panel is still visible.
void TitleUserTakeOver::CloseFade(State next) {
    m_pMaskFadeAnim.Start(1.f, 0.f);
    m_eNextState = next;
    m_eState = State::FadeOut;
}

void TitleUserTakeOver::Update() {
    if (!m_bInitialize) return;
    const float elapsedMs = eng::Time::DeltaTime() * 1000.f;
    // While one page changes to another the state machine stands still, so no button of either
    // page is read halfway.
    if (m_pPages.Step(elapsedMs)) return;
    switch (m_eState) {
        case State::FadeIn:
            if (!m_pMaskFadeAnim.Step(elapsedMs, m_pBasePanel.Get())) break;
            // Drops a press on OK made during the fade-in, which would otherwise skip the notice
            // at once.
            if (MenuButton* stone = m_pStoneCheckBtn.Get()) stone->Reset();
            m_eState = State::StoneCheck;
            RegisterBackButton(m_pStoneCheckBtn.Get());
            break;
        case State::StoneCheck:
            if (MenuScreen::TakeSelect(m_pStoneCheckCancelBtn.Get())) {
                // Nothing is entered yet: back to the title, as the entry page's No does.
                Screen::PlaySe(SE_PUZZLE::SE_MENU_CANCEL);
                CloseFade(State::ErrorEnd);
                break;
            }
            if (!MenuScreen::TakeSelect(m_pStoneCheckBtn.Get())) break;
            m_pPages.Change(m_pStoneCheckPanel.Get(), m_pPasswordPanel.Get());
            ResetButtons();
            m_eState = State::Password;
            m_eKeyboardState = KeyboardState::None;
            Screen::PlaySe(SE_PUZZLE::SE_MENU_OK);
            RegisterBackButton(m_pPasswordNoBtn.Get());
            break;
        case State::Password:
            UpdatePassword();
            break;
        case State::Complete:
            if (!MenuScreen::TakeSelect(m_pCompleteBtn.Get())) break;
            CloseFade(State::End);
            Screen::PlaySe(SE_PUZZLE::SE_MENU_OK);
            break;
        case State::FadeOut:
            if (!m_pMaskFadeAnim.Step(elapsedMs, m_pBasePanel.Get())) break;
            // The reset comes before the state changes, so whoever sees End or ErrorEnd finds the
            // entries already emptied.
            ResetLook(true);
            m_eState = m_eNextState;
            Owner().SetActive(false);
            break;
        case State::None:
        case State::Connecting:
        case State::Expiration:
        case State::Failed:
        case State::Error:
        case State::End:
        case State::ErrorEnd:
            break;
    }
}

void TitleUserTakeOver::TakeKeyboardText() {
    InputManager* input = InputManager::Instance();
    if (input && input->IsShowingKeyboard()) return;
    // A missing string counts as empty and replaces the earlier entry, and the button then shows
    // its prompt again.
    const std::string typed =
        input ? input->GetKeyboardString(kFieldMax).value_or(std::string()) : std::string();
    if (m_eKeyboardState == KeyboardState::PassInput) {
        m_pPasswordBuffer = typed;
        // Asterisks follow UTF-16 units, not bytes: "abc" gives three, and a kana of three UTF-8
        // bytes gives one.
        const int count = KeyboardManager::Utf16Length(typed);
        if (MenuButton* pass = m_pPasswordBtn.Get())
            pass->SetText(typed.empty() ? Text(TextID::PASSWORD_INPUT)
                                        : std::string(static_cast<size_t>(count), '*'));
    } else {
        m_pPassCodeBuffer = typed;
        if (MenuButton* code = m_pPasswordCodeBtn.Get())
            code->SetText(typed.empty() ? Text(TextID::PASS_CODE_INPUT) : typed);
    }
    m_eKeyboardState = KeyboardState::None;
}

// Acts on at most one button per call, and on none while the keyboard is up. Once the text has
// been taken, the buttons are read in the same call.
void TitleUserTakeOver::UpdatePassword() {
    if (m_eKeyboardState != KeyboardState::None) {
        TakeKeyboardText();
        if (m_eKeyboardState != KeyboardState::None) return;
    }
    InputManager* input = InputManager::Instance();
    if (MenuScreen::TakeSelect(m_pPasswordCodeBtn.Get())) {
        Screen::PlaySe(SE_PUZZLE::SE_MENU_OK);
        // The keyboard is handed the present entry. Without an InputManager the state is still
        // set; the next call then takes an empty text and goes back to None.
        if (input) input->ShowKeyboard(m_pPassCodeBuffer, eng::KeyboardType::ASCIICapable, false);
        m_eKeyboardState = KeyboardState::CodeInput;
    } else if (MenuScreen::TakeSelect(m_pPasswordBtn.Get())) {
        Screen::PlaySe(SE_PUZZLE::SE_MENU_OK);
        if (input) input->ShowKeyboard(m_pPasswordBuffer, eng::KeyboardType::ASCIICapable, true);
        m_eKeyboardState = KeyboardState::PassInput;
    } else if (MenuScreen::TakeSelect(m_pPasswordNoBtn.Get())) {
        if (MenuButton* stone = m_pStoneCheckBtn.Get()) stone->Reset();
        Screen::PlaySe(SE_PUZZLE::SE_MENU_CANCEL);
        CloseFade(State::ErrorEnd);
        m_eKeyboardState = KeyboardState::None;
    } else if (MenuScreen::TakeSelect(m_pPasswordYesBtn.Get())) {
        Screen::PlaySe(SE_PUZZLE::SE_MENU_OK);
        // With either field empty the press is used up and the page stays, so no request leaves
        // without both values.
        if (m_pPassCodeBuffer.empty() || m_pPasswordBuffer.empty()) return;
        _InitTransferCodeVerify();
        m_pPages.Change(m_pPasswordPanel.Get(), m_pConnectingPanel.Get());
        m_eState = State::Connecting;
        m_eKeyboardState = KeyboardState::None;
    }
}

void TitleUserTakeOver::_InitTransferCodeVerify() {
    const GlobalVariable* global = GlobalVariable::Instance();
    // The fields are filled by position: player id, password, then code. The last two are both
    // strings, so swapping them would still compile.
    const API::Request::Account::TransferCodeVerifyApiRequest request{
        global ? global->GetPlayerUID() : std::string(), m_pPasswordBuffer, m_pPassCodeBuffer};
    // Numbers each request so that a late answer is ignored: after a second request, the answer to
    // the first carries 1 while the panel holds 2.
    const int serial = ++m_iRequestSerial;
    // A refusal or a lost answer waits on the connecting page behind the error dialog; its
    // Retry answers here.
    ApiController::Send<ApiKind::No::TransferCodeVerify>(
        request, [self = eng::Ref<TitleUserTakeOver>(this), serial](API::Response::ResultBase&) {
            TitleUserTakeOver* panel = self.Get();
            if (panel && serial == panel->m_iRequestSerial) panel->EndApiTransferCodeVerify(true);
        });
}

// Call it only in the Connecting state: it changes from the connecting page without testing the
// state. With answered false the page stays.
void TitleUserTakeOver::EndApiTransferCodeVerify(bool answered) {
    if (!answered) return;
    m_pPages.Change(m_pConnectingPanel.Get(), m_pCompletePanel.Get());
    RegisterBackButton(m_pCompleteBtn.Get());
    m_eState = State::Complete;
}

}  // namespace Qel

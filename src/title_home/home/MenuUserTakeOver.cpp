/*
 * Runs the screen that issues a transfer code under a password, as a chain of pages driven by
 * Update. StartProc fades the screen on and asks the server about an existing code; the answer
 * picks the first page: password entry, or a question whether to go on when a code is already
 * issued or has expired. A valid pair of passwords sends the issue request, whose answer shows the
 * code, then a last notice, then the fade out. Two fades run side by side, one for the whole
 * screen and one between pages, and buttons are read when neither is running.
 */
#include "title_home/home/MenuUserTakeOver.h"

#include <initializer_list>

#include "api/ApiController.h"
#include "api/ApiHooks.h"
#include "core/TextID.h"
#include "core/savedata/GlobalVariable.h"
#include "core/scenes/InputManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "platform/Clipboard.h"
#include "title_home/title/TitleScene.h"
#include "ui/DialogBoxManager.h"
#include "ui/KeyboardManager.h"
#include "ui/MenuButton.h"
#include "ui/MenuInfoManager.h"
#include "ui/ScreenServices.h"

namespace Qel {

namespace {

using API::Controller::ApiController;
using API::Controller::ApiKind;

// Adapts the scene component to the interface the menu polls. If the component is gone, IsEnd
// reports true, so the menu's list comes back instead of waiting.
class TakeOverScreen final : public MenuSubScreen {
public:
    explicit TakeOverScreen(MenuUserTakeOver* screen) : screen_(screen) {}
    void StartProc() override {
        if (screen_) screen_->StartProc();
    }
    bool IsEnd() const override { return !screen_ || screen_->IsEnd(); }
    void SetAlpha(float alpha) override {
        if (screen_) screen_->SetAlpha(alpha);
    }

private:
    eng::Ref<MenuUserTakeOver> screen_;
};

using Screen::Text;

}  // namespace

// Has the signature of MenuSubScreenMakers::Maker; the advice window is not needed here. Null
// tells the menu to switch the host off and keep the row untouchable.
std::unique_ptr<MenuSubScreen> MenuUserTakeOver::MakeScreen(eng::GameObject* host,
                                                            MenuInfoManager* menu,
                                                            DialogBoxManager* dialog,
                                                            PuzzleMessage*) {
    MenuUserTakeOver* screen = host ? host->GetComponent<MenuUserTakeOver>() : nullptr;
    if (!screen) return nullptr;
    screen->Initialize(menu, dialog);
    return std::make_unique<TakeOverScreen>(screen);
}

// Accepts ASCII letters, digits, underscore and hyphen. "ab-C_1" passes and "ab c" fails at the
// space; the bytes of a multi-byte UTF-8 character fall outside the ranges and fail too. An empty
// text passes, so length has to be checked separately.
bool MenuUserTakeOver::_CheckString(std::string_view text) {
    for (const char c : text) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                        (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

// Returns the text ID of the first problem found, or 0 when there is none. Length is tested before
// characters, so a text that is both too short and has a bad character is reported as short.
int MenuUserTakeOver::PasswordProblem(std::string_view text) {
    const int length = KeyboardManager::Utf16Length(text);
    if (length < kPasswordMin) return static_cast<int>(TextID::PASSWORD_ERROR_SHORT);
    if (length > kPasswordMax) return static_cast<int>(TextID::PASSWORD_ERROR_LONG);
    if (!_CheckString(text)) return static_cast<int>(TextID::PASSWORD_ERROR_NOT_STRING);
    return 0;
}

// Looks a button up by the same path Initialize resolved it from, so the two lists of paths must
// be kept in step. Null for an unknown path as well as for a button the layout lacks.
MenuButton* MenuUserTakeOver::Button(std::string_view path) const {
    for (const auto& [name, button] :
         std::initializer_list<std::pair<std::string_view, const eng::Ref<MenuButton>*>>{
             {"PasswordPanel/PasswordBtn", &m_pPasswordBtn},
             {"PasswordPanel/RePasswordBtn", &m_pPasswordReCheckBtn},
             {"PasswordPanel/YesBtn", &m_pPasswordYesBtn},
             {"PasswordPanel/CancelBtn", &m_pPasswordCancelBtn},
             {"PasswordErrorPanel/Button", &m_pPasswordErrorBtn},
             {"CodeGetPanel/CopyBtn", &m_pCodeCopyBtn},
             {"CodeGetPanel/Button", &m_pCodeGetYesBtn},
             {"CodeReGetPanel/YesBtn", &m_pCodeReGetYesBtn},
             {"CodeReGetPanel/NoBtn", &m_pCodeReGetNoBtn},
             {"CodeExpirationPanel/YesBtn", &m_pCodeExpirationYesBtn},
             {"CodeExpirationPanel/NoBtn", &m_pCodeExpirationNoBtn},
             {"StonePanel/YesBtn", &m_pStoneCheckBtn}})
        if (name == path) return button->Get();
    return nullptr;
}

// The label is the one place this screen keeps the issued code, so the clipboard copy reads it
// from here too.
std::string MenuUserTakeOver::CodeText() const {
    const eng::ui::Label* label = m_pCodeLabel.Get();
    return label ? label->Text() : std::string();
}

std::string MenuUserTakeOver::ErrorText() const {
    const eng::ui::Label* label = m_pPasswordErrorLabel.Get();
    return label ? label->Text() : std::string();
}

// A missing object or panel gives -1, which cannot be mistaken for the 0 of a hidden page.
float MenuUserTakeOver::PanelAlpha(std::string_view name) const {
    eng::GameObject* obj = const_cast<MenuUserTakeOver*>(this)->Owner().Find(name);
    const eng::ui::Panel* panel = obj ? obj->GetComponent<eng::ui::Panel>() : nullptr;
    return panel ? panel->Alpha() : -1.f;
}

float MenuUserTakeOver::BaseAlpha() const {
    const eng::ui::Panel* panel = m_pBasePanel.Get();
    return panel ? panel->Alpha() : -1.f;
}

// Resolves pages, buttons and labels by path and leaves the screen shut in State::None. Missing
// widgets are tolerated: they stay null and are tested before use.
void MenuUserTakeOver::Initialize(MenuInfoManager* pMenu, DialogBoxManager* pDialog) {
    m_pMenuInfoManager = pMenu;
    m_pDialogBox = pDialog;
    eng::GameObject& self = Owner();
    m_pBasePanel = GetComponent<eng::ui::Panel>();
    auto panel = [&](const char* name) {
        return TitleScene::ComponentAt<eng::ui::Panel>(&self, name);
    };
    m_pPasswordPanel = panel("PasswordPanel");
    m_pPasswordErrorPanel = panel("PasswordErrorPanel");
    m_pCodeGetPanel = panel("CodeGetPanel");
    m_pCodeReGetPanel = panel("CodeReGetPanel");
    m_pCodeExpirationPanel = panel("CodeExpirationPanel");
    m_pStoneCheckPanel = panel("StonePanel");
    auto button = [&](const char* path) {
        return TitleScene::ComponentAt<MenuButton>(&self, path);
    };
    m_pPasswordBtn = button("PasswordPanel/PasswordBtn");
    m_pPasswordReCheckBtn = button("PasswordPanel/RePasswordBtn");
    m_pPasswordYesBtn = button("PasswordPanel/YesBtn");
    m_pPasswordCancelBtn = button("PasswordPanel/CancelBtn");
    m_pPasswordErrorBtn = button("PasswordErrorPanel/Button");
    m_pCodeCopyBtn = button("CodeGetPanel/CopyBtn");
    m_pCodeGetYesBtn = button("CodeGetPanel/Button");
    m_pCodeReGetYesBtn = button("CodeReGetPanel/YesBtn");
    m_pCodeReGetNoBtn = button("CodeReGetPanel/NoBtn");
    m_pCodeExpirationYesBtn = button("CodeExpirationPanel/YesBtn");
    m_pCodeExpirationNoBtn = button("CodeExpirationPanel/NoBtn");
    m_pStoneCheckBtn = button("StonePanel/YesBtn");
    m_pCodeLabel = TitleScene::ComponentAt<eng::ui::Label>(&self, "CodeGetPanel/CodeNumLabel");
    m_pPasswordErrorLabel =
        TitleScene::ComponentAt<eng::ui::Label>(&self, "PasswordErrorPanel/Label");
    for (eng::ui::Panel* sub :
         {m_pPasswordPanel.Get(), m_pPasswordErrorPanel.Get(), m_pCodeGetPanel.Get(),
          m_pCodeReGetPanel.Get(), m_pCodeExpirationPanel.Get(), m_pStoneCheckPanel.Get()})
        MenuScreen::PageFader::Hide(sub);
    // The object is switched on while its buttons are initialised and captioned, at alpha 0 so
    // nothing shows, and is switched off again at the end.
    self.SetActive(true);
    SetAlpha(0.f);
    for (MenuButton* b :
         {m_pPasswordBtn.Get(), m_pPasswordReCheckBtn.Get(), m_pPasswordYesBtn.Get(),
          m_pPasswordCancelBtn.Get(), m_pPasswordErrorBtn.Get(), m_pCodeCopyBtn.Get(),
          m_pCodeGetYesBtn.Get(), m_pCodeReGetYesBtn.Get(), m_pCodeReGetNoBtn.Get(),
          m_pCodeExpirationYesBtn.Get(), m_pCodeExpirationNoBtn.Get(), m_pStoneCheckBtn.Get()})
        if (b) b->Init();
    for (const auto& [b, caption] : std::initializer_list<std::pair<MenuButton*, const char*>>{
             {m_pPasswordYesBtn.Get(), "決定"},
             {m_pPasswordCancelBtn.Get(), "キャンセル"},
             {m_pPasswordErrorBtn.Get(), "OK"},
             {m_pCodeCopyBtn.Get(), "コピー"},
             {m_pCodeGetYesBtn.Get(), "OK"},
             {m_pCodeReGetYesBtn.Get(), "はい"},
             {m_pCodeReGetNoBtn.Get(), "いいえ"},
             {m_pCodeExpirationYesBtn.Get(), "はい"},
             {m_pCodeExpirationNoBtn.Get(), "いいえ"},
             {m_pStoneCheckBtn.Get(), "OK"}})
        if (b) b->SetText(caption);
    m_pPasswordBuffer.clear();
    m_pPassReCheckBuffer.clear();
    m_eState = State::None;
    m_bMaskFading = false;
    m_bInitialize = true;
    // Widgets at alpha 0 still take touches: shut, the screen is put away so the menu's
    // rows under it get theirs.
    self.SetActive(false);
}

void MenuUserTakeOver::SetAlpha(float fVal) {
    if (eng::ui::Panel* panel = m_pBasePanel.Get()) panel->SetAlpha(fVal);
}

// Starts a run from a clean state, since the last one may have left anything behind: pages are
// hidden, old taps, passwords and the shown code are cleared, and a half-done page change is
// dropped. The check request goes out while the screen is still fading on.
void MenuUserTakeOver::StartProc() {
    Owner().SetActive(true);
    m_pMaskFadeAnim.Start(0.f, 1.f);
    m_bMaskFading = true;
    SetAlpha(0.f);
    for (eng::ui::Panel* sub :
         {m_pPasswordPanel.Get(), m_pPasswordErrorPanel.Get(), m_pCodeGetPanel.Get(),
          m_pCodeReGetPanel.Get(), m_pCodeExpirationPanel.Get(), m_pStoneCheckPanel.Get()})
        MenuScreen::PageFader::Hide(sub);
    for (MenuButton* b :
         {m_pPasswordBtn.Get(), m_pPasswordReCheckBtn.Get(), m_pPasswordYesBtn.Get(),
          m_pPasswordCancelBtn.Get(), m_pPasswordErrorBtn.Get(), m_pCodeCopyBtn.Get(),
          m_pCodeGetYesBtn.Get(), m_pCodeReGetYesBtn.Get(), m_pCodeReGetNoBtn.Get(),
          m_pCodeExpirationYesBtn.Get(), m_pCodeExpirationNoBtn.Get(), m_pStoneCheckBtn.Get()})
        if (b) b->Reset();
    m_pPages.Clear();
    SetFieldTexts(Text(TextID::PASSWORD_INPUT_2));
    m_pPasswordBuffer.clear();
    m_pPassReCheckBuffer.clear();
    if (eng::ui::Label* code = m_pCodeLabel.Get()) code->SetText("");
    _InitTransferCodeCheck();
    m_eState = State::FadeIn;
    m_eKeyboardState = KeyboardState::None;
}

// The two password fields are buttons whose caption serves as the field's content: a prompt, or
// asterisks for an entry.
void MenuUserTakeOver::SetFieldTexts(const std::string& text) {
    for (MenuButton* b : {m_pPasswordBtn.Get(), m_pPasswordReCheckBtn.Get()})
        if (b) b->SetText(text);
}

void MenuUserTakeOver::_InitTransferCodeCheck() {
    const GlobalVariable* global = GlobalVariable::Instance();
    API::Request::Account::TransferCodeConfirmApiRequest request{global ? global->GetPlayerUID()
                                                                        : std::string()};
    // The serial marks the newest request. If this one gets 5 and the screen is restarted, the
    // next gets 6; an answer carrying 5 then no longer matches and is dropped, so it cannot change
    // the page of the new run.
    const int serial = ++m_iRequestSerial;
    // A failure waits in CodeCheck behind the error dialog; its Retry answers here.
    ApiController::Send<ApiKind::No::TransferCodeConfirm>(
        request, [self = eng::Ref<MenuUserTakeOver>(this), serial](auto& response) {
            // The answer can arrive after the screen is gone, so the reference is tested before
            // the serial is read through it.
            MenuUserTakeOver* screen = self.Get();
            if (screen && serial == screen->m_iRequestSerial)
                screen->EndApiTransferCodeConfirm(&response.Record());
        });
}

// Sends the player's ID with the first password buffer; UpdatePassword has already found both
// buffers equal and valid. It shares the serial with the check request, so sending this also
// retires any earlier answer.
void MenuUserTakeOver::_InitTransferCodeGet() {
    const GlobalVariable* global = GlobalVariable::Instance();
    API::Request::Account::TransferCodeIssueApiRequest request{
        global ? global->GetPlayerUID() : std::string(), m_pPasswordBuffer};
    const int serial = ++m_iRequestSerial;
    ApiController::Send<ApiKind::No::TransferCodeIssue>(
        request, [self = eng::Ref<MenuUserTakeOver>(this), serial](auto& response) {
            MenuUserTakeOver* screen = self.Get();
            if (screen && serial == screen->m_iRequestSerial)
                screen->EndApiTransferCodeIssue(&response.Record());
        });
}

// Picks the first page. There is no old page to fade out, so the new one just fades in. Issued is
// tested before expired and wins if both hold; with neither, password entry starts directly.
void MenuUserTakeOver::EndApiTransferCodeConfirm(
    const API::Response::Account::TransferCodeConfirmApiResponse* responseObj) {
    if (!responseObj) return;
    Screen::HideWaitIcon();
    if (responseObj->IsIssued()) {
        m_pPages.Change(nullptr, m_pCodeReGetPanel.Get());
        m_eState = State::CodeReGet;
    } else if (responseObj->IsExpired()) {
        m_pPages.Change(nullptr, m_pCodeExpirationPanel.Get());
        m_eState = State::CodeExpiration;
    } else {
        m_pPages.Change(nullptr, m_pPasswordPanel.Get());
        m_eState = State::Password;
        m_eKeyboardState = KeyboardState::None;
    }
}

void MenuUserTakeOver::EndApiTransferCodeIssue(
    const API::Response::Account::TransferCodeIssueApiResponse* responseObj) {
    if (!responseObj) return;
    Screen::HideWaitIcon();
    // The password page may still be fading out when the answer comes. PageFader finishes that
    // fade first and then brings the code page in.
    m_pPages.Change(nullptr, m_pCodeGetPanel.Get());
    if (eng::ui::Label* code = m_pCodeLabel.Get())
        code->SetText(responseObj->GetTransferCodeText());
    m_eState = State::CodeGet;
}

void MenuUserTakeOver::_CodeCopyClipboard() {
    API::ApiHooks::Clipboard().SetText(CodeText());
}

// Leaves through the fade, not at once: StepMaskFade moves FadeOut to End and switches the object
// off when the fade is done. The alpha is set to 1 to match the fade's starting value.
void MenuUserTakeOver::CloseScreen() {
    m_pMaskFadeAnim.Start(1.f, 0.f);
    m_bMaskFading = true;
    SetAlpha(1.f);
    m_eState = State::FadeOut;
}

// True while the whole screen is still fading. The step that finishes the fade returns false, so
// pages may act in that same step.
bool MenuUserTakeOver::StepMaskFade(float elapsedMs) {
    if (!m_bMaskFading) return false;
    if (!m_pMaskFadeAnim.Step(elapsedMs, m_pBasePanel.Get())) return true;
    m_bMaskFading = false;
    // The state is still FadeIn just when the check's answer has not come yet; the screen then
    // waits in CodeCheck. If the answer came first, it already set a page's state, which must not
    // be overwritten here.
    if (m_eState == State::FadeIn) {
        if (MenuButton* stone = m_pStoneCheckBtn.Get()) stone->Reset();
        m_eState = State::CodeCheck;
    } else if (m_eState == State::FadeOut) {
        m_eState = State::End;
        // Shut, the object must be off and not merely transparent, or its buttons would cover the
        // menu's rows.
        Owner().SetActive(false);
    }
    return false;
}

void MenuUserTakeOver::Update() {
    if (!m_bInitialize) return;
    // The fades count in milliseconds while DeltaTime is in seconds: a frame of 0.02 s becomes 20.
    const float elapsedMs = eng::Time::DeltaTime() * 1000.f;
    // The mask fades on beside the pages: the confirm answer may come (and change the state)
    // before it has ended, and the screen must not stay see-through. No button acts meanwhile.
    const bool masking = StepMaskFade(elapsedMs);
    // The mask's result is stored beforehand so that a running page change cannot short-circuit
    // past its step; both fades advance in the same frame.
    if (m_pPages.Step(elapsedMs) || masking) return;
    switch (m_eState) {
        case State::Password:
            UpdatePassword();
            break;
        case State::PasswordError:
            if (!MenuScreen::TakeSelect(m_pPasswordErrorBtn.Get())) break;
            MenuScreen::PlaySe(SE_PUZZLE::SE_MENU_OK);
            // After an error both entries are wiped and must be typed again, not just the one that
            // differed.
            m_pPages.Change(m_pPasswordErrorPanel.Get(), m_pPasswordPanel.Get());
            SetFieldTexts(kRetypeText);
            m_pPasswordBuffer.clear();
            m_pPassReCheckBuffer.clear();
            m_eState = State::Password;
            m_eKeyboardState = KeyboardState::None;
            break;
        case State::KeyboardError:
            // The password page stays up behind the dialog, so no page change is needed on return,
            // and an earlier good entry in either buffer is kept. A missing dialog counts as
            // closed, which keeps the screen from getting stuck.
            if (DialogBoxManager* dialog = m_pDialogBox.Get(); !dialog || dialog->IsEnd()) {
                if (dialog) dialog->DispOff();
                m_eState = State::Password;
            }
            break;
        case State::CodeGet:
            // Copy leaves the page as it is, so it can be used again; OK and Back both go on.
            if (MenuScreen::TakeSelect(m_pCodeCopyBtn.Get())) {
                MenuScreen::PlaySe(SE_PUZZLE::SE_MENU_OK);
                _CodeCopyClipboard();
            } else if (MenuScreen::TakeSelect(m_pCodeGetYesBtn.Get())) {
                MenuScreen::PlaySe(SE_PUZZLE::SE_MENU_OK);
                m_pPages.Change(m_pCodeGetPanel.Get(), m_pStoneCheckPanel.Get());
                m_eState = State::Stone;
            } else if (MenuScreen::TakeBack(m_pMenuInfoManager.Get())) {
                MenuScreen::PlaySe(SE_PUZZLE::SE_MENU_CANCEL);
                m_pPages.Change(m_pCodeGetPanel.Get(), m_pStoneCheckPanel.Get());
                m_eState = State::Stone;
            }
            break;
        case State::CodeReGet:
            UpdateAsk(m_pCodeReGetYesBtn.Get(), m_pCodeReGetNoBtn.Get(), m_pCodeReGetPanel.Get());
            break;
        case State::CodeExpiration:
            UpdateAsk(m_pCodeExpirationYesBtn.Get(), m_pCodeExpirationNoBtn.Get(),
                      m_pCodeExpirationPanel.Get());
            break;
        case State::Stone:
            if (MenuScreen::TakeSelect(m_pStoneCheckBtn.Get())) {
                MenuScreen::PlaySe(SE_PUZZLE::SE_MENU_OK);
                CloseScreen();
            } else if (MenuScreen::TakeBack(m_pMenuInfoManager.Get())) {
                MenuScreen::PlaySe(SE_PUZZLE::SE_MENU_CANCEL);
                CloseScreen();
            }
            break;
        case State::None:
        case State::FadeIn:
        case State::FadeOut:
        // These states read no button: the server's answer or the end of a fade moves the screen
        // on.
        case State::CodeCheck:
        case State::CodeDownload:
        case State::Error:
        case State::End:
            break;
    }
}

// Shared by the pages for an issued and an expired code; both lead to the password page on yes and
// close the screen otherwise.
void MenuUserTakeOver::UpdateAsk(MenuButton* yes, MenuButton* no, eng::ui::Panel* panel) {
    if (MenuScreen::TakeSelect(no) || MenuScreen::TakeBack(m_pMenuInfoManager.Get())) {
        MenuScreen::PlaySe(SE_PUZZLE::SE_MENU_CANCEL);
        // When No was tapped, TakeBack was not evaluated, so a header selection made at the same
        // time could remain; it is dropped before closing.
        if (MenuInfoManager* info = m_pMenuInfoManager.Get()) info->ResetSelectButton();
        CloseScreen();
    } else if (MenuScreen::TakeSelect(yes)) {
        MenuScreen::PlaySe(SE_PUZZLE::SE_MENU_OK);
        m_pPages.Change(panel, m_pPasswordPanel.Get());
        m_eState = State::Password;
        m_eKeyboardState = KeyboardState::None;
    }
}

// Collects the text once the keyboard has gone; while it is showing this returns and the keyboard
// state keeps UpdatePassword waiting.
void MenuUserTakeOver::TakeKeyboardEntry() {
    InputManager* input = InputManager::Instance();
    if (input && input->IsShowingKeyboard()) return;
    // A missing input manager or an absent result is treated as empty text and goes through the
    // same password check.
    const std::string typed =
        input ? input->GetKeyboardString(kKeyboardCut).value_or(std::string()) : std::string();
    // Read before the state is cleared on the next line, as it decides which of the two fields
    // receives the text.
    const bool first = m_eKeyboardState == KeyboardState::PassInput;
    m_eKeyboardState = KeyboardState::None;
    if (const int problem = PasswordProblem(typed); problem != 0) {
        if (DialogBoxManager* dialog = m_pDialogBox.Get())
            dialog->InitMessage(MenuScreen::Text(problem), Text(TextID::ID_ERROR_CLOSE));
        // The rejected text is not stored, so the buffer and the field's caption keep what they
        // held before.
        m_eState = State::KeyboardError;
        return;
    }
    std::string& buffer = first ? m_pPasswordBuffer : m_pPassReCheckBuffer;
    // The check above has already refused anything longer than kPasswordMax, so the cut is a
    // second bound on what is stored.
    buffer = KeyboardManager::Truncate(typed, kPasswordMax);
    // The field shows one asterisk per character and not the password: an accepted entry of 8
    // characters shows 8 of them.
    if (MenuButton* field = first ? m_pPasswordBtn.Get() : m_pPasswordReCheckBtn.Get())
        field->SetText(std::string(static_cast<size_t>(KeyboardManager::Utf16Length(buffer)), '*'));
}

// Handles one thing per step, in order: a pending keyboard entry, a tap on a field, the confirm
// button, then cancel or Back.
void MenuUserTakeOver::UpdatePassword() {
    if (m_eKeyboardState != KeyboardState::None) {
        TakeKeyboardEntry();
        // Goes on to the buttons just when the entry was accepted; a keyboard still open, or the
        // error dialog now up, ends the step here.
        if (m_eKeyboardState != KeyboardState::None || m_eState != State::Password) return;
    }
    InputManager* input = InputManager::Instance();
    const bool first = MenuScreen::TakeSelect(m_pPasswordBtn.Get());
    // A tap on the first field short-circuits this test, so a tap on the second one at the same
    // moment is not consumed.
    if (first || MenuScreen::TakeSelect(m_pPasswordReCheckBtn.Get())) {
        MenuScreen::PlaySe(SE_PUZZLE::SE_MENU_OK);
        // The keyboard opens with the field's present text, so a password can be edited rather
        // than typed afresh.
        if (input)
            input->ShowKeyboard(first ? m_pPasswordBuffer : m_pPassReCheckBuffer,
                                eng::KeyboardType::ASCIICapable, true);
        m_eKeyboardState = first ? KeyboardState::PassInput : KeyboardState::RePassInput;
        return;
    }
    if (MenuScreen::TakeSelect(m_pPasswordYesBtn.Get())) {
        MenuScreen::PlaySe(SE_PUZZLE::SE_MENU_OK);
        // With a field still unfilled, confirming does nothing beyond the sound; no error page is
        // shown.
        if (m_pPasswordBuffer.empty() || m_pPassReCheckBuffer.empty()) return;
        int problem = 0;
        // Difference is checked first. Once the two are known to be equal, testing one of them
        // against the password rules is enough.
        if (m_pPasswordBuffer != m_pPassReCheckBuffer)
            problem = static_cast<int>(TextID::PASSWORD_ERROR_DIFFERENT);
        else
            problem = PasswordProblem(m_pPasswordBuffer);
        if (problem != 0) {
            m_pPages.Change(m_pPasswordPanel.Get(), m_pPasswordErrorPanel.Get());
            if (eng::ui::Label* label = m_pPasswordErrorLabel.Get())
                label->SetText(MenuScreen::Text(problem));
            m_eState = State::PasswordError;
            m_eKeyboardState = KeyboardState::None;
            return;
        }
        // There is no next page yet, so this one fades to nothing and the code page follows when
        // the answer arrives.
        m_pPages.Change(m_pPasswordPanel.Get(), nullptr);
        _InitTransferCodeGet();
        m_eState = State::CodeDownload;
        return;
    }
    // Cancel on the panel does what the header's back does: nothing is issued yet.
    if (MenuScreen::TakeSelect(m_pPasswordCancelBtn.Get()) ||
        MenuScreen::TakeBack(m_pMenuInfoManager.Get())) {
        MenuScreen::PlaySe(SE_PUZZLE::SE_MENU_CANCEL);
        CloseScreen();
    }
}

}  // namespace Qel

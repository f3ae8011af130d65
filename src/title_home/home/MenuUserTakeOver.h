// The menu's transfer-code screen: asks whether a code exists, takes a password twice on the
// system keyboard (8 to 16 of letters, digits, "_" and "-"), issues the code and shows it
// with a copy button, then a notice. Sub-panels fade one at a time over the base panel; no
// button acts during a fade. The password lives only in this screen's buffers.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "api/messages/AccountMessages.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "title_home/home/MenuPanelManager.h"
#include "title_home/home/MenuScreenParts.h"

namespace eng::ui {
class Label;
class Panel;
}  // namespace eng::ui

namespace Qel {

class DialogBoxManager;
class MenuButton;
class MenuInfoManager;

class MenuUserTakeOver final : public eng::Component {
public:
    enum class State : int {
        None = 0,
        FadeIn = 1,
        CodeCheck = 2,
        Password = 3,
        PasswordError = 4,
        KeyboardError = 5,
        CodeDownload = 6,
        CodeGet = 7,
        CodeReGet = 8,
        CodeExpiration = 9,
        Stone = 10,
        Error = 11,
        FadeOut = 12,
        End = 13
    };
    enum class KeyboardState : int { None = 0, PassInput = 1, RePassInput = 2 };
    static constexpr int kPasswordMin = 8;
    static constexpr int kPasswordMax = 16;
    // A typed entry is judged on at most this many characters.
    static constexpr int kKeyboardCut = 256;
    static constexpr const char* kRetypeText = "半角英数字８～１６字を入力";

    void Initialize(MenuInfoManager* pMenu, DialogBoxManager* pDialog);
    void StartProc();
    void SetAlpha(float fVal);
    bool IsEnd() const { return m_eState == State::FadeOut || m_eState == State::End; }
    void Update() override;

    void EndApiTransferCodeConfirm(
        const API::Response::Account::TransferCodeConfirmApiResponse* responseObj);
    void EndApiTransferCodeIssue(
        const API::Response::Account::TransferCodeIssueApiResponse* responseObj);
    void _InitTransferCodeCheck();
    void _InitTransferCodeGet();
    void _CodeCopyClipboard();
    // Every character a letter, digit, "_" or "-" (an empty text passes).
    static bool _CheckString(std::string_view text);
    // The text id of the first rule a password breaks, or 0.
    static int PasswordProblem(std::string_view text);

    // --- Read-outs ---
    State GetState() const { return m_eState; }
    KeyboardState GetKeyboardState() const { return m_eKeyboardState; }
    MenuButton* Button(std::string_view path) const;
    std::string CodeText() const;
    std::string ErrorText() const;
    // The sub-panel fading or shown (its alpha), by name.
    float PanelAlpha(std::string_view name) const;
    bool IsFading() const { return m_pPages.IsFading() || m_bMaskFading; }
    // The base panel's alpha (the mask over the home).
    float BaseAlpha() const;

    static std::unique_ptr<MenuSubScreen> MakeScreen(eng::GameObject* host, MenuInfoManager* menu,
                                                     DialogBoxManager* dialog, PuzzleMessage*);

private:
    void CloseScreen();
    // One step of the opening or closing mask; true while it still runs.
    bool StepMaskFade(float elapsedMs);
    void UpdatePassword();
    void TakeKeyboardEntry();
    void SetFieldTexts(const std::string& text);
    void AskPassword(eng::ui::Panel* from);
    void UpdateAsk(MenuButton* yes, MenuButton* no, eng::ui::Panel* panel);

    State m_eState = State::None;
    KeyboardState m_eKeyboardState = KeyboardState::None;
    bool m_bInitialize = false;
    bool m_bMaskFading = false;
    int m_iRequestSerial = 0;
    eng::Ref<MenuInfoManager> m_pMenuInfoManager;
    eng::Ref<DialogBoxManager> m_pDialogBox;
    eng::Ref<eng::ui::Panel> m_pBasePanel;
    eng::Ref<eng::ui::Panel> m_pPasswordPanel;
    eng::Ref<eng::ui::Panel> m_pPasswordErrorPanel;
    eng::Ref<eng::ui::Panel> m_pCodeGetPanel;
    eng::Ref<eng::ui::Panel> m_pCodeReGetPanel;
    eng::Ref<eng::ui::Panel> m_pCodeExpirationPanel;
    eng::Ref<eng::ui::Panel> m_pStoneCheckPanel;
    MenuScreen::PanelFade m_pMaskFadeAnim;
    MenuScreen::PageFader m_pPages;
    eng::Ref<MenuButton> m_pPasswordBtn;
    eng::Ref<MenuButton> m_pPasswordReCheckBtn;
    eng::Ref<MenuButton> m_pPasswordYesBtn;
    eng::Ref<MenuButton> m_pPasswordCancelBtn;  // leaves before a code is issued
    eng::Ref<MenuButton> m_pPasswordErrorBtn;
    eng::Ref<MenuButton> m_pCodeCopyBtn;
    eng::Ref<MenuButton> m_pCodeGetYesBtn;
    eng::Ref<MenuButton> m_pCodeReGetYesBtn;
    eng::Ref<MenuButton> m_pCodeReGetNoBtn;
    eng::Ref<MenuButton> m_pCodeExpirationYesBtn;
    eng::Ref<MenuButton> m_pCodeExpirationNoBtn;
    eng::Ref<MenuButton> m_pStoneCheckBtn;
    eng::Ref<eng::ui::Label> m_pCodeLabel;
    eng::Ref<eng::ui::Label> m_pPasswordErrorLabel;
    std::string m_pPasswordBuffer;
    std::string m_pPassReCheckBuffer;
};

}  // namespace Qel

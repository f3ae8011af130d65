// The title's account takeover: a notice page, the transfer code and password typed on the
// system keyboard, transfer_code_verify, and a completion page; the title then starts again
// at the version check so its login binds this device to the taken-over account. Pages fade
// one at a time; nothing typed is kept once the panel closes.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "title_home/home/MenuScreenParts.h"

namespace eng::ui {
class Label;
class Panel;
}  // namespace eng::ui

namespace Qel {

class MenuButton;
class SpriteAnimationClass;

class TitleUserTakeOver final : public eng::Component {
public:
    enum class State : int {
        None = 0,
        FadeIn = 1,
        StoneCheck = 2,
        Password = 3,
        Connecting = 4,
        Expiration = 5,
        Failed = 6,
        Complete = 7,
        Error = 8,
        FadeOut = 9,
        End = 10,
        ErrorEnd = 11
    };
    enum class KeyboardState : int { None = 0, CodeInput = 1, PassInput = 2 };
    static constexpr int kFieldMax = 16;
    static constexpr const char* kMusumeSheet = "Maou/mgirl_maintenance";

    TitleUserTakeOver();
    ~TitleUserTakeOver() override;

    void Initialize();
    void StartProc();
    bool IsEnd() const { return m_eState == State::End; }
    bool IsFailedEnd() const { return m_eState == State::Failed || m_eState == State::ErrorEnd; }
    State GetState() const { return m_eState; }
    KeyboardState GetKeyboardState() const { return m_eKeyboardState; }
    void Update() override;
    void EndApiTransferCodeVerify(bool answered);

    // --- Read-outs ---
    MenuButton* Button(std::string_view path) const;
    float PageAlpha(std::string_view name) const;
    bool IsFading() const { return m_pPages.IsFading(); }
    SpriteAnimationClass* Musume() const { return m_pMusumeAnim.get(); }

private:
    void ResetLook(bool withTexts);
    void ResetButtons();
    void CloseFade(State next);
    void UpdatePassword();
    void TakeKeyboardText();
    void _InitTransferCodeVerify();
    static void RegisterBackButton(MenuButton* button);

    State m_eState = State::None;
    State m_eNextState = State::None;
    KeyboardState m_eKeyboardState = KeyboardState::None;
    bool m_bInitialize = false;
    int m_iRequestSerial = 0;
    eng::Ref<eng::ui::Panel> m_pBasePanel;
    eng::Ref<eng::ui::Panel> m_pStoneCheckPanel;
    eng::Ref<eng::ui::Panel> m_pPasswordPanel;
    eng::Ref<eng::ui::Panel> m_pConnectingPanel;
    eng::Ref<eng::ui::Panel> m_pExpirationPanel;
    eng::Ref<eng::ui::Panel> m_pFailedPanel;
    eng::Ref<eng::ui::Panel> m_pCompletePanel;
    eng::Ref<eng::ui::Panel> m_pErrorPanel;
    MenuScreen::PanelFade m_pMaskFadeAnim;
    MenuScreen::PageFader m_pPages;
    eng::Ref<MenuButton> m_pStoneCheckBtn;
    eng::Ref<MenuButton> m_pStoneCheckCancelBtn;  // the notice can be left before any entry
    eng::Ref<MenuButton> m_pPasswordCodeBtn;
    eng::Ref<MenuButton> m_pPasswordBtn;
    eng::Ref<MenuButton> m_pPasswordYesBtn;
    eng::Ref<MenuButton> m_pPasswordNoBtn;
    eng::Ref<MenuButton> m_pExpirationBtn;
    eng::Ref<MenuButton> m_pFailedYesBtn;
    eng::Ref<MenuButton> m_pFailedSupportBtn;
    eng::Ref<MenuButton> m_pCompleteBtn;
    eng::Ref<MenuButton> m_pErrorBtn;
    eng::Ref<eng::ui::Label> m_pPasswordSubLabel;
    std::string m_pPassCodeBuffer;
    std::string m_pPasswordBuffer;
    std::unique_ptr<SpriteAnimationClass> m_pMusumeAnim;
};

}  // namespace Qel

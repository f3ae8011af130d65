// The profile's name-change window: the name typed on the game's kana keyboard, its length
// judged by the demon lord in the advice window, a yes/no question, then user_name_change.
// Only an answer changes the held name; a refused name leaves the window waiting behind the
// error dialog with the old name kept.
#pragma once

#include <string>

#include "api/messages/AccountMessages.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "title_home/home/MenuScreenParts.h"

namespace eng::ui {
class Label;
class Panel;
}  // namespace eng::ui

namespace Qel {

class DialogBoxManager;
class KeyboardManager;
class MenuButton;
class MenuInfoManager;
class PuzzleMessage;

class NameChangeManager final : public eng::Component {
public:
    enum class State : int {
        None = 0,
        FadeIn = 1,
        Wait = 2,
        ShowKeyboard = 3,
        MaouAngry = 4,
        MaouTalk = 5,
        Download = 6,
        Error = 7,
        FadeOut = 8,
        Max = 9
    };
    static constexpr const char* kKeyboardTemplate = "Prefab/UI/Keyboard/KeyboardPanel";

    void Initialize(MenuInfoManager* pMenu, DialogBoxManager* pDialog, PuzzleMessage* pAdviceWnd);
    void SetPlayerName(const std::string& playerName);
    const std::string& GetPlayerName() const { return m_strName; }
    void FadeIn();
    void FadeOut();
    void CloseWindow();
    void SetDisp(bool bVal);
    bool IsEnd() const { return m_eState == State::None; }
    bool IsWaiting() const {
        return m_eState == State::None || m_eState == State::Wait || m_eState == State::MaouAngry ||
               m_eState == State::MaouTalk;
    }
    bool IsChange() const { return m_bChange; }
    void SetAlpha(float fVal);

    void Update() override;
    void _SendNameChange();
    void EndApiUserNameChange(const API::Response::ResultBase* responseObj);

    // --- Read-outs ---
    State GetState() const { return m_eState; }
    MenuButton* NameWindow() const { return m_pNameWindow.Get(); }
    MenuButton* DecideBtn() const { return m_pDecideBtn.Get(); }
    MenuButton* CancelBtn() const { return m_pCanselBtn.Get(); }
    KeyboardManager* Keyboard() const { return m_pKeyboardMng.Get(); }

private:
    void _UpdateWait();
    void _UpdateSendNameChange();
    void ShowButtons(bool bVal);
    void ResetButtons();
    void BackToWait();

    State m_eState = State::None;
    bool m_bChange = false;
    bool m_bInitialize = false;
    int m_iRequestSerial = 0;
    // The name as typed; the window shows it escaped, so a colour code prints as written.
    std::string m_strName;
    eng::Ref<eng::ui::Panel> m_pPanel;
    eng::Ref<MenuButton> m_pNameWindow;
    eng::Ref<MenuButton> m_pDecideBtn;
    eng::Ref<MenuButton> m_pCanselBtn;
    eng::Ref<MenuInfoManager> m_pMenuInfoManager;
    eng::Ref<DialogBoxManager> m_pDialogBoxMng;
    eng::Ref<PuzzleMessage> m_pAdviceWindow;
    eng::Ref<KeyboardManager> m_pKeyboardMng;
    MenuScreen::PanelFade m_pFadeAnim;
};

}  // namespace Qel

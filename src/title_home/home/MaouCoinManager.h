// The menu's coin window: the paid and free gold stones and the silver of the player info
// that the last answer carrying it left behind. It sends nothing, so what it shows is what
// the client held at the moment it opened.
#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "title_home/home/MenuPanelManager.h"
#include "title_home/home/MenuScreenParts.h"

namespace eng::ui {
class Panel;
}

namespace Qel {

class DialogBoxManager;
class MenuInfoManager;

class MaouCoinManager final : public eng::Component {
public:
    enum class State : int { None = 0, FadeIn = 1, Wait = 2, FadeOut = 3 };

    void Initialize(MenuInfoManager* pMenu, DialogBoxManager* pDialog);
    void Show();
    void SetAlpha(float fVal);
    // Already true while fading out, so the menu's list fades in alongside.
    bool IsEnd() const { return m_eState == State::None || m_eState == State::FadeOut; }
    void CloseWindow();
    State GetState() const { return m_eState; }

    void Update() override;

    // The menu's sub-screen over the MaouCoinManager of host, for MenuSubScreenMakers.
    static std::unique_ptr<MenuSubScreen> MakeScreen(eng::GameObject* host, MenuInfoManager* menu,
                                                     DialogBoxManager* dialog, PuzzleMessage*);

private:
    void SetLabel(const char* path, const std::string& text);

    eng::Ref<MenuInfoManager> m_pMenuInfoManager;
    eng::Ref<DialogBoxManager> m_pDialogBoxMng;
    eng::Ref<eng::ui::Panel> m_pViewPanel;
    bool m_bInitialize = false;
    State m_eState = State::None;
    MenuScreen::PanelFade m_pFadeAnim;
};

}  // namespace Qel

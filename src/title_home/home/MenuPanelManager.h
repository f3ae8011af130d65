// The home's menu panel: a scrolling list of 17 entries that open a sub-screen inside the
// panel (options, help, profile, coins, transfer code, copyright), a page in the web page
// panel, a link in the browser, or the way back to the title. The list fades out while a
// sub-screen runs and back in when it ends; the header and footer move the home to its other
// panels. The profile, coin and transfer screens come from makers installed with the home's
// panels (InstallHomePanels); without one, its row stays off.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/savedata/GameUrlInfo.h"
#include "engine/Component.h"
#include "engine/PropertyTable.h"
#include "engine/Ref.h"
#include "title_home/home/HomePanels.h"
#include "title_home/home/MenuScreenParts.h"
#include "ui/CellList.h"

namespace eng {
class Camera;
namespace ui {
class Panel;
class ScrollView;
}  // namespace ui
}  // namespace eng

namespace Qel {

class CopyrightPanelManager;
class DialogBoxManager;
class HelpManager;
class MenuInfoManager;
class MenuPanelItem;
class MenuWebView;
class OptionManager;
class PuzzleMessage;
class TextPanelManager;

// A sub-screen of the menu that another screen's work builds (profile, coins, transfer code).
class MenuSubScreen {
public:
    virtual ~MenuSubScreen() = default;
    virtual void StartProc() = 0;
    virtual bool IsEnd() const = 0;
    virtual void SetAlpha(float alpha) = 0;
    // The profile: false while it fades or its name change runs (header and footer wait).
    virtual bool IsWaiting() const { return true; }
};

struct MenuSubScreenMakers {
    // Handed the sub-screen's host object and what the menu was given by the home.
    using Maker = std::function<std::unique_ptr<MenuSubScreen>(
        eng::GameObject* host, MenuInfoManager* menu, DialogBoxManager* dialog,
        PuzzleMessage* advice)>;
    Maker profile;
    Maker coin;
    Maker takeOver;

    static MenuSubScreenMakers& Get();
};

class MenuPanelManager final : public eng::Component {
public:
    enum class State : int {
        None = 0,
        Wait = 1,
        FadeOut = 2,
        Menu = 3,
        FadeIn = 4,
        EndFadeOut = 5,
        End = 6
    };
    enum class MenuType : int {
        Title = 0,
        Options = 1,
        Help = 2,
        UserInfo = 3,
        CoinInfo = 4,
        UserTakeOver = 5,
        HomePage = 6,
        Line = 7,
        Twitter = 8,
        Lobi = 9,
        Wiki = 10,
        TermsOfUse = 11,
        PrivacyPolicy = 12,
        Support = 13,
        Copyright = 14,
        SpecificTrade = 15,
        Settlement = 16,
        Max = 17,
    };
    // What an entry does when chosen.
    enum class Action { Title, SubScreen, Browser, WebPage };
    struct Entry {
        MenuType type;
        int textId;
        Action action;
        GameUrlKind link;  // Browser and WebPage entries
    };
    static const std::vector<Entry>& Entries();

    static constexpr const char* kRowTemplate = "Prefab/UI/Menu/MenuButtonItem";
    static constexpr float kRowStep = 125.f;
    static constexpr const char* kLinkNotOpenedText =
        "ブラウザを起動できず、ページを開けませんでした。";

    void Initialize(MainMenu* pMainMenu, MenuInfoManager* pMenu, DialogBoxManager* pDialog,
                    PuzzleMessage* pAdviceWnd);
    void SetDisp(bool bVal);
    void Process(float elapsedTime);
    void SetAlpha(float fVal);
    bool GoToMine() const { return m_bGoToMine; }
    bool GoToTitle() const { return m_bGotoTitle; }
    // Opens the coin page once the list waits; ignored when the coin page is not built.
    void OpenCoinPage() { coinPagePending_ = true; }
    void _WindowFadeOut();
    void _WindowFadeIn();

    // The home's panel over the MenuPanelManager of host, for HomePanelMakers.
    static std::unique_ptr<MenuPanel> MakePanel(eng::GameObject* host, MainMenu& home);

    // --- Read-outs ---
    State GetState() const { return m_eState; }
    MenuType GetSelectMenu() const { return m_eSelectMenu; }
    const std::vector<eng::Ref<MenuPanelItem>>& Rows() const { return m_pButtonList; }
    OptionManager* Options() const { return m_pOptionMng.Get(); }
    HelpManager* Help() const { return m_pHelpPanel.Get(); }
    TextPanelManager* TextPanel() const { return m_pTextPanel.Get(); }
    CopyrightPanelManager* Copyright() const { return m_pCopyrightPanel.Get(); }
    MenuWebView* WebView() const { return _menuWebView.Get(); }

    static void DescribeProperties(eng::PropertyTable& t);

private:
    void Choose(const Entry& entry);
    void StartSubScreen(MenuType type);
    bool IsSubScreenEnd() const;
    bool HasSubScreen(MenuType type) const;
    void UpdateHeaderButtons();
    void SetSubScreenAlpha(float alpha);
    MenuSubScreen* External(MenuType type) const;
    void TellLinkNotOpened();
    // True while the dialog saying a link could not be opened waits for its Close.
    bool WaitLinkDialog();

    eng::Ref<eng::Camera> _camera;
    eng::Ref<MenuWebView> _menuWebView;
    bool m_bInitialize = false;
    State m_eState = State::None;
    MenuType m_eSelectMenu = MenuType::Title;
    bool m_bDisp = false;
    eng::Ref<eng::ui::Panel> m_pViewPanel;
    eng::Ref<eng::ui::ScrollView> m_pScrollView;
    eng::Ref<eng::ui::Panel> m_pScrollViewPanel;
    eng::Ref<eng::GameObject> m_pBaseButton;
    std::vector<eng::Ref<MenuPanelItem>> m_pButtonList;
    ui::CellList<MenuPanelItem> m_cells;
    std::unique_ptr<MenuSubScreen> m_pProfilePanel;
    eng::Ref<OptionManager> m_pOptionMng;
    eng::Ref<TextPanelManager> m_pTextPanel;
    eng::Ref<HelpManager> m_pHelpPanel;
    std::unique_ptr<MenuSubScreen> m_pCoinPanel;
    std::unique_ptr<MenuSubScreen> m_pMenuUserTakeOver;
    eng::Ref<CopyrightPanelManager> m_pCopyrightPanel;
    bool m_bGoToMine = false;
    bool m_bGotoTitle = false;
    bool linkDialog_ = false;
    bool coinPagePending_ = false;
    eng::Ref<MainMenu> m_pMainMenu;
    eng::Ref<MenuInfoManager> m_pMenuInfoManager;
    eng::Ref<DialogBoxManager> m_pDialogBoxMng;
    eng::Ref<PuzzleMessage> m_pAdviceWindow;
    MenuScreen::PanelFade m_pFadeAnim;
};

}  // namespace Qel

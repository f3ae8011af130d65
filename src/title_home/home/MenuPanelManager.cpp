/*
 * Builds and runs the menu list as a state machine, stepped by Process through a small wrapper
 * that the home holds. Initialize resolves the sub-screens first and then builds one row per table
 * entry, so row index and table index stay equal. SetDisp(true) puts the machine in Wait; a click
 * goes through Choose, which raises the title flag, opens a link or page, or fades the list out
 * and starts a sub-screen. Menu then polls that sub-screen until it ends, and the list fades back
 * in. The mine and title flags stay up until SetDisp or Initialize clears them.
 */
#include "title_home/home/MenuPanelManager.h"

#include <fmt/format.h>

#include "api/ApiHooks.h"
#include "core/TextID.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "title_home/home/CopyrightPanelManager.h"
#include "title_home/home/HelpManager.h"
#include "title_home/home/MainMenu.h"
#include "title_home/home/MenuWebView.h"
#include "title_home/home/OptionManager.h"
#include "title_home/home/TextPanelManager.h"
#include "title_home/title/TitleScene.h"
#include "ui/DialogBoxManager.h"
#include "ui/MenuButton.h"
#include "ui/MenuInfoManager.h"
#include "ui/PuzzleMessage.h"

namespace Qel {

namespace {

using Type = MenuPanelManager::MenuType;
using Act = MenuPanelManager::Action;

// The home holds its panels by interface; the menu panel itself is a scene component.
class MenuPanelOf final : public MenuPanel {
public:
    explicit MenuPanelOf(MenuPanelManager* menu) : menu_(menu) {}
    void SetDisp(bool disp) override {
        if (MenuPanelManager* m = menu_.Get()) m->SetDisp(disp);
    }
    void SetAlpha(float alpha) override {
        if (MenuPanelManager* m = menu_.Get()) m->SetAlpha(alpha);
    }
    void Process(float elapsedMs) override {
        if (MenuPanelManager* m = menu_.Get()) m->Process(elapsedMs);
    }
    bool GoToMine() const override {
        const MenuPanelManager* m = menu_.Get();
        return m && m->GoToMine();
    }
    bool GoToTitle() const override {
        const MenuPanelManager* m = menu_.Get();
        return m && m->GoToTitle();
    }
    void OpenCoinPage() override {
        if (MenuPanelManager* m = menu_.Get()) m->OpenCoinPage();
    }

private:
    // Looked up again on each call: once the reference comes back empty, the commands do nothing
    // and both result flags read false.
    eng::Ref<MenuPanelManager> menu_;
};

// Null both when no object has that name and when the object lacks the component, so callers need
// a single test.
template <class T>
T* Child(eng::GameObject& owner, const char* name) {
    eng::GameObject* obj = owner.Find(name);
    return obj ? obj->GetComponent<T>() : nullptr;
}

// The names are indexed by the enum's value, so they must keep the order of MenuType; they serve
// the log lines in Choose.
const char* EntryName(Type type) {
    static constexpr const char* kNames[] = {
        "Title",         "Options", "Help",      "UserInfo",      "CoinInfo",  "UserTakeOver",
        "HomePage",      "Line",    "Twitter",   "Lobi",          "Wiki",      "TermsOfUse",
        "PrivacyPolicy", "Support", "Copyright", "SpecificTrade", "Settlement"};
    // A negative value becomes a huge size_t, so the one comparison below covers both ends:
    // Settlement (16) is inside the 17 names, while Max (17) gives an empty string.
    const auto i = static_cast<size_t>(type);
    return i < std::size(kNames) ? kNames[i] : "";
}

}  // namespace

// One shared set, built on first use. The makers have to be installed before
// MenuPanelManager::Initialize runs, because it reads them at that point and a maker added later
// builds nothing.
MenuSubScreenMakers& MenuSubScreenMakers::Get() {
    static MenuSubScreenMakers makers;
    return makers;
}

// The order here is the order of the rows: Process pairs row i with entry i. An entry's action
// decides which branch of Choose it takes, and the link kind is read just by the Browser and
// WebPage branches.
const std::vector<MenuPanelManager::Entry>& MenuPanelManager::Entries() {
    static const std::vector<Entry> entries{
        {Type::Title, 841, Act::Title, GameUrlKind::None},
        {Type::Options, 849, Act::SubScreen, GameUrlKind::None},
        {Type::Help, 852, Act::SubScreen, GameUrlKind::None},
        {Type::UserInfo, 850, Act::SubScreen, GameUrlKind::None},
        {Type::CoinInfo, 857, Act::SubScreen, GameUrlKind::None},
        {Type::UserTakeOver, 853, Act::SubScreen, GameUrlKind::None},
        {Type::HomePage, 843, Act::Browser, GameUrlKind::HomePage},
        {Type::Line, 1417, Act::Browser, GameUrlKind::Line},
        {Type::Twitter, 1418, Act::Browser, GameUrlKind::Twitter},
        {Type::Lobi, 1419, Act::Browser, GameUrlKind::Lobi},
        {Type::Wiki, 1420, Act::Browser, GameUrlKind::Wiki},
        {Type::TermsOfUse, 844, Act::WebPage, GameUrlKind::TermsOfUse},
        {Type::PrivacyPolicy, 845, Act::WebPage, GameUrlKind::PrivacyPolicy},
        {Type::Support, 846, Act::Browser, GameUrlKind::Support},
        {Type::Copyright, 847, Act::SubScreen, GameUrlKind::None},
        {Type::SpecificTrade, 851, Act::WebPage, GameUrlKind::SpecificTrade},
        {Type::Settlement, 1368, Act::WebPage, GameUrlKind::Settlement},
    };
    return entries;
}

// Null when the host is missing or carries no MenuPanelManager. Otherwise the component is fully
// initialised from the home's services before the wrapper is handed out.
std::unique_ptr<MenuPanel> MenuPanelManager::MakePanel(eng::GameObject* host, MainMenu& home) {
    MenuPanelManager* menu = host ? host->GetComponent<MenuPanelManager>() : nullptr;
    if (!menu) return nullptr;
    menu->Initialize(&home, home.MenuInfo(), home.DialogBox(), home.AdviceWindow());
    return std::make_unique<MenuPanelOf>(menu);
}

// Lets the layout supply these two references by name; Initialize fills in whichever of them is
// still empty.
void MenuPanelManager::DescribeProperties(eng::PropertyTable& t) {
    t.Ref("camera", &MenuPanelManager::_camera);
    t.Ref("menuWebView", &MenuPanelManager::_menuWebView);
}

// The order matters: services, then sub-screens, then rows, because a row asks HasSubScreen
// whether it may be touched. It ends in State::None, where Process does nothing until
// SetDisp(true).
void MenuPanelManager::Initialize(MainMenu* pMainMenu, MenuInfoManager* pMenu,
                                  DialogBoxManager* pDialog, PuzzleMessage* pAdviceWnd) {
    m_pMainMenu = pMainMenu;
    m_pMenuInfoManager = pMenu;
    m_pDialogBoxMng = pDialog;
    m_pAdviceWindow = pAdviceWnd;
    eng::GameObject& self = Owner();
    m_pViewPanel = GetComponent<eng::ui::Panel>();

    const MenuSubScreenMakers& makers = MenuSubScreenMakers::Get();
    // Gives null when the maker is not installed, when the host object is not found, or when the
    // maker itself returns null; HasSubScreen later reports such a screen as absent.
    auto make = [&](const MenuSubScreenMakers::Maker& maker, const char* host) {
        eng::GameObject* obj = self.Find(host);
        auto screen = maker && obj ? maker(obj, pMenu, pDialog, pAdviceWnd) : nullptr;
        // A screen that is not built is never opened; its layout, left on at alpha 0, would
        // take the touches meant for the rows under it.
        if (!screen && obj) obj->SetActive(false);
        return screen;
    };
    m_pProfilePanel = make(makers.profile, "ProfilePanel");
    if ((m_pOptionMng = Child<OptionManager>(self, "OptionPanel"))) m_pOptionMng->Initialize(pMenu);
    if ((m_pTextPanel = Child<TextPanelManager>(self, "TextPanel")))
        m_pTextPanel->Initialize(pMenu);
    // Comes after the text panel's lookup, since the help screen is handed that panel here.
    if ((m_pHelpPanel = Child<HelpManager>(self, "HelpPanel")))
        m_pHelpPanel->Initialize(pMenu, pDialog, m_pTextPanel.Get(), this);
    m_pCoinPanel = make(makers.coin, "MaouCoinPanel");
    m_pMenuUserTakeOver = make(makers.takeOver, "MenuUserTakeOver");
    if ((m_pCopyrightPanel = Child<CopyrightPanelManager>(self, "CopyrightPanel")))
        m_pCopyrightPanel->Initialize(pMenu);

    eng::GameObject* scroll = self.Find("MenuScroll");
    m_pScrollView = scroll ? scroll->GetComponent<eng::ui::ScrollView>() : nullptr;
    m_pScrollViewPanel = scroll ? scroll->GetComponent<eng::ui::Panel>() : nullptr;
    eng::GameObject* grid = self.Find("MenuScroll/Grid");
    m_pBaseButton = grid ? eng::Instantiate(kRowTemplate, grid) : nullptr;
    m_pButtonList.clear();
    if (eng::GameObject* base = m_pBaseButton.Get()) {
        base->SetName("MenuPanelBtn");
        // The template sits under the same grid as the rows, so it is switched off to keep it from
        // showing as an extra row.
        base->SetActive(false);
        m_cells.SetTemplate(base);
        m_cells.SetParent(grid);
        m_cells.SetNames(ui::CellNames("", 3));
        m_cells.SetGrid({1, {0.f, -kRowStep}, {0.f, 0.f}});
        const auto& entries = Entries();
        // Each row is stored in table order as it is built. Process relies on this when it reads
        // entries[i] for row i.
        m_cells.Rebuild(static_cast<int>(entries.size()), [&](MenuPanelItem& row, int i) {
            const Entry& entry = entries[static_cast<size_t>(i)];
            m_pButtonList.emplace_back(&row);
            row.Init();
            row.SetText(MenuScreen::Text(entry.textId));
            row.SetBadgeNum(0);
            // A screen that is not there to open keeps its row off.
            if (entry.action == Act::SubScreen && !HasSubScreen(entry.type)) {
                row.SetEnableTouch(false);
                row.SetDisableMask(true);
            }
        });
    } else {
        // The button list stays empty in this case, yet the panel still runs: Back and the header
        // buttons keep working in Wait.
        eng::Log::Error(std::string("MenuPanelManager: no row template ") + kRowTemplate);
    }
    if (eng::ui::ScrollView* view = m_pScrollView.Get()) view->ResetPosition();

    m_bGoToMine = false;
    m_bGotoTitle = false;
    m_bInitialize = true;
    m_eState = State::None;

    // A web view already supplied through the properties is kept; otherwise one is created under
    // this panel with neutral position and scale.
    if (!_menuWebView) {
        if (eng::GameObject* obj = eng::Instantiate(MenuWebView::kTemplate, &self)) {
            obj->SetLocalPosition({0, 0, 0});
            obj->SetLocalScale({1, 1, 1});
            _menuWebView = obj->GetComponent<MenuWebView>();
        }
    }
    // The template cannot name a camera outside itself: the over camera places the page.
    if (!_camera)
        if (eng::GameObject* camera = TitleScene::FindPath("OverUIRoot/Camera"))
            _camera = camera->GetComponent<eng::Camera>();
    if (MenuWebView* view = _menuWebView.Get()) {
        view->Initialize(_camera.Get());
        view->Hide();
    }
}

bool MenuPanelManager::HasSubScreen(MenuType type) const {
    switch (type) {
        case Type::Options:
            return m_pOptionMng.Get() != nullptr;
        case Type::Help:
            // Help needs the text panel as well: with either one missing the help row stays off.
            return m_pHelpPanel.Get() && m_pTextPanel.Get();
        case Type::Copyright:
            return m_pCopyrightPanel.Get() != nullptr;
        default:
            return External(type) != nullptr;
    }
}

// Maps an entry to its maker-built screen. Null means either that the screen was not built or that
// the entry has no such screen, as with Title or Wiki.
MenuSubScreen* MenuPanelManager::External(MenuType type) const {
    switch (type) {
        case Type::UserInfo:
            return m_pProfilePanel.get();
        case Type::CoinInfo:
            return m_pCoinPanel.get();
        case Type::UserTakeOver:
            return m_pMenuUserTakeOver.get();
        default:
            return nullptr;
    }
}

// Shows or hides the panel and, in both directions, drops old results: the mine and title flags
// and any row selection. Without that, a click from the last visit could act as soon as the panel
// comes back.
void MenuPanelManager::SetDisp(bool bVal) {
    Owner().SetActive(bVal);
    m_bDisp = bVal;
    if (eng::ui::Panel* panel = m_pViewPanel.Get()) panel->SetEnabled(bVal);
    if (eng::ui::ScrollView* view = m_pScrollView.Get()) view->SetEnabled(bVal);
    if (eng::ui::Panel* panel = m_pScrollViewPanel.Get()) panel->SetEnabled(bVal);
    m_bGoToMine = false;
    m_bGotoTitle = false;
    for (const auto& row : m_pButtonList)
        if (MenuPanelItem* item = row.Get()) item->Reset();
    if (!bVal) {
        // A coin page request does not outlive the panel: hidden before the list got to it, it is
        // forgotten.
        coinPagePending_ = false;
        if (MenuWebView* view = _menuWebView.Get()) view->Hide();
        return;
    }
    if (PuzzleMessage* advice = m_pAdviceWindow.Get()) {
        advice->EndMessage();
        advice->Fixed = true;
    }
    // Each showing starts at the list, even if the panel was hidden while a sub-screen ran:
    // sub-screens go to alpha 0 and the list to alpha 1, whatever a broken-off fade left behind.
    m_eState = State::Wait;
    m_eSelectMenu = Type::Title;
    SetSubScreenAlpha(0.f);
    if (eng::ui::Panel* panel = m_pScrollViewPanel.Get()) panel->SetAlpha(1.f);
}

// Some of these screens can be missing, so each is tested before use.
void MenuPanelManager::SetSubScreenAlpha(float alpha) {
    if (m_pOptionMng) m_pOptionMng->SetAlpha(alpha);
    if (m_pProfilePanel) m_pProfilePanel->SetAlpha(alpha);
    if (m_pHelpPanel) m_pHelpPanel->SetAlpha(alpha);
    if (m_pTextPanel) m_pTextPanel->SetAlpha(alpha);
    if (m_pCoinPanel) m_pCoinPanel->SetAlpha(alpha);
    if (m_pMenuUserTakeOver) m_pMenuUserTakeOver->SetAlpha(alpha);
    if (m_pCopyrightPanel) m_pCopyrightPanel->SetAlpha(alpha);
}

// Fades the whole panel. The list's own fade works on the scroll panel instead, which leaves the
// sub-screens visible while the list is gone.
void MenuPanelManager::SetAlpha(float fVal) {
    if (eng::ui::Panel* panel = m_pViewPanel.Get()) panel->SetAlpha(fVal);
}

// The state set here tells Process where to go when the fade ends: FadeOut leads to Menu, FadeIn
// leads to Wait.
void MenuPanelManager::_WindowFadeOut() {
    m_pFadeAnim.Start(1.f, 0.f);
    m_eState = State::FadeOut;
}

void MenuPanelManager::_WindowFadeIn() {
    m_pFadeAnim.Start(0.f, 1.f);
    m_eState = State::FadeIn;
}

// One step of the machine. In Wait the order is the priority: link dialog, pending coin page,
// Back, rows, then header buttons.
void MenuPanelManager::Process(float elapsedTime) {
    if (!m_bInitialize || !m_bDisp) return;
    switch (m_eState) {
        case State::Wait: {
            if (WaitLinkDialog()) break;
            // The request is cleared before it is tried, so a coin page that was not built is
            // ignored once and not retried on each step.
            if (coinPagePending_) {
                coinPagePending_ = false;
                for (const Entry& entry : Entries())
                    if (entry.type == Type::CoinInfo && HasSubScreen(entry.type)) {
                        MenuScreen::PlaySe(SE_PUZZLE::SE_MENU_OK);
                        m_eSelectMenu = entry.type;
                        Choose(entry);
                    }
                break;
            }
            if (MenuScreen::TakeBack(m_pMenuInfoManager.Get())) {
                // State::None stops the machine with the flag raised, so no row can be chosen
                // while the home has yet to act on it.
                m_bGoToMine = true;
                m_eState = State::None;
                MenuScreen::PlaySe(SE_PUZZLE::SE_MENU_CANCEL);
                return;
            }
            const auto& entries = Entries();
            // Both bounds are checked: without a row template the button list is empty while the
            // table still has 17 entries.
            for (size_t i = 0; i < m_pButtonList.size() && i < entries.size(); ++i) {
                MenuPanelItem* row = m_pButtonList[i].Get();
                if (!row) continue;
                row->Process();
                if (!row->IsSelect()) continue;
                // Every row is reset: the lowest index clicked is the one taken this frame.
                for (const auto& other : m_pButtonList)
                    if (MenuPanelItem* item = other.Get()) item->Reset();
                MenuScreen::PlaySe(SE_PUZZLE::SE_MENU_OK);
                m_eSelectMenu = entries[i].type;
                Choose(entries[i]);
                break;
            }
            // A choice that opened a sub-screen has already moved the state to FadeOut, and the
            // header must not act in the same step. Title, Browser and WebPage choices stay in
            // Wait and pass.
            if (m_eState == State::Wait) UpdateHeaderButtons();
            break;
        }
        case State::FadeOut:
        case State::FadeIn:
            if (!m_pFadeAnim.Step(elapsedTime, m_pScrollViewPanel.Get())) break;
            // The right-hand side reads the old state before the assignment, so one line serves
            // both fades.
            m_eState = m_eState == State::FadeOut ? State::Menu : State::Wait;
            // The header is not read while a fade runs; a selection made meanwhile is still held
            // and is taken here.
            UpdateHeaderButtons();
            break;
        case State::Menu:
            // When the sub-screen has ended, the state becomes FadeIn at once, so the next line
            // skips the header until the list is back.
            if (IsSubScreenEnd()) _WindowFadeIn();
            if (m_eState == State::Menu) UpdateHeaderButtons();
            break;
        case State::None:
        case State::EndFadeOut:
        case State::End:
            break;
    }
}

// Carries out an entry's action. Callers set m_eSelectMenu first, because IsSubScreenEnd uses it
// to know which screen to poll.
void MenuPanelManager::Choose(const Entry& entry) {
    switch (entry.action) {
        case Act::Title:
            m_bGotoTitle = true;
            break;
        case Act::SubScreen:
            if (!HasSubScreen(entry.type)) break;
            // The list's fade and the sub-screen start together; the sub-screen's end is not
            // polled until the fade is over and the state is Menu.
            _WindowFadeOut();
            StartSubScreen(entry.type);
            break;
        case Act::Browser:
            eng::Log::Info(std::string("MenuPanelManager: ") + EntryName(entry.type));
            if (const auto& open = API::ApiHooks::Get().openUrl;
                !open || !open(GameUrlInfo::GetUrl(entry.link)))
                TellLinkNotOpened();
            break;
        case Act::WebPage:
            eng::Log::Info(std::string("MenuPanelManager: ") + EntryName(entry.type));
            if (MenuWebView* view = _menuWebView.Get()) view->Display(entry.link);
            break;
    }
}

void MenuPanelManager::TellLinkNotOpened() {
    // Without a word the row would seem dead: the log is no place for the player to look.
    DialogBoxManager* dialog = m_pDialogBoxMng.Get();
    // Without a dialog the flag below must stay down, as there would be no message to wait for.
    if (!dialog) return;
    dialog->InitMessage(kLinkNotOpenedText,
                        MenuScreen::Text(static_cast<int>(TextID::ID_ERROR_CLOSE)));
    linkDialog_ = true;
}

// Holds the list while the message is up. It still returns true in the step that closes the
// dialog, so the tap on Close cannot also reach a row; the list resumes one step later.
bool MenuPanelManager::WaitLinkDialog() {
    if (!linkDialog_) return false;
    DialogBoxManager* dialog = m_pDialogBoxMng.Get();
    // Header and row selections are thrown away on each step of the wait; otherwise they would be
    // carried out once the dialog is gone.
    if (MenuInfoManager* info = m_pMenuInfoManager.Get()) info->ResetSelectButton();
    for (const auto& row : m_pButtonList)
        if (MenuPanelItem* item = row.Get()) item->Reset();
    if (dialog && !dialog->IsEnd()) return true;
    if (dialog) dialog->DispOff();
    linkDialog_ = false;
    return true;
}

// Choose calls this after HasSubScreen has said yes, which is why the first three cases use their
// pointers untested.
void MenuPanelManager::StartSubScreen(MenuType type) {
    switch (type) {
        case Type::Options:
            m_pOptionMng->StartProc();
            break;
        case Type::Help:
            m_pHelpPanel->ListDownload();
            break;
        case Type::Copyright:
            m_pCopyrightPanel->StartProc();
            break;
        default:
            if (MenuSubScreen* screen = External(type)) screen->StartProc();
            break;
    }
}

// A screen that is missing counts as ended, so the list fades back in instead of waiting forever
// in Menu.
bool MenuPanelManager::IsSubScreenEnd() const {
    switch (m_eSelectMenu) {
        case Type::Options:
            return !m_pOptionMng || m_pOptionMng->IsEnd();
        case Type::Help:
            return !m_pHelpPanel || m_pHelpPanel->IsEnd();
        case Type::Copyright:
            return !m_pCopyrightPanel || m_pCopyrightPanel->IsEnd();
        default: {
            const MenuSubScreen* screen = External(m_eSelectMenu);
            return !screen || screen->IsEnd();
        }
    }
}

// Turns a header or footer selection into a move of the home. A selection is cleared before it is
// acted on, so it counts once.
void MenuPanelManager::UpdateHeaderButtons() {
    // While the profile is busy the selection is left in place, not dropped, and can be taken in a
    // later step.
    if (m_pProfilePanel && !m_pProfilePanel->IsWaiting()) return;
    MenuInfoManager* info = m_pMenuInfoManager.Get();
    if (!info) return;
    // Full-screen help drops header selections, so they do not fire after it closes.
    if (m_eState == State::Menu && m_eSelectMenu == Type::Help && m_pHelpPanel &&
        m_pHelpPanel->IsFullScreen()) {
        info->ResetSelectButton();
        return;
    }
    const MenuButtonType selected = info->GetSelectButton();
    // Back is left untouched for whoever runs now: a sub-screen takes it itself through
    // MenuScreen::TakeBack.
    if (selected == MenuButtonType::None || selected == MenuButtonType::Back) return;
    info->ResetSelectButton();
    using Home = MainMenu::MenuType;
    Home target;
    bool withSound = false;
    switch (selected) {
        case MenuButtonType::Home:
            target = Home::Mine;
            withSound = true;
            break;
        case MenuButtonType::Dungeon:
            target = Home::WorldMap;
            withSound = true;
            break;
        case MenuButtonType::MaouRoom:
            target = Home::MaouRoom;
            break;
        case MenuButtonType::Dig:
            target = Home::Dig;
            break;
        case MenuButtonType::Gacha:
            target = Home::Gacha;
            break;
        case MenuButtonType::Shop:
            target = Home::Shop;
            break;
        case MenuButtonType::Plus:
            // The coin page opens from the list alone. OpenCoinPage just sets the request, which
            // the next Process in Wait picks up; in other states the tap is spent without effect.
            if (m_eState == State::Wait) OpenCoinPage();
            return;
        default:
            return;
    }
    if (withSound) MenuScreen::PlaySe(SE_PUZZLE::SE_MENU_OK);
    if (MainMenu* home = m_pMainMenu.Get()) home->ChangeMenu(target, ShopMenuType::None);
}

}  // namespace Qel

// The menu's help screen: asks help_data at every opening, lists the entries' titles, and
// opens an entry by its category: a text page in the text panel, or the tutorial's picture
// panel (with a movie link for the third kind). Entries that would open nothing (another
// category, no picture with a plain name) are left shut, so the screen never waits on a page
// that is not there; picture names from the server are taken only when they are plain names.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "api/messages/AccountMessages.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "title_home/home/MenuScreenParts.h"
#include "ui/CellList.h"

namespace eng::ui {
class Panel;
class ScrollView;
}  // namespace eng::ui

namespace Qel {

class DialogBoxManager;
class MenuInfoManager;
class MenuPanelItem;
class MenuPanelManager;
class TextPanelManager;
class TutorialPanelManager;

class HelpManager final : public eng::Component {
public:
    using HelpDataApiResponse = API::Response::Account::HelpDataApiResponse;
    using HelpData = API::Response::Account::HelpData;

    enum class State : int {
        None = 0,
        Download = 1,
        ScrollFadeIn = 2,
        Wait = 3,
        ScrollFadeOut = 4,
        ContentLoad = 5,
        ContentWait = 6,
        Error = 7,
        Max = 8,
    };
    enum class HelpType : int { None = 0, Text = 1, Image = 2, ImgaeMovie = 3, Max = 4 };

    static constexpr const char* kRowTemplate = "Prefab/UI/Menu/MenuButtonItem";
    static constexpr const char* kPictureTemplate = "Prefab/UI/Tutorial/TutorialPanel";
    static constexpr float kRowStep = 125.f;
    // More help pages than a long scroll would ever be read through are left out.
    static constexpr int kListCap = 100;

    void Initialize(MenuInfoManager* pMenuInfo, DialogBoxManager* pDialog, TextPanelManager* pText,
                    MenuPanelManager* pMenuPanel);
    void ListDownload();
    bool IsEnd() const { return m_eState == State::None; }
    bool IsFullScreen() const {
        return m_eState == State::ContentWait && m_eHelpType != HelpType::Text;
    }
    void SetAlpha(float fVal);
    void _WindowFadeIn();
    void _WindowFadeOut();
    void _ReleaseItem();
    void EndApiHelpData(const HelpDataApiResponse* responseObj);

    // The pictures an entry opens: its image list, plain names only; none when it has
    // none of them.
    static std::optional<std::vector<std::string>> PictureNames(const HelpData& entry);
    // The kind an entry opens as; None when it would open nothing.
    static HelpType OpenedAs(const HelpData& entry);

    // --- Read-outs ---
    State GetState() const { return m_eState; }
    HelpType GetHelpType() const { return m_eHelpType; }
    int SelectIndex() const { return m_iSelectIndex; }
    const std::vector<eng::Ref<MenuPanelItem>>& Rows() const { return m_pButtonList; }
    TutorialPanelManager* PicturePanel() const { return m_pImagePanelMng.Get(); }

    void Update() override;

private:
    void OpenContent();
    void OpenPictures(const HelpData& entry, bool movie);
    void FadeTo(float from, float to, State fadeState, State next);

    std::optional<HelpDataApiResponse> _helpDataApiResponse;
    eng::Ref<MenuInfoManager> m_pMenuInfoManager;
    eng::Ref<DialogBoxManager> m_pDialogBoxMng;
    eng::Ref<TextPanelManager> m_pTextPanelMng;
    eng::Ref<MenuPanelManager> m_pMenuPanelMng;
    eng::Ref<TutorialPanelManager> m_pImagePanelMng;
    bool m_bInitialize = false;
    State m_eState = State::None;
    State m_eNextState = State::None;
    int m_iSelectIndex = 0;
    eng::Ref<eng::ui::Panel> m_pViewPanel;
    eng::Ref<eng::ui::ScrollView> m_pScrollView;
    eng::Ref<eng::GameObject> m_pBaseButton;
    std::vector<eng::Ref<MenuPanelItem>> m_pButtonList;
    ui::CellList<MenuPanelItem> m_cells;
    MenuScreen::PanelFade m_pFadeAnim;
    HelpType m_eHelpType = HelpType::None;
    // Answers are taken only for the opening that asked (a late one of an earlier is dropped).
    int requestSerial_ = 0;
};

}  // namespace Qel

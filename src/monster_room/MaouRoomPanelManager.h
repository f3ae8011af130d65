// The monster room as the home hosts it: the component on the home's "MaouRoomPanel" that
// lists the eight menu entries with their balloons and badges, fades that list when a
// screen opens or closes, runs the opening (the box download, then the first screen the
// home's entry mode names) and steps the room's phase machine every frame.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/PropertyTable.h"
#include "engine/Ref.h"
#include "title_home/home/HomePanels.h"
#include "ui/CellList.h"
#include "ui/Color32.h"

namespace eng::ui {
class Panel;
class ScrollView;
}  // namespace eng::ui

namespace Qel {
class AnimationProc;
class BadgeClass;
class MainMenu;
class MenuButton;
class DialogBoxManager;
class MenuInfoManager;
class PuzzleMessage;
}  // namespace Qel

namespace Qel::Room {

class MaouRoom;

class MaouRoomPanelManager final : public eng::Component {
public:
    enum class MenuType : int {
        Edit = 0,
        Compose = 1,
        Evolve = 2,
        Succeed = 3,
        Box = 4,
        MonsterBook = 5,
        HeroBook = 6,
        RecipeBook = 7,
        Max = 8,
    };
    using DestinationType = MaouRoomPanel::DestinationType;
    enum class BalloonType : int {
        Box = 0,
        MonsterBook = 1,
        HeroBook = 2,
        RecipeBook = 3,
        Max = 4
    };
    static constexpr const char* kTemplate = "Prefab/MaouRoom/MaouRoomPanel";
    static constexpr int kMenuCount = static_cast<int>(MenuType::Max);
    static constexpr int kBalloonCount = static_cast<int>(BalloonType::Max);
    static constexpr float kMenuPitch = -125.f;

    struct MenuEntry {
        int textId;
        MaouRoomPhase target;
    };
    static const std::array<MenuEntry, kMenuCount>& MenuTable();

    MaouRoomPanelManager();
    ~MaouRoomPanelManager() override;
    static void DescribeProperties(eng::PropertyTable& t);

    // The home's panel: fills host from the room's template and initialises it.
    static std::unique_ptr<MaouRoomPanel> MakePanel(eng::GameObject* host, MainMenu& home);
    // The room's template placed into host (its children under host); the manager, not yet
    // initialised, or null when the template has none.
    static MaouRoomPanelManager* FillHost(eng::GameObject* host);

    // --- Called by the home ---
    // The home (null in tests of the room alone), the object the room shows and hides, and
    // the home's header and footer, dialog box and advice window.
    void Initialize(MainMenu* parent, eng::GameObject* panelObject, MenuInfoManager* menuInfo,
                    DialogBoxManager* dialog, PuzzleMessage* advice);
    void SetDisp(bool disp);
    void SetAlpha(float alpha);
    bool IsFadeOut() const { return m_bFadeOut; }
    void SetFadeOut(bool value) { m_bFadeOut = value; }
    DestinationType Destination() const { return m_eDestination; }
    void SetDestination(DestinationType d) { m_eDestination = d; }
    bool IsDownload(float elapsedMs);
    void InitializeDownload();
    bool IsDownloadError() const;
    bool IsErrorDialog() const { return m_bErrorDialog; }
    void SetErrorDialog(bool value) { m_bErrorDialog = value; }
    bool IsMain() const { return m_bMain; }
    void SetMain(bool value) { m_bMain = value; }
    void Process(float elapsedMs);
    bool CheckFadeAnime() const;
    void CloseMaouRoom();
    void Reposition();
    void SetAllMenuButtonDisabled();
    void SetMenuButtonEnabled(MenuType type, bool enabled);

    // --- Called by the room ---
    void SetPhase(MaouRoomPhase target);
    void SetPanelFade(bool fadein);
    void UpdataClose();
    void UpdateBalloon(const std::vector<int>& values);
    void UpdateBoxSort();
    void FadeOutShop(ShopMenuType page);
    void ResetData();
    void SetMessage(const std::string& text, int face);

    // --- Read by the room and tests ---
    MaouRoom* Room() const { return _maouRoom.Get(); }
    MainMenu* Home() const { return m_pMainMenu.Get(); }
    MenuButton* Button(MenuType type) const;
    eng::GameObject* MenuObject(MenuType type) const;
    eng::GameObject* Balloon(BalloonType type) const;
    eng::ui::Panel* MenuListPanel() const { return _menuScrollPanel.Get(); }
    bool IsMenuFading() const { return m_bPhase; }
    bool IsDownloadStarted() const { return m_bDownload; }

private:
    void ButtonUpdate(float elapsedMs);
    void UpdateMessage();
    void InitializeBalloon(int menuType, eng::GameObject& button);

    // Layout.
    eng::Ref<eng::ui::Panel> _mainPanel;
    eng::Ref<eng::ui::ScrollView> _menuScrollView;
    eng::Ref<eng::ui::Panel> _menuScrollPanel;
    eng::Ref<eng::GameObject> _menuScrollViewGrid;
    eng::Ref<eng::GameObject> _menuButtonTemplate;
    eng::Ref<MaouRoom> _maouRoom;

    Color32 MenuButtonSpriteDefaultColor{185, 155, 95, 153};
    Color32 MenuButtonSpriteDarkColor{94, 84, 64, 153};
    Color32 MenuButtonLabelDefaultColor{255, 255, 255, 255};
    Color32 MenuButtonLabelDarkColor{128, 128, 128, 255};
    int m_eFaceType = 0;
    std::string m_sMessage;
    bool m_bInitialize = false;
    bool m_bPhase = false;
    bool m_bDisp = false;
    bool m_bDownload = false;
    bool m_bFadeOut = false;
    bool m_bErrorDialog = false;
    bool m_bClose = false;
    bool m_bMain = true;
    // The opening enters its destination once per download.
    bool destinationEntered_ = false;
    ui::CellList<eng::GameObject> m_pMenuList;
    std::array<eng::Ref<eng::GameObject>, kBalloonCount> m_goBalloonList;
    std::array<eng::Ref<BadgeClass>, kBalloonCount> m_pBadgeList;
    eng::Ref<eng::GameObject> m_pPanelObject;
    std::unique_ptr<AnimationProc> m_pFadeAnime;
    eng::Ref<MainMenu> m_pMainMenu;
    eng::Ref<PuzzleMessage> m_pAdviceWindow;
    DestinationType m_eDestination = DestinationType::Top;
};

}  // namespace Qel::Room

// The menu's profile screen: the player's name, id and play record from user_info, a card
// and pick icon chosen by the pick level, and the name-change window it opens. A name
// changed there shows at once, without asking the server again.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "api/messages/AccountMessages.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "title_home/home/MenuPanelManager.h"
#include "title_home/home/MenuScreenParts.h"

namespace eng::ui {
class Label;
class Panel;
class Sprite;
class TextureWidget;
}  // namespace eng::ui

namespace Qel {

class DialogBoxManager;
class MenuButton;
class MenuInfoManager;
class NameChangeManager;
class PuzzleMessage;

// One row of the profile: a title and its value. The value is outside text (the player's
// name among them), so it prints as it stands, colour codes included.
class ProfileItem final : public eng::Component {
public:
    void Initialize(const std::string& strName, const std::string& strTitle);
    void SetPosY(float fValue);
    void SetLabel(const std::string& strLabel);
    const std::string& GetLabel() const { return m_strLabel; }
    std::string GetTitle() const;
    eng::ui::Label* ValueLabel() const { return m_pLabel.Get(); }

private:
    eng::Ref<eng::ui::Label> m_pTitle;
    eng::Ref<eng::ui::Label> m_pLabel;
    std::string m_strLabel;
};

class ProfileManager final : public eng::Component {
public:
    enum class State : int {
        None = 0,
        Download = 1,
        FadeIn = 2,
        Wait = 3,
        NameChange = 4,
        Error = 5,
        FadeOut = 6
    };
    enum class Item : int {
        Name = 0,
        UserID = 1,
        Rank = 2,
        Pick = 3,
        Combo = 4,
        Exp = 5,
        NextExp = 6,
        Clear = 7,
        HeroBook = 8,
        MonsterBook = 9,
        Max = 10
    };
    static constexpr const char* kItemTemplate = "Prefab/UI/Menu/ProfileItem";

    void Initialize(MenuInfoManager* pMenu, DialogBoxManager* pDialog, PuzzleMessage* pAdviceWnd);
    void StartProc();
    void SetAlpha(float fVal);
    bool IsEnd() const { return m_eState == State::None || m_eState == State::FadeOut; }
    bool IsWaiting() const;
    void EndApiUserInfo(const API::Response::Account::UserInfoApiResponse* responseObj);

    void Update() override;

    // The card's texture resource for a pick level.
    static std::string BackgroundOf(int pickLevel);

    // --- Read-outs ---
    State GetState() const { return m_eState; }
    ProfileItem* Row(Item item) const { return m_pItemList[static_cast<size_t>(item)].Get(); }
    NameChangeManager* NameChange() const { return m_pNameChangeMng.Get(); }
    MenuButton* NameChangeBtn() const { return m_pNameChangeBtn.Get(); }
    eng::ui::TextureWidget* Background() const { return m_pBGTexture.Get(); }
    eng::ui::Sprite* PickIcon() const { return m_pPickIcon.Get(); }

    // The menu's sub-screen over the ProfileManager of host, for MenuSubScreenMakers.
    static std::unique_ptr<MenuSubScreen> MakeScreen(eng::GameObject* host, MenuInfoManager* menu,
                                                     DialogBoxManager* dialog,
                                                     PuzzleMessage* advice);

private:
    void UpdateWait();

    State m_eState = State::None;
    bool m_bInitialize = false;
    int m_iRequestSerial = 0;
    eng::Ref<eng::ui::Panel> m_pPanel;
    eng::Ref<MenuButton> m_pNameChangeBtn;
    eng::Ref<eng::ui::TextureWidget> m_pBGTexture;
    eng::Ref<eng::ui::Sprite> m_pPickIcon;
    eng::Ref<NameChangeManager> m_pNameChangeMng;
    eng::Ref<eng::GameObject> m_pBaseItem;
    std::array<eng::Ref<ProfileItem>, static_cast<size_t>(Item::Max)> m_pItemList;
    eng::Ref<MenuInfoManager> m_pMenuInfoManager;
    eng::Ref<DialogBoxManager> m_pDialogBoxMng;
    eng::Ref<PuzzleMessage> m_pAdviceWindow;
    MenuScreen::PanelFade m_pFadeAnim;
};

}  // namespace Qel

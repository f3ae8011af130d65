// The strip of banners over the mine: pictures from the home data's banner list, one bundle
// each, laid 500 apart; every 210 frames the next one is centred (wrapping), two or more can
// be swiped, and a tapped one is handed to the home once the main tutorial is over.
#pragma once

#include <string>
#include <vector>

#include "api/messages/HomeMessages.h"
#include "engine/Component.h"
#include "engine/PropertyTable.h"
#include "engine/Ref.h"
#include "ui/ButtonState.h"
#include "ui/CellList.h"

namespace eng {
class GameObject;
namespace ui {
class CenterOnChild;
class ScrollView;
class TextureWidget;
}  // namespace ui
}  // namespace eng

namespace Qel {

class MainMenu;

class MineBannerItem final : public eng::Component {
public:
    using ServerBannerInfo = API::Response::Home::ServerBannerInfo;

    void Initialize(const ServerBannerInfo& info);
    int GetTransitionID() const { return m_eTransitionID; }
    const std::string& FileName() const { return m_strBannerFileName; }
    int Version() const { return m_iBannerVer; }
    eng::ui::TextureWidget* Picture() const { return m_pBannerTexture.Get(); }
    void ReleaseTexture();
    bool IsSelect() const { return m_eState == ButtonState::ButtonStateOK; }
    ButtonState GetState() const { return m_eState; }
    void Reset() { m_eState = ButtonState::ButtonStateFree; }
    void OnPress() { m_eState = ButtonState::ButtonStateDown; }
    void OnClick() { m_eState = ButtonState::ButtonStateOK; }
    void OnDeselect() { m_eState = ButtonState::ButtonStateFree; }

    void Update() override;

private:
    bool m_bInit = false;
    bool m_bDown = false;
    ButtonState m_eState = ButtonState::ButtonStateFree;
    std::string m_strBannerFileName;
    int m_iBannerVer = 0;
    int m_eTransitionID = 0;
    eng::Ref<eng::ui::TextureWidget> m_pBannerTexture;
};

class MineBannerManager final : public eng::Component {
public:
    using ServerBannerInfo = API::Response::Home::ServerBannerInfo;
    static constexpr float kBannerSpacing = 500.f;
    // A page turns every few seconds: more banners than this are never seen in a visit.
    static constexpr int kBannerCap = 50;
    static constexpr int kDispMaxTime = 30 * 7;

    void Initialize(MainMenu* mainMenu);
    // Replaces every banner; null leaves the strip as it is.
    void SetBannerData(const std::vector<ServerBannerInfo>* list);
    void SetDisp(bool disp);

    const std::vector<eng::Ref<MineBannerItem>>& Banners() const { return m_pBannerList; }
    int BannerIndex() const { return m_iBannerIndex; }
    eng::ui::ScrollView* ScrollView() const { return _scrollView.Get(); }
    eng::ui::CenterOnChild* Centering() const { return _scrollViewGrid.Get(); }

    void Update() override;
    static void DescribeProperties(eng::PropertyTable& t);

private:
    eng::Ref<eng::ui::ScrollView> _scrollView;
    eng::Ref<eng::ui::CenterOnChild> _scrollViewGrid;
    eng::Ref<eng::GameObject> _bannerItem;  // the template banner, hidden
    bool m_bLoad = false;
    eng::Ref<MainMenu> m_pMainMenu;
    eng::Ref<eng::GameObject> m_pBannerBaseItem;
    std::vector<eng::Ref<MineBannerItem>> m_pBannerList;
    ui::CellList<eng::GameObject> m_cells;
    int m_iBannerIndex = 0;
    int m_iDispTime = 0;
};

}  // namespace Qel

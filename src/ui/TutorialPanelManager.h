// The tutorial picture panel: a short series of full-width pictures paged in a scroll view
// with page dots, arrows, next and back buttons and a close button. It fades over the screen
// and locks the header and footer bar while open; the lessons and the picture help use it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/UICamera.h"
#include "ui/ScreenServices.h"
#include "ui/UiSound.h"

namespace Qel {
class InputManager;
}  // namespace Qel

namespace eng::ui {
class CenterOnChild;
class Panel;
}  // namespace eng::ui

// One page dot: remembers a click until the panel has read it.
class TutorialPanelPageBtnItem : public eng::Component, public eng::ui::EventHandler {
public:
    void OnClick() override { m_bSelect = true; }
    void Reset() { m_bSelect = false; }
    bool IsSelect() const { return m_bSelect; }

private:
    bool m_bSelect = false;
};

namespace Qel {

class AnimationProc;
class MenuButton;
class MenuInfoManager;

enum class TutorialPanelType : int {
    MainPuzzle01 = 0,
    MainPuzzle02 = 1,
    MonsterEdit = 2,
    MonsterStrongly = 3,
    MonsterEvolution = 4,
    MonsterInheritance = 5,
    MaouBox = 6,
    MonsterBook = 7,
    HeroBook = 8,
    Gacha = 9,
    Shop = 10,
    PresentBox = 11,
    Deco = 12,
    TutorialComplete = 13,
    Max = 14,
};

class TutorialPanelManager : public eng::Component {
public:
    enum class State { None = 0, FadeIn = 1, Wait = 2, FadeOut = 3, Close = 4, Max = 5 };
    static constexpr const char* kPictureFolder = "UI/Tutorial/";
    static constexpr float kPageWidth = 720.f;
    static constexpr float kDotStep = 50.f;

    // Links the browser may be asked to open: http and https only.
    static bool IsOpenableUrl(const std::string& url);

    TutorialPanelManager();
    ~TutorialPanelManager() override;

    void Initialize(MenuInfoManager* pMenu, TutorialPanelType eType);
    void Initialize(MenuInfoManager* pMenu, std::vector<std::string> fileNameList);
    void Initialize(MenuInfoManager* pMenu, TutorialPanelType eType,
                    std::vector<std::string> fileNameList);
    static void _GetTextureFileName(TutorialPanelType eType, std::vector<std::string>& fileList);

    // Per frame, elapsed milliseconds.
    void Process(float elapsedTime);
    bool IsStateNone() const { return m_eState == State::None; }
    State GetState() const { return m_eState; }
    // The movie button shows only for a link the browser may open.
    void SetMovieURL(const std::string& url);
    void SetPageNum(int pageNum);
    void ChangeActiveArrows(int pageMax, int pageIndex);

    int PageNum() const { return m_iPageNum; }
    const std::vector<eng::Ref<eng::GameObject>>& Pages() const { return m_pTextureList; }
    const std::vector<eng::Ref<eng::GameObject>>& Dots() const { return m_pBtnList; }

    // Seams: the sound player, and how a link leaves (default: the request layer's opener).
    void SetSePlayer(SePlayer player) { sePlayer_ = std::move(player); }
    void SetUrlOpener(std::function<void(const std::string&)> opener) {
        urlOpener_ = std::move(opener);
    }

    static void DescribeProperties(eng::PropertyTable& t);

    // Editor references.
    eng::Ref<eng::GameObject> _imageItemPrefab, _pageButtonItemPrefab, _pageButtonListObject;
    eng::Ref<eng::ui::Panel> _scrollPanel;
    eng::Ref<eng::GameObject> _scrollGridObject;
    eng::Ref<MenuButton> _closeButton, _nextMenuButton, _backMenuButton;
    eng::Ref<eng::GameObject> _movieButtonObject, _arrowsAnimatonObject, _leftArrowAnimatonObject,
        _rightArrowAnimatonObject;

private:
    void _UpdatePage();
    void ProcessWait();
    void CenterOnPage(int index);
    void ArmFade(float from, float to);
    void OpenMovieLink();
    void SetDotAlpha(int index, float alpha);

    State m_eState = State::None;
    eng::Ref<InputManager> m_pInputMng;
    eng::Ref<eng::ui::Panel> m_pPanel;
    std::unique_ptr<AnimationProc> m_pFadeAnim;
    eng::Ref<MenuButton> m_pCloseBtn;
    eng::Ref<eng::GameObject> m_pMovieBtnObj;
    std::vector<eng::Ref<eng::GameObject>> m_pTextureList;
    std::vector<eng::Ref<eng::GameObject>> m_pBtnList;
    int m_iPageNum = 0;
    eng::Ref<eng::GameObject> m_pPageObj;
    eng::Ref<eng::ui::CenterOnChild> m_pCenterPageObj;
    eng::Vec3 m_vTouchPos;
    TutorialPanelType m_ePanelType = TutorialPanelType::Max;
    float m_fSwipePos = 0.f;
    std::string m_sURL;
    eng::Ref<MenuInfoManager> m_pMenuInfoManager;
    Screen::FooterHold footerHold_{"tutorial panel"};
    int _nextPage = 1;
    int _backPage = -1;
    SePlayer sePlayer_;
    std::function<void(const std::string&)> urlOpener_;
};

}  // namespace Qel

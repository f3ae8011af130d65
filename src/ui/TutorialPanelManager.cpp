/*
 * Shows a lesson's pictures as a row of pages the player moves through with arrows, dots or the
 * scroll view, and fades the whole panel in and out. Initialize builds the pages and must run
 * before Process, which then drives the states FadeIn, Wait, FadeOut, Close and None once per
 * call. Input never changes the page number directly: it asks the centring component to move, and
 * _UpdatePage follows whatever page that component reports. The footer and the back key are
 * claimed on opening and given up again on closing.
 */
#include "ui/TutorialPanelManager.h"

#include <fmt/format.h>

#include <array>
#include <cctype>

#include "api/ApiHooks.h"
#include "core/libdef.h"
#include "core/savedata/GameUrlInfo.h"
#include "core/scenes/EscapeButtonManager.h"
#include "core/scenes/InputManager.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/PropertyTable.h"
#include "engine/ui/Assets.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "ui/MenuButton.h"
#include "ui/MenuInfoManager.h"
#include "ui/anim/AnimationProc.h"

namespace Qel {

namespace {

// A reference that is unset or whose object is gone is skipped, so a panel without some optional
// part still works.
void SetActive(const eng::Ref<eng::GameObject>& obj, bool active) {
    if (eng::GameObject* go = obj.Get()) go->SetActive(active);
}

void SetButtonActive(const eng::Ref<MenuButton>& button, bool active) {
    if (MenuButton* b = button.Get()) b->Owner().SetActive(active);
}

// Only the text is lowered, so the prefix must be given in lower case. The cast to unsigned char
// is needed because std::tolower is undefined for negative values, which non-ASCII bytes can be
// where char is signed.
bool StartsWithNoCase(const std::string& text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

}  // namespace

bool TutorialPanelManager::IsOpenableUrl(const std::string& url) {
    for (std::string_view scheme : {std::string_view("https://"), std::string_view("http://")}) {
        // Something must follow the scheme: a bare "https://" opens nothing useful.
        if (StartsWithNoCase(url, scheme) && url.size() > scheme.size()) return true;
    }
    return false;
}

// The home page is the link until SetMovieURL replaces it; Initialize does not set it back, so a
// replaced link carries over to the next opening.
TutorialPanelManager::TutorialPanelManager() : m_sURL(GameUrlInfo::GetUrl(GameUrlKind::HomePage)) {}
TutorialPanelManager::~TutorialPanelManager() = default;

// Appends bare picture names in page order; Initialize puts kPictureFolder in front when it loads
// them. A type without a case adds nothing, which gives a panel with no pages.
void TutorialPanelManager::_GetTextureFileName(TutorialPanelType eType,
                                               std::vector<std::string>& fileList) {
    auto add = [&fileList](std::initializer_list<const char*> names) {
        for (const char* n : names) fileList.emplace_back(n);
    };
    switch (eType) {
        case TutorialPanelType::MainPuzzle01:
            add({"tutorial_main_001", "tutorial_main_002", "tutorial_main_003", "tutorial_main_004",
                 "tutorial_main_005"});
            break;
        case TutorialPanelType::MainPuzzle02:
            add({"tutorial_main_007", "tutorial_main_008", "tutorial_main_009",
                 "tutorial_main_010"});
            break;
        case TutorialPanelType::MonsterEdit:
            add({"tutorial_sub_001", "tutorial_sub_002"});
            break;
        case TutorialPanelType::MonsterStrongly:
            add({"tutorial_sub_003"});
            break;
        case TutorialPanelType::MonsterEvolution:
            add({"tutorial_sub_004", "tutorial_sub_005"});
            break;
        case TutorialPanelType::MonsterInheritance:
            add({"tutorial_sub_006"});
            break;
        case TutorialPanelType::MaouBox:
            add({"tutorial_sub_007"});
            break;
        case TutorialPanelType::MonsterBook:
            add({"tutorial_sub_008", "tutorial_sub_009"});
            break;
        case TutorialPanelType::HeroBook:
            add({"tutorial_sub_010"});
            break;
        case TutorialPanelType::Gacha:
            add({"tutorial_sub_011", "tutorial_sub_012", "tutorial_sub_013", "tutorial_sub_013_2"});
            break;
        case TutorialPanelType::Shop:
            add({"tutorial_sub_014", "tutorial_sub_015"});
            break;
        case TutorialPanelType::PresentBox:
            add({"tutorial_main_001"});
            break;
        case TutorialPanelType::Deco:
            add({"tutorial_sub_016"});
            break;
        case TutorialPanelType::TutorialComplete:
            add({"tutorial_complete"});
            break;
        default:
            break;
    }
}

void TutorialPanelManager::Initialize(MenuInfoManager* pMenu, TutorialPanelType eType) {
    Initialize(pMenu, eType, {});
}

// Max has no picture set of its own, so an empty list passed here opens a panel without pages. It
// also keeps OpenMovieLink on the link set by SetMovieURL.
void TutorialPanelManager::Initialize(MenuInfoManager* pMenu,
                                      std::vector<std::string> fileNameList) {
    Initialize(pMenu, TutorialPanelType::Max, std::move(fileNameList));
}

// Can be called again on the same panel: it removes the previous pages, rebuilds everything and
// starts the fade from the beginning.
void TutorialPanelManager::Initialize(MenuInfoManager* pMenu, TutorialPanelType eType,
                                      std::vector<std::string> fileNameList) {
    // Closing switches the object off, so a reopened panel has to be switched on again first.
    Owner().SetActive(true);
    m_pInputMng = InputManager::Instance();
    m_pPanel = GetComponent<eng::ui::Panel>();
    m_pFadeAnim = std::make_unique<AnimationProc>(2, true, false, 0);
    m_pCloseBtn = _closeButton;
    for (const auto& b : {_closeButton, _nextMenuButton, _backMenuButton})
        if (MenuButton* btn = b.Get()) btn->Init();
    m_pMovieBtnObj = _movieButtonObject;
    // The movie button starts hidden on each opening, so SetMovieURL has to be called after
    // Initialize for the button to show.
    SetActive(m_pMovieBtnObj, false);

    // Pages of an earlier opening; hidden first so the centring never picks one before
    // the end of the frame removes it.
    for (auto* list : {&m_pTextureList, &m_pBtnList}) {
        for (const auto& obj : *list) {
            if (eng::GameObject* go = obj.Get()) {
                go->SetActive(false);
                eng::Destroy(go);
            }
        }
        list->clear();
    }

    // Names given by the caller win; the type's own set is used only when there are none.
    if (fileNameList.empty()) _GetTextureFileName(eType, fileNameList);

    eng::GameObject* grid = _scrollGridObject.Get();
    eng::GameObject* dotRow = _pageButtonListObject.Get();
    for (size_t i = 0; i < fileNameList.size(); ++i) {
        const float fi = static_cast<float>(i);
        if (const eng::GameObject* pageTemplate = _imageItemPrefab.Get(); pageTemplate && grid) {
            eng::GameObject* page = eng::Instantiate(*pageTemplate, grid);
            page->SetName(fmt::format("Texture{:02d}", i));
            page->SetLocalScale(eng::Vec3::One());
            page->SetLocalPosition({fi * kPageWidth, 0.f, 0.f});
            page->SetActive(true);
            if (auto* tex = page->GetComponentInChildren<eng::ui::TextureWidget>(true)) {
                // A missing picture leaves its page blank.
                tex->SetTexture(eng::Assets::LoadTexture(kPictureFolder + fileNameList[i]));
            }
            m_pTextureList.emplace_back(page);
        }
        // Dots are created apart from pages, so a missing template or parent leaves one list empty
        // while the other is filled. Code that uses an index from one list on the other relies on
        // the range checks in SetDotAlpha and CenterOnPage.
        if (const eng::GameObject* dotTemplate = _pageButtonItemPrefab.Get();
            dotTemplate && dotRow) {
            eng::GameObject* dot = eng::Instantiate(*dotTemplate, dotRow);
            dot->SetName(fmt::format("Btn{:02d}", i));
            dot->SetLocalScale(eng::Vec3::One());
            dot->SetLocalPosition({fi * kDotStep, 0.f, 0.f});
            dot->SetActive(true);
            m_pBtnList.emplace_back(dot);
        }
    }

    const int dots = static_cast<int>(m_pBtnList.size());
    if (dotRow) {
        eng::Vec3 p = dotRow->LocalPosition();
        // Dots grow to the right from the row's origin, so the row is moved left by half of them.
        // With 5 dots x is -2 * kDotStep and the third dot lands on 0. With 4 dots x is 25 - 2 *
        // kDotStep, which puts the second and third at 25 - kDotStep and 25; they lie evenly
        // around 0 only if 25 is half of kDotStep.
        p.x = (dots % 2 == 0 ? 25.f : 0.f) - kDotStep * static_cast<float>(dots / 2);
        dotRow->SetLocalPosition(p);
    }

    SetPageNum(0);
    // Recording the first page as current keeps _UpdatePage idle until a different page is
    // centred.
    m_pPageObj = m_pTextureList.empty() ? eng::Ref<eng::GameObject>() : m_pTextureList.front();
    for (int i = 0; i < dots; ++i) SetDotAlpha(i, i == 0 ? 1.0f : 0.3f);

    if (eng::ui::Panel* scroll = _scrollPanel.Get()) {
        // An earlier opening may have left the scroll view on a later page, so both its clip
        // offset and its position are put back to the start.
        scroll->SetClipOffset({0.f, 0.f});
        scroll->Owner().SetLocalPosition({0.f, 60.f, 0.f});
    }
    m_pCenterPageObj = nullptr;
    // The centring component may sit on the grid itself or on an object above it; with neither,
    // CenterOnPage and _UpdatePage do nothing.
    if (grid) {
        m_pCenterPageObj = grid->GetComponent<eng::ui::CenterOnChild>();
        if (!m_pCenterPageObj)
            m_pCenterPageObj = grid->GetComponentInParent<eng::ui::CenterOnChild>();
    }

    m_eState = State::FadeIn;
    ArmFade(0.f, 1.f);

    m_pMenuInfoManager = pMenu;
    if (pMenu) {
        // A footer press from before the panel opened is dropped, then the footer is held until
        // the Close state releases it.
        pMenu->ResetSelectButton();
        footerHold_.Take(pMenu);
    }

    // A single page needs no arrows, so their common parent is hidden; ChangeActiveArrows leaves
    // the separate arrows untouched in that case.
    SetActive(_arrowsAnimatonObject, dots >= 2);
    ChangeActiveArrows(dots, 0);

    m_ePanelType = eType;
    m_fSwipePos = 0.f;
    // While the panel is open the back key is tied to its close button; ProcessWait removes the
    // tie once closing starts.
    if (EscapeButtonManager* esc = EscapeButtonManager::Instance())
        esc->EntryOnceMenuButton(m_pCloseBtn.Get());
}

// Restarts the shared two-frame animation from one alpha to the other. The starting alpha is
// applied at once, so the panel is not drawn with its old value before the next Process; on
// opening that means it begins invisible.
void TutorialPanelManager::ArmFade(float from, float to) {
    m_pFadeAnim->SetFrame(0, from, libdef::FADE_TIME);
    m_pFadeAnim->SetFrame(1, to, 0);
    m_pFadeAnim->SetForward();
    m_pFadeAnim->Resume();
    if (eng::ui::Panel* p = m_pPanel.Get()) p->SetAlpha(m_pFadeAnim->GetNowValue());
}

// An index outside the dot list, a dot that is gone and a dot without a sprite are all ignored.
void TutorialPanelManager::SetDotAlpha(int index, float alpha) {
    if (index < 0 || index >= static_cast<int>(m_pBtnList.size())) return;
    eng::GameObject* dot = m_pBtnList[static_cast<size_t>(index)].Get();
    if (!dot) return;
    if (auto* sprite = dot->GetComponent<eng::ui::Sprite>()) sprite->SetAlpha(alpha);
}

// The neighbours are not clamped: page 0 gives a back page of -1, and the last page gives a next
// page equal to the page count. CenterOnPage rejects both.
void TutorialPanelManager::SetPageNum(int pageNum) {
    m_iPageNum = pageNum;
    _nextPage = pageNum + 1;
    _backPage = pageNum - 1;
}

// With 3 pages, index 0 shows only the next arrow, index 1 shows both, and index 2 shows only the
// back arrow because 2 + 1 equals the page count. Picture and button are switched together so a
// hidden arrow cannot be pressed.
void TutorialPanelManager::ChangeActiveArrows(int pageMax, int pageIndex) {
    if (pageMax <= 1) return;
    const bool hasBack = pageIndex > 0;
    const bool hasNext = pageIndex + 1 != pageMax;
    SetActive(_leftArrowAnimatonObject, hasBack);
    SetButtonActive(_backMenuButton, hasBack);
    SetActive(_rightArrowAnimatonObject, hasNext);
    SetButtonActive(_nextMenuButton, hasNext);
}

// Only starts the move. Page number, dots and arrows change later, when _UpdatePage sees the new
// page centred.
void TutorialPanelManager::CenterOnPage(int index) {
    if (index < 0 || index >= static_cast<int>(m_pTextureList.size())) return;
    eng::ui::CenterOnChild* centre = m_pCenterPageObj.Get();
    if (centre) centre->CenterOn(m_pTextureList[static_cast<size_t>(index)].Get());
}

void TutorialPanelManager::Process(float elapsedTime) {
    switch (m_eState) {
        case State::FadeIn:
        case State::FadeOut: {
            m_pFadeAnim->Process(elapsedTime);
            if (eng::ui::Panel* p = m_pPanel.Get()) p->SetAlpha(m_pFadeAnim->GetNowValue());
            // The end of a fade only sets the next state, so the Close work runs on the following
            // call.
            if (m_pFadeAnim->IsEndAnimation())
                m_eState = m_eState == State::FadeIn ? State::Wait : State::Close;
            break;
        }
        case State::Close:
            m_eState = State::None;
            // At alpha 0 its pages would still take the touches meant for what lies under it.
            Owner().SetActive(false);
            if (MenuInfoManager* menu = m_pMenuInfoManager.Get()) {
                menu->ReleaseLessonFooter();
                // Ends the claim taken in Initialize; the reset after it drops a footer press left
                // over from the time the panel was up.
                footerHold_.Release();
                menu->ResetSelectButton();
            }
            break;
        case State::Wait:
            ProcessWait();
            // Runs even when ProcessWait has returned early, so a page change is followed in the
            // same frame as any input.
            _UpdatePage();
            break;
        default:
            break;
    }
}

// Handles at most one input per frame, in a fixed order: close, next, back, a released touch, the
// dots, then a new touch. Each button is reset as it is handled, so one press does not act again
// on the next frame.
void TutorialPanelManager::ProcessWait() {
    if (MenuButton* close = m_pCloseBtn.Get(); close && close->IsSelect()) {
        m_eState = State::FadeOut;
        PlayUiSe(sePlayer_, SE_PUZZLE::SE_MENU_OK);
        close->Reset();
        ArmFade(1.f, 0.f);
        // The back key must not fire a panel that is already closing.
        if (EscapeButtonManager* esc = EscapeButtonManager::Instance()) esc->ResetOnceMenuButton();
        return;
    }
    if (MenuButton* next = _nextMenuButton.Get(); next && next->Owner().ActiveInHierarchy() &&
                                                  next->Process() == ButtonState::ButtonStateOK) {
        next->Reset();
        CenterOnPage(_nextPage);
        return;
    }
    if (MenuButton* back = _backMenuButton.Get(); back && back->Owner().ActiveInHierarchy() &&
                                                  back->Process() == ButtonState::ButtonStateOK) {
        back->Reset();
        CenterOnPage(_backPage);
        return;
    }
    InputManager* input = m_pInputMng.Get();
    // A released touch ends the frame's input here whether or not it hit the movie button, so the
    // dots are not looked at in that frame.
    if (input && input->IsTouch(TouchState::Ended)) {
        eng::GameObject* hit = input->RayTouchObject();
        eng::GameObject* movie = m_pMovieBtnObj.Get();
        if (hit && movie && hit->IsChildOf(*movie)) {
            PlayUiSe(sePlayer_, SE_PUZZLE::SE_MENU_OK);
            OpenMovieLink();
        }
        return;
    }
    for (size_t i = 0; i < m_pBtnList.size(); ++i) {
        eng::GameObject* dot = m_pBtnList[i].Get();
        auto* item = dot ? dot->GetComponent<TutorialPanelPageBtnItem>() : nullptr;
        if (item && item->IsSelect()) {
            item->Reset();
            // The dot's place in the list is also its page's index, since Initialize adds both in
            // the same loop.
            CenterOnPage(static_cast<int>(i));
            return;
        }
    }
    if (input && input->IsTouch(TouchState::Begin)) {
        m_vTouchPos = input->GetTouchPos();
        m_fSwipePos = 0.f;
    }
}

// The link is stored even when it cannot be opened; the button is then hidden, and OpenMovieLink
// checks the link again before using it.
void TutorialPanelManager::SetMovieURL(const std::string& url) {
    m_sURL = url;
    SetActive(m_pMovieBtnObj, IsOpenableUrl(url));
}

void TutorialPanelManager::OpenMovieLink() {
    const bool mainTips = m_ePanelType == TutorialPanelType::MainPuzzle01 ||
                          m_ePanelType == TutorialPanelType::MainPuzzle02;
    // The two main puzzle lessons lead to the home page whatever SetMovieURL was given; other
    // panels use the stored link.
    const std::string url = mainTips ? GameUrlInfo::GetUrl(GameUrlKind::HomePage) : m_sURL;
    // The link can come from a caller (help pages); only web links leave the client.
    if (!IsOpenableUrl(url)) {
        eng::Log::Warning("TutorialPanelManager: refused to open a link that is not http(s)");
        return;
    }
    // An opener set on this panel takes precedence over the general hook; with neither, the touch
    // has no further effect.
    if (urlOpener_) {
        urlOpener_(url);
    } else if (const auto& open = API::ApiHooks::Get().openUrl) {
        open(url);
    }
}

// Compares the centred object with the page last recorded and, when they differ, brings the dots,
// page number and arrows into line. This one path serves arrows, dots and swipes alike.
void TutorialPanelManager::_UpdatePage() {
    eng::ui::CenterOnChild* centre = m_pCenterPageObj.Get();
    eng::GameObject* centred = centre ? centre->CenteredObject() : nullptr;
    if (!centred || centred == m_pPageObj.Get()) return;
    const int count = static_cast<int>(m_pTextureList.size());
    if (count == 0) return;
    if (m_pPageObj.Get() == m_pTextureList.front().Get() && m_fSwipePos > 0.f) {
        CenterOnPage(0);
        return;
    }
    if (m_pPageObj.Get() == m_pTextureList.back().Get() && m_fSwipePos < 0.f) {
        CenterOnPage(count - 1);
        return;
    }
    int index = -1;
    for (int i = 0; i < count; ++i)
        if (m_pTextureList[static_cast<size_t>(i)].Get() == centred) index = i;
    // Something other than one of our pages is centred (a page of an earlier opening).
    if (index < 0) return;
    // Dimming every dot first means the previous page's index need not be known; only the new one
    // is then lit.
    for (int i = 0; i < static_cast<int>(m_pBtnList.size()); ++i) SetDotAlpha(i, 0.3f);
    m_pPageObj = centred;
    SetDotAlpha(index, 1.0f);
    SetPageNum(index);
    // The dot count stands for the page count here, as in Initialize, so without dots the arrows
    // keep their state.
    ChangeActiveArrows(static_cast<int>(m_pBtnList.size()), m_iPageNum);
}

// Ties each reference to the name it is looked up by. The names are the member names without the
// underscore, "Animaton" included, so respelling one would break the match with data stored under
// it.
void TutorialPanelManager::DescribeProperties(eng::PropertyTable& t) {
    t.Ref("imageItemPrefab", &TutorialPanelManager::_imageItemPrefab);
    t.Ref("pageButtonItemPrefab", &TutorialPanelManager::_pageButtonItemPrefab);
    t.Ref("pageButtonListObject", &TutorialPanelManager::_pageButtonListObject);
    t.Ref("scrollPanel", &TutorialPanelManager::_scrollPanel);
    t.Ref("scrollGridObject", &TutorialPanelManager::_scrollGridObject);
    t.Ref("closeButton", &TutorialPanelManager::_closeButton);
    t.Ref("nextMenuButton", &TutorialPanelManager::_nextMenuButton);
    t.Ref("backMenuButton", &TutorialPanelManager::_backMenuButton);
    t.Ref("movieButtonObject", &TutorialPanelManager::_movieButtonObject);
    t.Ref("arrowsAnimatonObject", &TutorialPanelManager::_arrowsAnimatonObject);
    t.Ref("leftArrowAnimatonObject", &TutorialPanelManager::_leftArrowAnimatonObject);
    t.Ref("rightArrowAnimatonObject", &TutorialPanelManager::_rightArrowAnimatonObject);
}

}  // namespace Qel

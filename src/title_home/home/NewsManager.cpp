/*
 * Drives the notice page through a small set of states: GetURL sends the request and enters
 * GetUrl, the answer builds the page path and LoadURL shows it in Disp, and the web view's close
 * callback moves to End. The home reaches the component through the panel made by MakePanel, which
 * also initializes it. The unread count lives both in the stored login info and in m_iBadgeNum,
 * and the two are kept in step here.
 */
#include "title_home/home/NewsManager.h"

#include "api/ApiController.h"
#include "api/messages/AccountMessages.h"
#include "core/savedata/GlobalVariable.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Panel.h"
#include "platform/Url.h"
#include "title_home/home/MainMenu.h"
#include "title_home/home/MenuWebView.h"
#include "title_home/home/PanelOf.h"
#include "ui/DialogBoxManager.h"
#include "ui/PuzzleMessage.h"
#include "ui/ScreenServices.h"

namespace Qel {

namespace {

// Adapter that forwards the panel calls to the component. Get() is checked on each call, so a call
// made after the component is gone does nothing.
class NewsPanelOf final : public PanelOf<NewsManager, NewsPanel> {
public:
    using PanelOf::PanelOf;
    void GetURL() override {
        if (NewsManager* n = Get()) n->GetURL();
    }
    void Reset() override {
        if (NewsManager* n = Get()) n->Reset();
    }
};

}  // namespace

std::unique_ptr<NewsPanel> NewsManager::MakePanel(eng::GameObject* host, MainMenu& home) {
    NewsManager* news = host ? host->GetComponent<NewsManager>() : nullptr;
    // Returns null when there is no host or it carries no NewsManager, so the caller must be ready
    // for a missing panel.
    if (!news) return nullptr;
    news->Initialize(home.DialogBox(), home.AdviceWindow());
    return std::make_unique<NewsPanelOf>(news);
}

// Both references must be filled in before Initialize runs, because it reads them to set up the
// web view.
void NewsManager::DescribeProperties(eng::PropertyTable& t) {
    t.Ref("menuWebView", &NewsManager::_menuWebView);
    t.Ref("camera", &NewsManager::_camera);
}

void NewsManager::Initialize(DialogBoxManager* dialog, PuzzleMessage* advice) {
    m_pDialogBoxMng = dialog;
    m_pAdviceWindow = advice;
    m_pPanel = GetComponent<eng::ui::Panel>();
    if (MenuWebView* view = _menuWebView.Get()) {
        view->Initialize(_camera.Get());
        // Closing the page is what makes IsEnd true. The callback holds a Ref, not a bare pointer,
        // so it does nothing if the view outlives this component.
        view->SetCloseCallback([self = eng::Ref<NewsManager>(this)] {
            if (NewsManager* n = self.Get()) n->m_eState = State::End;
        });
    }
    SetDisp(false);
    // Written after SetDisp(false) has hidden the view, so the panel starts from None whatever the
    // hiding did.
    m_eState = State::None;
}

// Shows or hides the object without touching m_eState; Reset or the next GetURL changes that.
void NewsManager::SetDisp(bool disp) {
    Owner().SetActive(disp);
    if (disp) {
        if (PuzzleMessage* advice = m_pAdviceWindow.Get()) advice->EndMessage();
    } else if (MenuWebView* view = _menuWebView.Get()) {
        view->Hide();
    }
}

void NewsManager::SetAlpha(float alpha) {
    if (eng::ui::Panel* panel = m_pPanel.Get()) panel->SetAlpha(alpha);
}

// The stored login info wins over a number given to SetBadgeNum: with 3 set and 5 unread it
// returns 5. Without login info the last number held is returned.
int NewsManager::GetBadgeNum() {
    GlobalVariable* global = GlobalVariable::Instance();
    if (global && global->GetLoginUserInfo()) {
        const int unread = global->GetLoginUserInfo()->GetNoticeNum();
        if (unread != m_iBadgeNum) m_iBadgeNum = unread;
    }
    return m_iBadgeNum;
}

void NewsManager::GetURL() {
    using API::Controller::ApiController;
    using API::Controller::ApiKind;
    // A failure stays in GetUrl behind the error dialog, whose Retry answers here.
    ApiController::Send<ApiKind::No::NoticeGetUrl>([self = eng::Ref<NewsManager>(this)](auto&) {
        if (NewsManager* n = self.Get()) n->EndApiNoticeGetUrl();
    });
    m_eState = State::GetUrl;
    Screen::HideWaitIcon();
}

// Encoding keeps a reserved character inside an id from splitting the query: a uid of a&b goes out
// as a%26b and stays one value.
std::string NewsManager::NoticePath(const std::string& uid, const std::string& sid) {
    return "noticeview_show?uid=" + platform::Url::FormEncode(uid) +
           "&sid=" + platform::Url::FormEncode(sid);
}

void NewsManager::EndApiNoticeGetUrl() {
    Screen::HideWaitIcon();
    GlobalVariable* global = GlobalVariable::Instance();
    if (!global) return;
    LoadURL(NoticePath(global->GetPlayerUID(), global->GetServerSID().value_or("")));
}

void NewsManager::LoadURL(const std::string& path) {
    // The address carries the session: it is never written to the log.
    if (MenuWebView* view = _menuWebView.Get()) view->Display(path);
    if (GlobalVariable* global = GlobalVariable::Instance(); global && global->GetLoginUserInfo()) {
        auto info = global->GetLoginUserInfo();
        // The stored count has to be cleared along with m_iBadgeNum, or the next GetBadgeNum would
        // copy the old number back into the badge.
        info->SetNoticeNum(0);
        global->SetLoginUserInfo(std::move(info));
    }
    m_iBadgeNum = 0;
    if (PuzzleMessage* advice = m_pAdviceWindow.Get()) advice->EndMessage();
    m_eState = State::Disp;
}

void NewsManager::Update() {
    // The wait icon is driven only while the request is out; Disp ends that.
    if (m_eState == State::GetUrl) Screen::UpdateWaitIcon();
}

}  // namespace Qel

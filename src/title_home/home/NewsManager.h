// The home's news panel: asks notice_geturl, then opens the game server's notice page in its
// web page panel and clears the unread-notice count and the news badge; it ends when the page
// is closed. The badge number follows the player info's unread count.
#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/PropertyTable.h"
#include "engine/Ref.h"
#include "title_home/home/HomePanels.h"

namespace eng {
class Camera;
namespace ui {
class Panel;
}
}  // namespace eng

namespace Qel {

class DialogBoxManager;
class MenuWebView;
class PuzzleMessage;

class NewsManager final : public eng::Component {
public:
    enum class State : int { None = 0, GetUrl = 1, Disp = 2, Error = 3, End = 4 };

    void Initialize(DialogBoxManager* dialog, PuzzleMessage* advice);
    void SetDisp(bool disp);
    void GetURL();
    bool IsWaiting() const {
        return m_eState == State::None || m_eState == State::Disp || m_eState == State::End;
    }
    bool IsEnd() const { return m_eState == State::End; }
    void Reset() { m_eState = State::None; }
    void SetAlpha(float alpha);
    void SetBadgeNum(int value) { m_iBadgeNum = value; }
    int GetBadgeNum();
    State GetState() const { return m_eState; }
    MenuWebView* WebView() const { return _menuWebView.Get(); }
    // The notice page's path under the API base, its ids percent-encoded.
    static std::string NoticePath(const std::string& uid, const std::string& sid);

    // The home's panel over the NewsManager of host, for HomePanelMakers.
    static std::unique_ptr<NewsPanel> MakePanel(eng::GameObject* host, MainMenu& home);

    void Update() override;
    static void DescribeProperties(eng::PropertyTable& t);

private:
    void EndApiNoticeGetUrl();
    void LoadURL(const std::string& path);

    eng::Ref<MenuWebView> _menuWebView;
    eng::Ref<eng::Camera> _camera;
    eng::Ref<DialogBoxManager> m_pDialogBoxMng;
    eng::Ref<PuzzleMessage> m_pAdviceWindow;
    eng::Ref<eng::ui::Panel> m_pPanel;
    State m_eState = State::None;
    int m_iBadgeNum = 0;
};

}  // namespace Qel

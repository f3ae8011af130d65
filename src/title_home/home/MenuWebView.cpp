/*
 * Shows a web page inside a game panel and closes it again. Every Display form ends in the one
 * taking a title and an address, which loads the page, activates the panel and registers the back
 * key. The close button and the back key both end in OnCloseButton, which hides the panel and then
 * runs the close callback.
 */
#include "title_home/home/MenuWebView.h"

#include "core/savedata/ServerClass.h"
#include "core/scenes/EscapeButtonManager.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "ui/QelButton.h"
#include "ui/ScreenServices.h"
#include "ui/WebPageView.h"

namespace Qel {

void MenuWebView::DescribeProperties(eng::PropertyTable& t) {
    t.Ref("titleLabel", &MenuWebView::_titleLabel);
    t.Ref("webView", &MenuWebView::_webViewObejct);
    t.Ref("webViewBg", &MenuWebView::_webViewBg);
    t.Ref("closeButton", &MenuWebView::_closeButton);
}

void MenuWebView::Initialize(const eng::Camera* camera) {
    WebPageView* view = _webViewObejct.Get();
    if (view) {
        view->Init();
        // Fitting the view takes both the camera and the background sprite; with either missing,
        // no margins are set here.
        if (camera && _webViewBg) view->SetMarginsFrom(*camera, *_webViewBg);
    }
    if (QelButton* close = _closeButton.Get()) {
        if (eng::GameObject* caption = close->Owner().Find("Label"))
            if (auto* label = caption->GetComponent<eng::ui::Label>()) label->SetText("閉じる");
        close->SetCallbackOnClick([self = eng::Ref<MenuWebView>(this)] {
            if (MenuWebView* v = self.Get()) v->OnCloseButton();
        });
    }
    // Drops any callback set earlier, so an owner must call SetCloseCallback after this.
    _closeCallback = nullptr;
}

void MenuWebView::Display(GameUrlKind kind) {
    Display(GameUrlInfo::GetTitle(kind), GameUrlInfo::GetUrl(kind));
}

void MenuWebView::Display(const std::string& path) {
    // The path is joined to the base address as it is, with no slash added between them.
    Display(std::string(), ServerClass::SERVER_URL() + path);
}

void MenuWebView::Display(const std::string& title, const std::string& url) {
    if (!title.empty())
        if (eng::ui::Label* label = _titleLabel.Get()) label->SetText(title);
    if (WebPageView* view = _webViewObejct.Get()) {
        view->SetBackgroundTransparent(true);
        view->LoadURL(url);
        view->SetVisibility(true);
    }
    Owner().SetActive(true);
    if (EscapeButtonManager* escape = EscapeButtonManager::Instance())
        escape->EntryClickOnceCallback([self = eng::Ref<MenuWebView>(this)] {
            if (MenuWebView* v = self.Get()) v->OnCloseButton();
        });
}

void MenuWebView::Hide() {
    if (WebPageView* view = _webViewObejct.Get()) view->SetVisibility(false);
    Owner().SetActive(false);
}

void MenuWebView::OnCloseButton() {
    // The back key's registration outlives a close by the button: a page closes once.
    if (!Owner().ActiveSelf()) return;
    Screen::PlaySe(SE_PUZZLE::SE_MENU_OK);
    Hide();
    // Runs after Hide, so a callback that calls Display again leaves the new page showing.
    if (_closeCallback) _closeCallback();
}

}  // namespace Qel

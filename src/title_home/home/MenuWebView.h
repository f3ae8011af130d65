// The in-game web page panel: a title bar and a close button drawn by the game around the
// web view, which covers exactly the panel's background sprite. It shows a fixed link or a
// page of the game server; the close button or the back key hides it and runs the owner's
// close callback once.
#pragma once

#include <functional>
#include <string>

#include "core/savedata/GameUrlInfo.h"
#include "engine/Component.h"
#include "engine/PropertyTable.h"
#include "engine/Ref.h"

namespace eng {
class Camera;
namespace ui {
class Label;
class Sprite;
}  // namespace ui
}  // namespace eng

namespace Qel {

class QelButton;
class WebPageView;

class MenuWebView : public eng::Component {
public:
    static constexpr const char* kTemplate = "Prefab/UI/Menu/MenuWebView";

    // Once per owner before the first Display: the view's margins from the background.
    void Initialize(const eng::Camera* camera);
    void Display(GameUrlKind kind);
    // An empty title keeps the one on the bar.
    void Display(const std::string& title, const std::string& url);
    // A page of the game server: path is relative to the API base address.
    void Display(const std::string& path);
    void Hide();
    void SetCloseCallback(std::function<void()> callback) { _closeCallback = std::move(callback); }
    void OnCloseButton();

    WebPageView* WebView() const { return _webViewObejct.Get(); }
    eng::ui::Label* TitleLabel() const { return _titleLabel.Get(); }

    static void DescribeProperties(eng::PropertyTable& t);

private:
    eng::Ref<eng::ui::Label> _titleLabel;
    eng::Ref<WebPageView> _webViewObejct;
    eng::Ref<eng::ui::Sprite> _webViewBg;
    eng::Ref<QelButton> _closeButton;
    std::function<void()> _closeCallback;
};

}  // namespace Qel

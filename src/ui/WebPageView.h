// The in-game web page: a platform web view polled each frame whose page text is drawn by a
// label inside the view's margins. The terms page, the home's web page panel and the event
// pages share it. Pages load only from https:// or loopback addresses (the platform view's
// rule); a page that fails shows a short note instead of its text.
#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/PropertyTable.h"
#include "engine/Ref.h"
#include "platform/WebView.h"

namespace eng {
class Camera;
namespace ui {
class Label;
class Widget;
}  // namespace ui
}  // namespace eng

namespace Qel {

class WebPageView final : public eng::Component {
public:
    WebPageView();
    ~WebPageView() override;

    // Made on first use; the CA file of the server in force is trusted as well.
    void Init();
    void LoadURL(const std::string& url);
    void SetVisibility(bool visible);
    void SetBackgroundTransparent(bool) {}
    // Margins in screen pixels from the corners of frame, measured through camera.
    void SetMarginsFrom(const eng::Camera& camera, const eng::ui::Widget& frame);
    // Margins that make the view cover the screen rectangle from bottomLeft to topRight
    // (screen pixels, y up), each cut to a whole number.
    static platform::WebView::Margins MarginsOf(eng::Vec2 bottomLeft, eng::Vec2 topRight,
                                                eng::Vec2 screen);
    void SetMargins(platform::WebView::Margins margins);
    // What the view prints of a page: its text without the document title, and without a
    // first line that only repeats it. Every screen that holds a view heads it with its own
    // title, which the page would otherwise print twice more beneath.
    static std::string BodyText(const platform::PlainPage& page);

    platform::WebView* View() const { return view_.get(); }
    bool IsVisible() const { return view_ && view_->IsVisible(); }

    static void DescribeProperties(eng::PropertyTable& t);
    void Update() override;

private:
    void ShowPage();

    std::unique_ptr<platform::HttpClient> http_;
    std::unique_ptr<platform::WebView> view_;
    eng::Ref<eng::ui::Label> text_;
    platform::WebView::State shown_ = platform::WebView::State::Idle;
};

}  // namespace Qel

/*
 * Drives a web view and mirrors its state into a label. The loading, visibility and margin calls
 * create the view on first need, so they work in any order. Each frame Update polls the view and
 * redraws the label when the state has changed; ShowPage is the one place that picks the text.
 */
#include "ui/WebPageView.h"

#include "core/savedata/ServerClass.h"
#include "engine/Camera.h"
#include "engine/Display.h"
#include "engine/GameObject.h"
#include "engine/PropertyTable.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"

namespace Qel {

WebPageView::WebPageView() = default;
WebPageView::~WebPageView() = default;

void WebPageView::DescribeProperties(eng::PropertyTable& t) {
    t.Ref("text", &WebPageView::text_);
}

void WebPageView::Init() {
    // Later calls stop here, so the client keeps the options of the first one.
    if (view_) return;
    platform::HttpOptions options;
    if (const auto* list = Plugins::ServerClass::List()) options.caFile = list->CaFile();
    http_ = std::make_unique<platform::HttpClient>(options);
    view_ = std::make_unique<platform::WebView>(*http_);
    ShowPage();
}

void WebPageView::LoadURL(const std::string& url) {
    Init();
    view_->LoadUrl(url);
    ShowPage();
}

void WebPageView::SetVisibility(bool visible) {
    Init();
    view_->SetVisible(visible);
    ShowPage();
}

void WebPageView::SetMargins(platform::WebView::Margins margins) {
    Init();
    view_->SetMargins(margins);
}

void WebPageView::SetMarginsFrom(const eng::Camera& camera, const eng::ui::Widget& frame) {
    const auto corners = frame.WorldCorners();
    // Corners 0 and 2 serve as bottom left and top right; with fewer than four corners the margins
    // stay as they are.
    if (corners.size() < 4) return;
    const eng::Vec2 bottomLeft = camera.WorldToScreenPoint(corners[0]);
    const eng::Vec2 topRight = camera.WorldToScreenPoint(corners[2]);
    SetMargins(MarginsOf(bottomLeft, topRight, eng::Display::WindowSize()));
}

// On a 720 by 1280 screen, corners (40, 100) and (680, 1200) give left 40, top 80, right 40 and
// bottom 100.
platform::WebView::Margins WebPageView::MarginsOf(eng::Vec2 bottomLeft, eng::Vec2 topRight,
                                                  eng::Vec2 screen) {
    return {.left = static_cast<int>(bottomLeft.x),
            .top = static_cast<int>(screen.y - topRight.y),
            .right = static_cast<int>(screen.x - topRight.x),
            .bottom = static_cast<int>(bottomLeft.y)};
}

std::string WebPageView::BodyText(const platform::PlainPage& page) {
    const std::string& text = page.text;
    const std::string& title = page.title;
    // The title must fill the whole first line: "News" is cut from a line "News" but not from
    // "Newsletter". The newlines after it go too, and a text that is only the title becomes empty.
    const bool repeats = !title.empty() && text.compare(0, title.size(), title) == 0 &&
                         (text.size() == title.size() || text[title.size()] == '\n');
    if (!repeats) return text;
    const size_t body = text.find_first_not_of('\n', title.size());
    return body == std::string::npos ? std::string() : text.substr(body);
}

void WebPageView::Update() {
    if (!view_) return;
    view_->Poll();
    if (view_->GetState() != shown_) ShowPage();
}

void WebPageView::ShowPage() {
    if (!view_) return;
    // Recorded before the label check, so that without a label Update does not call this again
    // every frame.
    shown_ = view_->GetState();
    eng::ui::Label* label = text_.Get();
    if (!label) return;
    label->SetEnabled(view_->IsVisible());
    switch (shown_) {
        case platform::WebView::State::Loaded: {
            const auto& page = view_->Page();
            label->SetText(BodyText(page));
            break;
        }
        case platform::WebView::State::Loading:
            label->SetText("...");
            break;
        case platform::WebView::State::Failed:
        case platform::WebView::State::Refused:
            label->SetText("ページを表示できませんでした");
            break;
        case platform::WebView::State::Idle:
            label->SetText("");
            break;
    }
}

}  // namespace Qel

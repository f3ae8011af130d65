// The embedded web view stand-in: shows a page inside its rectangle as plain text. Pages are
// fetched through HttpClient from https:// or loopback addresses only, tags are stripped,
// and the page's links are listed (a screen offers them to LinkOpener; the view itself never
// starts an outside program). Address, margins and visibility are kept so screens and tests
// can read them; drawing the text is the UI toolkit's job.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/HttpClient.h"

namespace platform {

struct WebLink {
    std::string text;
    std::string url;  // resolved against the page address
};

struct PlainPage {
    std::string title;
    std::string text;  // paragraphs separated by "\n", runs of blanks folded
    std::vector<WebLink> links;
};

class WebView {
public:
    enum class State { Idle, Loading, Loaded, Failed, Refused };
    struct Margins {
        int left = 0, top = 0, right = 0, bottom = 0;
    };

    explicit WebView(HttpClient& http) : http_(http) {}

    // Starts loading; a refused address sets State::Refused at once.
    void LoadUrl(const std::string& url);
    // Call once per frame while loading.
    void Poll();
    void SetMargins(Margins margins) { margins_ = margins; }
    void SetVisible(bool visible) { visible_ = visible; }

    State GetState() const { return state_; }
    const std::string& Url() const { return url_; }
    const Margins& GetMargins() const { return margins_; }
    bool IsVisible() const { return visible_; }
    const PlainPage& Page() const { return page_; }
    const std::string& ErrorText() const { return error_; }

    // HTML to plain text; pageUrl resolves relative links.
    static PlainPage ToPlainText(std::string_view html, std::string_view pageUrl);

private:
    HttpClient& http_;
    std::shared_ptr<HttpRequest> request_;
    State state_ = State::Idle;
    std::string url_;
    Margins margins_;
    bool visible_ = false;
    PlainPage page_;
    std::string error_;
};

}  // namespace platform

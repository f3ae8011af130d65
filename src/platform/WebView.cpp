/*
 * Fetches a page and reduces its HTML to a title, folded text and a list of links. LoadUrl checks
 * the address and starts the request; Poll drives it and, once it is done, passes the body to
 * ToPlainText or records the error. ToPlainText walks the markup once from left to right without
 * building a tree. Text goes to the title or the body, and also to a link that is open, while
 * block tags leave line breaks for Fold to tidy at the end.
 */
#include "platform/WebView.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/Log.h"
#include "engine/Utf8.h"
#include "platform/Url.h"

namespace platform {
namespace {

// "&#0;" must not put a NUL into the page text.
void AppendUtf8(std::string& out, uint32_t cp) {
    eng::Utf8::Encode(cp == 0 ? eng::Utf8::kReplacement : static_cast<char32_t>(cp), out);
}

std::string DecodeEntities(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '&') {
            out.push_back(s[i]);
            continue;
        }
        const size_t semi = s.find(';', i);
        // An "&" that starts no entity is kept as text, and the scan goes on with the next
        // character, so "a & b" survives. The limit leaves room for the longest code point: in
        // "&#x10FFFF;" the semicolon is 9 places after the "&".
        if (semi == std::string_view::npos || semi - i > 10) {
            out.push_back('&');
            continue;
        }
        const std::string name = Url::Lower(s.substr(i + 1, semi - i - 1));
        uint32_t cp = 0;
        bool known = true;
        if (name == "amp")
            cp = '&';
        else if (name == "lt")
            cp = '<';
        else if (name == "gt")
            cp = '>';
        else if (name == "quot")
            cp = '"';
        else if (name == "apos" || name == "#39")
            cp = '\'';
        else if (name == "nbsp")
            cp = ' ';
        else if (name.size() > 1 && name[0] == '#') {
            // The name is already lower-case, so "&#X41;" is read as hex too. All digits must be
            // used up: "&#65;" gives "A", while "&#65z;" stays as written.
            const bool hex = name[1] == 'x';
            const char* b = name.data() + (hex ? 2 : 1);
            auto [p, ec] = std::from_chars(b, name.data() + name.size(), cp, hex ? 16 : 10);
            known = ec == std::errc() && p == name.data() + name.size();
        } else {
            known = false;
        }
        if (!known) {
            out.push_back('&');
            continue;
        }
        AppendUtf8(out, cp);
        // Jumps to the semicolon, and the loop's ++i steps past it. The decoded character is not
        // looked at again, so "&amp;lt;" ends as "&lt;" and not as "<".
        i = semi;
    }
    return out;
}

// The value of attribute `name` inside a tag's text ("a href=\"x\" class=y").
std::string Attribute(std::string_view tag, std::string_view name) {
    // The search runs on a lower-cased copy, so HREF is found too, but the value is cut from `tag`
    // to keep its letter case. Both have the same length, so a position in one fits the other.
    // `name` must be given in lower case.
    const std::string lower = Url::Lower(tag);
    size_t pos = 0;
    while ((pos = lower.find(name, pos)) != std::string::npos) {
        // A blank has to stand before the name and an equals sign after it, so "data-href" is not
        // taken for "href".
        const bool startOk = pos > 0 && std::isspace(static_cast<unsigned char>(lower[pos - 1]));
        size_t p = pos + name.size();
        while (p < lower.size() && std::isspace(static_cast<unsigned char>(lower[p]))) ++p;
        if (!startOk || p >= lower.size() || lower[p] != '=') {
            pos += name.size();
            continue;
        }
        ++p;
        while (p < lower.size() && std::isspace(static_cast<unsigned char>(lower[p]))) ++p;
        if (p >= tag.size()) return "";
        if (tag[p] == '"' || tag[p] == '\'') {
            // Without a closing quote the value runs to the end of the tag.
            const size_t close = tag.find(tag[p], p + 1);
            return std::string(tag.substr(
                p + 1, close == std::string_view::npos ? std::string_view::npos : close - p - 1));
        }
        size_t end = p;
        while (end < tag.size() && !std::isspace(static_cast<unsigned char>(tag[end]))) ++end;
        return std::string(tag.substr(p, end - p));
    }
    return "";
}

std::string Resolve(std::string_view href, std::string_view pageUrl) {
    UrlParts parts;
    if (href.find("://") != std::string_view::npos) return std::string(href);
    if (!Url::Split(pageUrl, parts)) return std::string(href);
    // Split strips the brackets from an IPv6 host; they have to come back here, or its colons
    // would run into the port.
    std::string origin =
        parts.scheme + "://" +
        (parts.host.find(':') != std::string::npos ? "[" + parts.host + "]" : parts.host);
    if (parts.port > 0) origin += ":" + std::to_string(parts.port);
    if (href.starts_with("//")) return parts.scheme + ":" + std::string(href);
    if (href.starts_with("/")) return origin + std::string(href);
    // The query goes first, as it may hold slashes itself. For a page at "/help/a.html?v=1" this
    // leaves "/help/a.html", then "/help/", and the link "b.html" becomes "/help/b.html". Parts
    // such as ".." are joined as they stand.
    std::string path = parts.rest.substr(0, parts.rest.find_first_of("?#"));
    path = path.substr(0, path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1);
    if (path.empty()) path = "/";
    return origin + path + std::string(href);
}

bool IsBlockTag(const std::string& name) {
    static const char* const kBlocks[] = {
        "br", "p",  "div", "li", "ul",      "ol",      "tr",     "table",  "h1", "h2", "h3",
        "h4", "h5", "h6",  "hr", "section", "article", "header", "footer", "dt", "dd"};
    return std::any_of(std::begin(kBlocks), std::end(kBlocks),
                       [&](const char* b) { return name == b; });
}

// Folds blank runs to one space and keeps at most one empty line between paragraphs.
std::string Fold(const std::string& raw) {
    std::string out;
    bool space = false;
    int newlines = 0;
    for (char c : raw) {
        if (c == '\n') {
            space = false;
            // Breaks before the first visible character are dropped, and the count starts again at
            // the next visible one, so "a", four breaks and "b" come out with two breaks between
            // them.
            if (!out.empty() && newlines < 2) {
                while (!out.empty() && out.back() == ' ') out.pop_back();
                out.push_back('\n');
                ++newlines;
            }
        } else if (std::isspace(static_cast<unsigned char>(c))) {
            // A blank is just remembered here and written when a visible character follows on the
            // same line, so a run shrinks to one space and lines neither start nor end with one.
            space = true;
        } else {
            if (space && !out.empty() && out.back() != '\n') out.push_back(' ');
            space = false;
            newlines = 0;
            out.push_back(c);
        }
    }
    while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
    return out;
}

}  // namespace

PlainPage WebView::ToPlainText(std::string_view html, std::string_view pageUrl) {
    PlainPage page;
    std::string raw;
    bool inTitle = false;
    bool inLink = false;
    WebLink link;
    size_t i = 0;
    while (i < html.size()) {
        if (html[i] != '<') {
            // find gives npos when no further tag follows; min turns that into the end of the
            // page.
            const size_t next = std::min(html.find('<', i), html.size());
            std::string chunk = DecodeEntities(html.substr(i, next - i));
            // Line breaks in the source are blanks; only block tags break lines.
            std::replace_if(
                chunk.begin(), chunk.end(),
                [](char c) { return c == '\n' || c == '\r' || c == '\t'; }, ' ');
            if (inTitle)
                page.title += chunk;
            else
                raw += chunk;
            if (inLink) link.text += chunk;
            i = next;
            continue;
        }
        if (html.compare(i, 4, "<!--") == 0) {
            const size_t end = html.find("-->", i + 4);
            i = end == std::string_view::npos ? html.size() : end + 3;
            continue;
        }
        const size_t close = html.find('>', i);
        if (close == std::string_view::npos) break;  // a torn tag at the end: drop it
        std::string_view tag = html.substr(i + 1, close - i - 1);
        i = close + 1;
        const bool closing = !tag.empty() && tag.front() == '/';
        if (closing) tag.remove_prefix(1);
        size_t nameEnd = 0;
        while (nameEnd < tag.size() && (std::isalnum(static_cast<unsigned char>(tag[nameEnd]))))
            ++nameEnd;
        const std::string name = Url::Lower(tag.substr(0, nameEnd));
        if (!closing && (name == "script" || name == "style")) {
            // Script and style contents can hold "<" and ">", so they are skipped up to their end
            // tag instead of being read as markup. endTag is lower-case, so lowering the page's
            // letters is enough to match. Without an end tag the rest of the page is dropped.
            const std::string endTag = "</" + name;
            const auto rest = html.substr(i);
            const auto hit = std::search(
                rest.begin(), rest.end(), endTag.begin(), endTag.end(),
                [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
            if (hit == rest.end()) break;
            const size_t after = html.find('>', i + static_cast<size_t>(hit - rest.begin()));
            i = after == std::string_view::npos ? html.size() : after + 1;
            continue;
        }
        if (name == "title") inTitle = !closing;
        // A link is listed when its closing tag arrives. One without an href, one left unclosed,
        // or one replaced by a second opening tag does not reach page.links, though its text still
        // goes to the page.
        if (name == "a") {
            if (!closing) {
                link = WebLink{"", Attribute(tag, "href")};
                inLink = !link.url.empty();
            } else if (inLink) {
                // Entities are decoded before the address is resolved, so "/a?x=1&amp;y=2" becomes
                // "/a?x=1&y=2".
                link.url = Resolve(DecodeEntities(link.url), pageUrl);
                link.text = Fold(link.text);
                page.links.push_back(std::move(link));
                link = {};
                inLink = false;
            }
        }
        // Opening and closing tags both count: "</p><p>" leaves two breaks, which show as one
        // empty line.
        if (IsBlockTag(name)) raw.push_back('\n');
    }
    page.title = Fold(page.title);
    page.text = Fold(raw);
    return page;
}

void WebView::LoadUrl(const std::string& url) {
    url_ = url;
    page_ = {};
    error_.clear();
    // The earlier request is cancelled and dropped before the address is checked, so its late
    // answer cannot fill the new page, even when the new address is refused.
    if (request_) request_->Cancel();
    request_.reset();
    if (!Url::IsAllowed(url)) {
        state_ = State::Refused;
        error_ = "only https pages, or http pages of this machine, are shown";
        eng::Log::Warning(
            "WebView: refused a page address that is not https (or http to this machine)");
        return;
    }
    state_ = State::Loading;
    request_ = http_.Get(url);
}

void WebView::Poll() {
    if (state_ != State::Loading || !request_) return;
    request_->Poll();
    if (!request_->IsDone()) return;
    // `r` may refer into the request, so request_ is released after the page or the error text has
    // been taken from it.
    const HttpResult& r = request_->Result();
    if (r.Succeeded()) {
        page_ = ToPlainText(r.BodyText(), url_);
        state_ = State::Loaded;
    } else {
        // A failure without an error text is described by its status, so 404 gives "HTTP 404".
        error_ = r.error.empty() ? "HTTP " + std::to_string(r.status) : r.error;
        state_ = State::Failed;
        eng::Log::Warning("WebView: page failed: " + error_);
    }
    request_.reset();
}

}  // namespace platform

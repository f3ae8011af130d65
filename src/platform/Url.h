// Small URL helpers shared by the HTTP client, the link opener and the web view: splitting an
// address into scheme and host, the rule "https anywhere, plain http only to this machine",
// and form encoding. Hosts count as loopback only when literally 127.0.0.0/8, ::1 or
// "localhost" - a name is never resolved to decide it.
#pragma once

#include <string>
#include <string_view>

namespace platform {

struct UrlParts {
    std::string scheme;  // lower-case: "https"
    std::string host;    // lower-case, without brackets: "::1", "127.0.0.1", "example.com"
    int port = -1;       // -1 when not given
    std::string rest;    // path, query and fragment ("/api/?v=1"), "" when none
};

class Url {
public:
    // False for anything without "scheme://host", with userinfo ("@"), with spaces or control
    // characters, or with a bad port.
    static bool Split(std::string_view url, UrlParts& out);
    static bool IsLoopbackHost(std::string_view host);
    // https:// to any host, or http:// to a loopback host.
    static bool IsAllowed(std::string_view url);
    // application/x-www-form-urlencoded value: unreserved bytes kept, space as "%20", all
    // else %XX (upper-case hex), which every form parser reads.
    static std::string FormEncode(std::string_view value);
    // Percent-encodes one path segment (bundle names in URLs).
    static std::string PathSegmentEncode(std::string_view segment);
    // Schemes, hosts, tag and entity names compare without case; their letters are ASCII.
    static std::string Lower(std::string_view text);
};

}  // namespace platform

/*
 * Splits addresses into parts, decides which ones may be contacted, and percent-encodes text.
 * IsAllowed judges the scheme and host that Split produced; both are lower-cased there, so exact
 * comparison is enough. Hosts are judged by their spelling alone, without any lookup.
 */
#include "platform/Url.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cctype>
#include <charconv>

namespace platform {
namespace {

bool IsUnreserved(unsigned char c) {
    return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~';
}

std::string PercentEncode(std::string_view value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(value.size() * 3);
    // Works on bytes, so a two-byte UTF-8 letter gives two escapes: C3 A9 becomes "%C3%A9". The
    // byte must be unsigned, or values from 0x80 up could index kHex with a negative number.
    for (unsigned char c : value) {
        if (IsUnreserved(c)) {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 15]);
        }
    }
    return out;
}

}  // namespace

std::string Url::Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// When this returns false, `out` holds no result: at most its port has been reset to -1.
bool Url::Split(std::string_view url, UrlParts& out) {
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7F) return false;
    const size_t sep = url.find("://");
    if (sep == std::string_view::npos || sep == 0) return false;
    std::string scheme = Lower(url.substr(0, sep));
    if (!std::all_of(scheme.begin(), scheme.end(), [](unsigned char c) {
            return std::isalnum(c) || c == '+' || c == '-' || c == '.';
        }))
        return false;
    std::string_view rest = url.substr(sep + 3);
    const size_t end = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, end);
    if (authority.find('@') != std::string_view::npos || authority.empty()) return false;
    std::string_view host = authority;
    std::string_view port;
    // An IPv6 host has colons of its own, so the brackets mark where it ends: "[::1]:8080" gives
    // host "::1" and port "8080".
    if (authority.front() == '[') {
        const size_t close = authority.find(']');
        if (close == std::string_view::npos) return false;
        host = authority.substr(1, close - 1);
        std::string_view after = authority.substr(close + 1);
        if (!after.empty()) {
            if (after.front() != ':') return false;
            port = after.substr(1);
        }
    } else {
        const size_t colon = authority.find(':');
        if (colon != std::string_view::npos) {
            host = authority.substr(0, colon);
            port = authority.substr(colon + 1);
        }
    }
    if (host.empty()) return false;
    out.port = -1;
    // A colon with nothing after it counts as no port. from_chars must use up the whole text, so
    // "80a" is refused, and the range check turns away 0, negative numbers and 65536.
    if (!port.empty()) {
        int value = 0;
        auto [p, ec] = std::from_chars(port.data(), port.data() + port.size(), value);
        if (ec != std::errc() || p != port.data() + port.size() || value < 1 || value > 65535)
            return false;
        out.port = value;
    }
    out.scheme = std::move(scheme);
    out.host = Lower(host);
    out.rest = end == std::string_view::npos ? "" : std::string(rest.substr(end));
    return true;
}

bool Url::IsLoopbackHost(std::string_view host) {
    const std::string h = Lower(host);
    if (h == "localhost") return true;
    in_addr v4{};
    if (inet_pton(AF_INET, h.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    if (inet_pton(AF_INET6, h.c_str(), &v6) == 1) return IN6_IS_ADDR_LOOPBACK(&v6);
    return false;
}

bool Url::IsAllowed(std::string_view url) {
    UrlParts parts;
    if (!Split(url, parts)) return false;
    if (parts.scheme == "https") return true;
    return parts.scheme == "http" && IsLoopbackHost(parts.host);
}

std::string Url::FormEncode(std::string_view value) {
    return PercentEncode(value);
}
std::string Url::PathSegmentEncode(std::string_view segment) {
    return PercentEncode(segment);
}

}  // namespace platform

#include "core/savedata/GameUrlInfo.h"

#include <array>
#include <nlohmann/json.hpp>
#include <optional>

#include "core/savedata/ServerClass.h"
#include "engine/Resources.h"

namespace Qel {
namespace {

struct Link {
    const char* title;
    const char* key;  // the link's name in the server entry's "links"
    const char* url;  // used when the entry names none
};

constexpr std::array<Link, 11> kLinks{{
    {"", "", ""},
    {"利用規約", "terms", "https://policy.qel.invalid/terms/"},
    {"プライバシーポリシー", "privacy", "https://policy.qel.invalid/privacy/"},
    {"特定商取引法に基づく表示", "trade", "https://policy.qel.invalid/trade/"},
    {"資金決済法について", "settlement", "https://policy.qel.invalid/settlement/"},
    {"公式サイト", "home", "https://www.qel.invalid/"},
    {"公式LINE", "line", "https://line.qel.invalid/"},
    {"公式Twitter", "twitter", "https://twitter.qel.invalid/"},
    {"Lobi", "lobi", "https://lobi.qel.invalid/"},
    {"攻略情報", "wiki", "https://wiki.qel.invalid/"},
    {"サポート", "support", "https://support.qel.invalid/"},
}};

// The server entry in force may name its own pages ("links" of config/servers.json): the
// local server serves the terms itself. Read once; a file without links keeps the table's.
std::optional<std::string> ServerLink(const std::string& key) {
    static const nlohmann::json servers = [] {
        auto text = eng::Resources::ReadText("config/servers.json");
        return text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    }();
    const auto* list = Plugins::ServerClass::List();
    if (!list || !servers.is_object() || !servers.contains("servers")) return std::nullopt;
    for (const auto& entry : servers["servers"]) {
        if (!entry.is_object() || entry.value("name", "") != list->Selected().name) continue;
        const auto links = entry.find("links");
        if (links == entry.end() || !links->is_object()) return std::nullopt;
        const auto link = links->find(key);
        if (link == links->end() || !link->is_string()) return std::nullopt;
        return link->get<std::string>();
    }
    return std::nullopt;
}

const Link* Find(GameUrlKind kind) {
    const auto i = static_cast<int>(kind);
    return i >= 0 && i < static_cast<int>(kLinks.size()) ? &kLinks[i] : nullptr;
}

}  // namespace

std::string GameUrlInfo::GetTitle(GameUrlKind kind) {
    const Link* l = Find(kind);
    return l ? l->title : "";
}

std::string GameUrlInfo::GetUrl(GameUrlKind kind) {
    const Link* l = Find(kind);
    if (!l || !*l->key) return "";
    std::string url = l->url;
    if (auto named = ServerLink(l->key)) url = *named;
    // A page of the game server itself: relative to the API base in force.
    if (url.find("://") == std::string::npos) url = ServerClass::SERVER_URL() + url;
    return url;
}

}  // namespace Qel

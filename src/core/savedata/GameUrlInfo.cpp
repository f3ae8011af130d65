#include "core/savedata/GameUrlInfo.h"

#include <array>

namespace Qel {
namespace {

struct Link {
    const char* title;
    const char* url;
};

constexpr std::array<Link, 11> kLinks{{
    {"", ""},
    {"利用規約", "https://policy.qel.invalid/terms/"},
    {"プライバシーポリシー", "https://policy.qel.invalid/privacy/"},
    {"特定商取引法に基づく表示", "https://policy.qel.invalid/trade/"},
    {"資金決済法について", "https://policy.qel.invalid/settlement/"},
    {"公式サイト", "https://www.qel.invalid/"},
    {"公式LINE", "https://line.qel.invalid/"},
    {"公式Twitter", "https://twitter.qel.invalid/"},
    {"Lobi", "https://lobi.qel.invalid/"},
    {"攻略情報", "https://wiki.qel.invalid/"},
    {"サポート", "https://support.qel.invalid/"},
}};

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
    return l ? l->url : "";
}

}  // namespace Qel

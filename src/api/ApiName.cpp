#include <algorithm>

#include "api/ApiKind.h"

namespace Qel::API::Controller {

namespace {

struct KindRow {
    ApiKind::No kind;
    std::string_view member;
    std::string_view path;
    std::string_view responseClass;
};

#define QEL_API_KIND_ROW(v, m, p, r) KindRow{ApiKind::No::m, #m, p, r},
constexpr KindRow kRows[] = {QEL_API_KINDS_COMMON(QEL_API_KIND_ROW)
#if defined(QEL_DEBUG_TOOLS)
                                 QEL_API_KINDS_DEBUG(QEL_API_KIND_ROW)
#endif
};
#undef QEL_API_KIND_ROW

const KindRow* Row(ApiKind::No kind) {
    auto it = std::find_if(std::begin(kRows), std::end(kRows),
                           [&](const KindRow& r) { return r.kind == kind; });
    return it == std::end(kRows) ? nullptr : &*it;
}

}  // namespace

std::optional<std::string_view> ApiName::GetName(ApiKind::No kind) {
    const KindRow* r = Row(kind);
    if (!r) return std::nullopt;
    return r->path;
}

std::optional<std::string_view> ApiName::GetMemberName(ApiKind::No kind) {
    const KindRow* r = Row(kind);
    if (!r) return std::nullopt;
    return r->member;
}

std::optional<std::string_view> ApiName::GetResponseClass(ApiKind::No kind) {
    const KindRow* r = Row(kind);
    if (!r) return std::nullopt;
    return r->responseClass;
}

const std::vector<ApiKind::No>& ApiName::Kinds() {
    static const std::vector<ApiKind::No> kinds = [] {
        std::vector<ApiKind::No> v;
        for (const KindRow& r : kRows) v.push_back(r.kind);
        return v;
    }();
    return kinds;
}

bool ApiName::IsRefusedByEntry(ApiKind::No kind) {
    switch (kind) {
        case ApiKind::No::DebugAddItem:
        case ApiKind::No::DebugDeleteUser:
        case ApiKind::No::DebugSetAxe:
        case ApiKind::No::DebugSetPower:
            return true;
        default:
            return false;
    }
}

bool ApiName::IsSessionlessKind(ApiKind::No kind) {
    return kind == ApiKind::No::CheckVersion || kind == ApiKind::No::Regist ||
           kind == ApiKind::No::Login;
}

}  // namespace Qel::API::Controller

/*
 * Expands the kind lists into one constant table of rows, plus a second table that serves only a
 * compile-time check that response class names and types agree. The lookups for path, member name
 * and response class and the test for refused kinds all go through one search of the rows. Debug
 * kinds are in the tables only when QEL_DEBUG_TOOLS is defined, so a value known in one build can
 * be unknown in another. The rows are constants, so views and pointers into them stay valid for
 * the whole run.
 */
#include <algorithm>

#include "api/ApiKind.h"
#include "api/ApiKindTable.h"
#include "api/ApiKindTraits.h"
#include "api/SessionResponses.h"
#include "api/messages/AccountMessages.h"
#include "api/messages/BoxMessages.h"
#include "api/messages/DebugMessages.h"
#include "api/messages/DungeonMessages.h"
#include "api/messages/GachaMessages.h"
#include "api/messages/HomeMessages.h"
#include "api/messages/MissionMessages.h"
#include "api/messages/ShopMessages.h"
#include "api/messages/StageMessages.h"
#include "api/messages/SynthesisMessages.h"

namespace Qel::API::Controller {

// The families' units build the parsers of their kinds; None's sends nothing.
QEL_API_KIND_PARSER(None);

namespace {

// A kind without a description stops the build here.
#define QEL_API_KIND_ROW(v, m, p)                                                \
    KindRow{ApiKind::No::m, #m, p, ApiKindTraits<ApiKind::No::m>::ResponseClass, \
            &CreateResponse<ApiKind::No::m>},
constexpr KindRow kRows[] = {QEL_API_KINDS_COMMON(QEL_API_KIND_ROW)
#if defined(QEL_DEBUG_TOOLS)
                                 QEL_API_KINDS_DEBUG(QEL_API_KIND_ROW)
#endif
};
#undef QEL_API_KIND_ROW

// The registry holds one factory per class name, so kinds that share a name must share
// the type too (33 to 35 all answer into MissionGetElseallApiResponse).
template <class T>
struct TypeTag {
    // The value is never read. Each T has its own tag object, so two equal addresses mean the same
    // type, and addresses can be compared at compile time.
    static constexpr char tag = 0;
};
struct ClassUse {
    std::string_view name;
    const void* type;
};
#define QEL_API_CLASS_USE(v, m, p)                         \
    ClassUse{ApiKindTraits<ApiKind::No::m>::ResponseClass, \
             &TypeTag<ResponseOf<ApiKind::No::m>>::tag},
constexpr ClassUse kClassUses[] = {QEL_API_KINDS_COMMON(QEL_API_CLASS_USE)
#if defined(QEL_DEBUG_TOOLS)
                                       QEL_API_KINDS_DEBUG(QEL_API_CLASS_USE)
#endif
};
#undef QEL_API_CLASS_USE

// Compares all pairs. Kinds that the entry does not send all have the type NotSentByEntry, so they
// may share a name among themselves.
consteval bool EachClassNameHasOneType() {
    for (const ClassUse& a : kClassUses)
        for (const ClassUse& b : kClassUses)
            if (a.name == b.name && a.type != b.type) return false;
    return true;
}
static_assert(EachClassNameHasOneType(),
              "two kinds name the same response class but describe different types");

// Null for a value without a row. The search is linear and does not rely on the order of the rows.
const KindRow* Row(ApiKind::No kind) {
    auto it = std::find_if(std::begin(kRows), std::end(kRows),
                           [&](const KindRow& r) { return r.kind == kind; });
    return it == std::end(kRows) ? nullptr : &*it;
}

}  // namespace

std::span<const KindRow> KindRows() {
    return kRows;
}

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

// Nothing comes back only for a value without a row. A kind with a row but no response class gives
// an empty view, so a caller has two cases to test.
std::optional<std::string_view> ApiName::GetResponseClass(ApiKind::No kind) {
    const KindRow* r = Row(kind);
    if (!r) return std::nullopt;
    return r->responseClass;
}

// Built on the first call, in row order, and shared by later calls.
const std::vector<ApiKind::No>& ApiName::Kinds() {
    static const std::vector<ApiKind::No> kinds = [] {
        std::vector<ApiKind::No> v;
        for (const KindRow& r : kRows) v.push_back(r.kind);
        return v;
    }();
    return kinds;
}

// A value without a row gives false too, so false alone does not show that the kind is known.
bool ApiName::IsRefusedByEntry(ApiKind::No kind) {
    // None is accepted and sends nothing; the other kinds without a class are refused.
    const KindRow* r = Row(kind);
    return r && kind != ApiKind::No::None && r->responseClass.empty();
}

bool ApiName::IsSessionlessKind(ApiKind::No kind) {
    return kind == ApiKind::No::CheckVersion || kind == ApiKind::No::Regist ||
           kind == ApiKind::No::Login;
}

}  // namespace Qel::API::Controller

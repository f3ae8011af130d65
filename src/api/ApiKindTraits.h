// What each request kind sends and what its answer is parsed into, fixed at compile time:
// the request record (or that the kind sends no data), the response class and its name.
// Each kind is described once, next to its records:
//   QEL_API_KIND(HomeData, Request::Home::HomeDataApiRequest, HomeDataResponse,
//                "HomeDataApiResponse");
// The kind table, the response registry and the typed send all read these descriptions,
// so a kind cannot be answered into a class its sender does not expect.
#pragma once

#include <concepts>
#include <memory>
#include <string_view>
#include <type_traits>

#include "api/ApiKind.h"
#include "api/ResultBase.h"

namespace Qel::API::Controller {

// The kind sends no data.
struct NoBody {};
// The kind sends the record or no data at all.
template <class R>
struct OptionalBody {
    using Record = R;
};
// None and the debug kinds the debug tools post themselves: the request entry sends
// nothing, so no response class exists for them.
struct NotSentByEntry {};

// One specialisation per kind (QEL_API_KIND); a kind without one cannot be sent typed, and
// the kind table does not compile.
template <ApiKind::No K>
struct ApiKindTraits;

template <ApiKind::No K>
using RequestOf = typename ApiKindTraits<K>::Request;
// The class the answer is parsed into. ResultBase: the envelope alone (no payload record).
template <ApiKind::No K>
using ResponseOf = typename ApiKindTraits<K>::Response;

template <ApiKind::No K>
inline constexpr bool IsSentByEntry = !std::is_same_v<ResponseOf<K>, NotSentByEntry>;

// R is exactly the record kind K sends; a record derived from it belongs to another kind.
template <ApiKind::No K, class R>
concept SendsRecord =
    std::is_same_v<RequestOf<K>, R> || std::is_same_v<RequestOf<K>, OptionalBody<R>>;

namespace detail {
template <class T>
inline constexpr bool IsOptionalBody = false;
template <class R>
inline constexpr bool IsOptionalBody<OptionalBody<R>> = true;

template <class Req, class Resp>
struct KindTypes {
    using Request = Req;
    using Response = Resp;
    static_assert(std::is_same_v<Resp, NotSentByEntry> ||
                      std::derived_from<Resp, ::Qel::API::Response::ResultBase>,
                  "a response class derives from ResultBase");
};
}  // namespace detail

template <ApiKind::No K>
concept SendsNoData = std::is_same_v<RequestOf<K>, NoBody> || detail::IsOptionalBody<RequestOf<K>>;

// A fresh response object of kind K's class; nothing for a kind the entry does not send.
template <ApiKind::No K>
std::unique_ptr<Response::ResultBase> CreateResponse() {
    using R = ResponseOf<K>;
    if constexpr (!IsSentByEntry<K>) {
        return nullptr;
    } else if constexpr (std::is_constructible_v<R, std::string_view>) {
        // The name comes from a literal, so the view the response keeps stays valid.
        return std::make_unique<R>(ApiKindTraits<K>::ResponseClass);
    } else {
        return std::make_unique<R>();
    }
}

}  // namespace Qel::API::Controller

// Used inside namespace Qel::API::Controller. A response type with a comma in it needs an
// alias first. The kind's parser is not built where the description is read: it is built
// once, by QEL_API_KIND_PARSER in the family's own unit (a kind left out fails to link).
#define QEL_API_KIND(member, request, response, className)                             \
    template <>                                                                        \
    struct ApiKindTraits<ApiKind::No::member> : detail::KindTypes<request, response> { \
        static constexpr std::string_view ResponseClass = className;                   \
    };                                                                                 \
    extern template std::unique_ptr<Response::ResultBase> CreateResponse<ApiKind::No::member>()

// Used inside namespace Qel::API::Controller, in the unit of the family that describes the
// kind.
#define QEL_API_KIND_PARSER(member) \
    template std::unique_ptr<Response::ResultBase> CreateResponse<ApiKind::No::member>()

namespace Qel::API::Controller {
// None sends nothing at all.
QEL_API_KIND(None, NoBody, NotSentByEntry, "");
}  // namespace Qel::API::Controller

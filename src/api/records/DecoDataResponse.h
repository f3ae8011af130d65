// One decoration the player owns, as the home data and the decoration answer carry it: its
// id, its state and when it was obtained. The decoration entity reads these.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "api/packing/JsonMapper.h"

namespace Qel::API::Response::Home {

struct DecoDataResponse {
    int32_t decoId = 0;
    int32_t status = 0;
    std::optional<std::string> createdAt;  // the platform's standard date-time text
    static constexpr auto Fields = std::tuple{Field("decoId", &DecoDataResponse::decoId),
                                              Field("status", &DecoDataResponse::status),
                                              Field("createdAt", &DecoDataResponse::createdAt)};
};
struct DecoDetailDataResponse : DecoDataResponse {};

}  // namespace Qel::API::Response::Home

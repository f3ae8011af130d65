// The server records of missions: one mission's progress and flags, and one reward that a
// receive request paid out. The mission entity keeps them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "api/packing/JsonMapper.h"

namespace Qel::API::Response::Mission {

struct MissionDataResponse {
    int32_t missionid = 0;
    std::optional<std::string> value;  // the progress as the server words it
    int32_t clearflg = 0;              // non-zero once achieved
    int32_t receiveflg = 0;            // non-zero once its reward was taken
    using R = MissionDataResponse;
    static constexpr auto Fields =
        std::tuple{Field("missionid", &R::missionid), Field("value", &R::value),
                   Field("clearflg", &R::clearflg), Field("receiveflg", &R::receiveflg)};
};

struct MissionRewardResponse {
    int32_t missionid = 0;
    int32_t itemid = 0;
    int32_t itemkind = 0;
    int32_t itemnum = 0;
    int32_t newcollection = 0;  // non-zero when new to the book
    int32_t plus = 0;
    using R = MissionRewardResponse;
    static constexpr auto Fields =
        std::tuple{Field("missionid", &R::missionid),         Field("itemid", &R::itemid),
                   Field("itemkind", &R::itemkind),           Field("itemnum", &R::itemnum),
                   Field("newcollection", &R::newcollection), Field("plus", &R::plus)};
};

}  // namespace Qel::API::Response::Mission

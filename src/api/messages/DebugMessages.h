// The development requests of the debug tools. Builds without the debug tools have none
// of them: neither these records nor the kinds' paths exist there.
#pragma once

#if defined(QEL_DEBUG_TOOLS)

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "api/ApiKindTraits.h"
#include "api/packing/JsonMapper.h"

namespace Qel::API::RequestParam::Debug {

using Text = std::optional<std::string>;

struct DebugAddItemRequestParam {
    Text itemid, itemkind, itemnum;
    using R = DebugAddItemRequestParam;
    static constexpr auto Fields =
        std::tuple{Field("itemid", &R::itemid), Field("itemkind", &R::itemkind),
                   Field("itemnum", &R::itemnum)};
};

struct DebugSetAxeRequestParam {
    Text axe;
    static constexpr auto Fields = std::tuple{Field("axe", &DebugSetAxeRequestParam::axe)};
};

struct DebugSetPowerRequestParam {
    Text power;
    static constexpr auto Fields = std::tuple{Field("power", &DebugSetPowerRequestParam::power)};
};

struct DebugSetFreezeTimeRequestParam {
    Text freezeTime;  // null clears a frozen time
    static constexpr auto Fields =
        std::tuple{Field("freezeTime", &DebugSetFreezeTimeRequestParam::freezeTime)};
    // "2016-3-5 7:8:9": the numbers without padding.
    static DebugSetFreezeTimeRequestParam Freeze(int year, int month, int day, int hour, int minute,
                                                 int second) {
        return {std::to_string(year) + "-" + std::to_string(month) + "-" + std::to_string(day) +
                " " + std::to_string(hour) + ":" + std::to_string(minute) + ":" +
                std::to_string(second)};
    }
    static DebugSetFreezeTimeRequestParam Clear() { return {}; }
};

struct DebugSetOffsetSecRequestParam {
    int32_t offsetSec = 0;
    static constexpr auto Fields =
        std::tuple{Field("offsetSec", &DebugSetOffsetSecRequestParam::offsetSec)};
};

struct DebugStageClearRequestParam {
    int32_t landId = 0;
    int32_t dungeonId = 0;
    int32_t stageId = 0;
    using R = DebugStageClearRequestParam;
    static constexpr auto Fields =
        std::tuple{Field("landId", &R::landId), Field("dungeonId", &R::dungeonId),
                   Field("stageId", &R::stageId)};
};

}  // namespace Qel::API::RequestParam::Debug

// The first four are posted by the debug tools themselves, never through the request entry.
namespace Qel::API::Controller {

QEL_API_KIND(DebugAddItem, RequestParam::Debug::DebugAddItemRequestParam, NotSentByEntry, "");
QEL_API_KIND(DebugDeleteUser, NoBody, NotSentByEntry, "");
QEL_API_KIND(DebugSetAxe, RequestParam::Debug::DebugSetAxeRequestParam, NotSentByEntry, "");
QEL_API_KIND(DebugSetPower, RequestParam::Debug::DebugSetPowerRequestParam, NotSentByEntry, "");
QEL_API_KIND(DebugSetFreezeTime, RequestParam::Debug::DebugSetFreezeTimeRequestParam,
             Response::ResultBase, "ResultBase");
QEL_API_KIND(DebugSetOffsetSec, RequestParam::Debug::DebugSetOffsetSecRequestParam,
             Response::ResultBase, "ResultBase");
QEL_API_KIND(DebugCollectionMonster, NoBody, Response::ResultBase, "ResultBase");
QEL_API_KIND(DebugCollectionHero, NoBody, Response::ResultBase, "ResultBase");
QEL_API_KIND(DebugStageClear, RequestParam::Debug::DebugStageClearRequestParam,
             Response::ResultBase, "ResultBase");

}  // namespace Qel::API::Controller

#endif

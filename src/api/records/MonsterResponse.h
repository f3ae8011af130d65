// One monster's server state as the home data and the stage start carry it: the player's
// own attack, level and plus value of a monster id. The monster entity keeps these.
#pragma once

#include <cstdint>
#include <tuple>

#include "api/packing/JsonMapper.h"

namespace Qel::API::ResponseParam {

struct MonsterResponse {
    int32_t monsterID = 0;
    int32_t attack = 0;
    int32_t lv = 0;
    int32_t plus = 0;

    static constexpr auto Fields = std::tuple{
        Field("monsterID", &MonsterResponse::monsterID),
        Field("attack", &MonsterResponse::attack),
        Field("lv", &MonsterResponse::lv),
        Field("plus", &MonsterResponse::plus),
    };
};

}  // namespace Qel::API::ResponseParam

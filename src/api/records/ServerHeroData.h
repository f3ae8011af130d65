// One hero of the stage start's roster: the hero id as a decimal text. The stage roster
// of the domain builds its heroes from these.
#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "api/packing/JsonMapper.h"

namespace Qel::API::Response::Stage {

struct ServerHeroData {
    std::optional<std::string> heroid;
    static constexpr auto Fields = std::tuple{Field("heroid", &ServerHeroData::heroid)};
};

}  // namespace Qel::API::Response::Stage

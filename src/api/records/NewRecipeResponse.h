// One recipe of the recipe book as the book answer carries it: the recipe, the ids of its
// heroes the player has captured, and whether it has been achieved. The recipe entity keeps
// these.
#pragma once

#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "api/packing/JsonMapper.h"

namespace Qel::API::Response::Box {

struct NewRecipeResponse {
    int32_t recipeId = 0;
    std::optional<std::vector<int32_t>> heroIds;  // the recipe's heroes the player has captured
    int32_t isSuccess = 0;
    static constexpr auto Fields = std::tuple{Field("recipeId", &NewRecipeResponse::recipeId),
                                              Field("heroIds", &NewRecipeResponse::heroIds),
                                              Field("isSuccess", &NewRecipeResponse::isSuccess)};
};

}  // namespace Qel::API::Response::Box

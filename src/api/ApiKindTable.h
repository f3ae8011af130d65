// The kind table of this build, made from every kind's description: what ApiName answers
// and what the response registry is filled with. Internal to the request layer.
#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "api/ApiKind.h"
#include "api/ResultBase.h"

namespace Qel::API::Controller {

struct KindRow {
    ApiKind::No kind;
    std::string_view member;
    std::string_view path;
    // "" when the request entry sends nothing for the kind.
    std::string_view responseClass;
    // A fresh object of the class; nothing as for responseClass.
    std::unique_ptr<Response::ResultBase> (*create)();
};

// In value order.
std::span<const KindRow> KindRows();

}  // namespace Qel::API::Controller

// Layout readers for the toolkit's own value types: colours as "rrggbb", "rrggbbaa" or
// [r, g, b, a] in 0..1 (enumerations by name: eng::ByName in engine/PropertyTable.h).
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/ui/Color.h"

namespace eng {

std::optional<std::string> FromLayout(const nlohmann::json& value, Color& out);

}  // namespace eng

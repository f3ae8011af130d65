// Layout readers for the toolkit's own value types: colours as "rrggbb", "rrggbbaa" or
// [r, g, b, a] in 0..1, and enumerations by name.
#pragma once

#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>

#include "engine/ui/Color.h"

namespace eng {

std::optional<std::string> FromLayout(const nlohmann::json& value, Color& out);

// Reads an enumeration given as one of the listed names.
template <class E>
std::optional<std::string> EnumFromLayout(const nlohmann::json& value, E& out,
                                          std::initializer_list<std::pair<const char*, E>> names) {
    if (!value.is_string()) return "expected a name";
    std::string s = value.get<std::string>();
    std::string known;
    for (const auto& [name, e] : names) {
        if (s == name) {
            out = e;
            return std::nullopt;
        }
        known += known.empty() ? name : std::string(", ") + name;
    }
    return "\"" + s + "\" is not one of " + known;
}

}  // namespace eng

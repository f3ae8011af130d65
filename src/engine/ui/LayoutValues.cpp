/*
 * Reads a colour from a JSON string or array; an empty result means success, a string is the error
 * message, and the output colour is written only on success.
 */
#include "engine/ui/LayoutValues.h"

namespace eng {

std::optional<std::string> FromLayout(const nlohmann::json& value, Color& out) {
    if (value.is_string()) {
        if (auto c = Color::FromHex(value.get<std::string>())) {
            out = *c;
            return std::nullopt;
        }
        return "expected a colour \"rrggbb\" or \"rrggbbaa\"";
    }
    if (value.is_array() && (value.size() == 3 || value.size() == 4)) {
        // Starting from ones makes a three-number array opaque.
        float v[4] = {1, 1, 1, 1};
        for (size_t i = 0; i < value.size(); ++i) {
            if (!value[i].is_number()) return "colour components must be numbers";
            v[i] = value[i].get<float>();
        }
        out = {v[0], v[1], v[2], v[3]};
        return std::nullopt;
    }
    return "expected a colour";
}

}  // namespace eng

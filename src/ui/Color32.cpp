/*
 * Reads a layout colour through the toolkit's float colour; on an error, out keeps its value.
 */
#include "ui/Color32.h"

#include "engine/ui/LayoutValues.h"

namespace Qel {

std::optional<std::string> FromLayout(const nlohmann::json& value, Color32& out) {
    eng::Color c = out.ToColor();
    if (auto err = eng::FromLayout(value, c)) return err;
    out = Color32::From(c);
    return std::nullopt;
}

}  // namespace Qel

// An 8-bit RGBA colour, the form in which button faces keep and derive their colours (so a
// darkened held colour truncates per channel exactly as the layouts expect), with the
// conversions to the toolkit's float colour and a layout reader ("rrggbb[aa]" or [r,g,b,a]).
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/ui/Color.h"

namespace Qel {

struct Color32 {
    uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr Color32() = default;
    constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_)
        : r(r_), g(g_), b(b_), a(a_) {}

    static Color32 From(const eng::Color& c) { return {c.R8(), c.G8(), c.B8(), c.A8()}; }
    eng::Color ToColor() const { return eng::Color::FromBytes(r, g, b, a); }
    constexpr bool operator==(const Color32&) const = default;
};

std::optional<std::string> FromLayout(const nlohmann::json& value, Color32& out);

}  // namespace Qel

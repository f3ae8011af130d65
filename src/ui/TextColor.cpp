#include "ui/TextColor.h"

#include <cstdio>

namespace Qel {

namespace {

int Channel(float v) {
    // Out-of-range channels (the enlarged markup keeps colours up to 128) still give a
    // two-digit code the label can read.
    const float scaled = v * 255.f;
    if (!(scaled > 0.f)) return 0;
    if (scaled >= 255.f) return 255;
    return static_cast<int>(scaled);
}

}  // namespace

std::string TextColor::Hexadecimal(const eng::Color& color) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02x%02x%02x", Channel(color.r), Channel(color.g),
                  Channel(color.b));
    return buf;
}

}  // namespace Qel

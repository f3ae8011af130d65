// Hero attribute icons and their names from the text table, the same on every screen.
#pragma once

#include <string>

#include "domain/MonsterKinds.h"

namespace Qel {

class AttributeClass {
public:
    AttributeClass() = delete;
    static std::string GetIcon(CharaAttr attr);
    static std::string GetIcon(int attr) { return GetIcon(static_cast<CharaAttr>(attr)); }
    // From the text table; empty when the attribute is unknown or no table is loaded.
    static std::string GetName(CharaAttr attr);
};

}  // namespace Qel

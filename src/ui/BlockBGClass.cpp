/*
 * Maps block types 0 to 4 to square sprites; any other value gets m_sDefaultBG, as block level 0
 * does with type -1.
 */
#include "ui/BlockBGClass.h"

namespace Qel {

std::string BlockBGClass::GetSprite(int type) {
    switch (type) {
        case 0:
            return "name_Square_green";
        case 1:
            return "name_Square_blue";
        case 2:
            return "name_Square_red";
        case 3:
            return "name_Square_lightblue";
        case 4:
            return "name_Square_purple";
        default:
            return m_sDefaultBG;
    }
}

}  // namespace Qel

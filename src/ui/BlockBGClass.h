// The block background sprite of a cell by the monster's block colour.
#pragma once

#include <string>

namespace Qel {

class BlockBGClass {
public:
    BlockBGClass() = delete;
    static inline const std::string m_sDefaultBG = "BlockWhite";
    // type: the monster's block level minus 1.
    static std::string GetSprite(int type);
};

}  // namespace Qel

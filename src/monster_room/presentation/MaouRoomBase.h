// What the room's growth panels share: the star-row layout, the block-level background
// names and a label setter.
#pragma once

#include <string>
#include <vector>

namespace eng {
class GameObject;
namespace ui {
class Label;
}
}  // namespace eng

namespace Qel::Room {

class MaouRoomBase {
public:
    virtual ~MaouRoomBase() = default;
    // Shows the first star objects, centred on 0 and 20 apart: an odd row from the middle,
    // then right and left by turns; nothing moves when none is shown.
    static void SortStar(int star, const std::vector<eng::GameObject*>& starList);
    // Objects in a row centred on 0, step apart: an odd count from the middle, an even one from
    // half a step off it, then right and left by turns (a null keeps its place in the count).
    static void PlaceCentred(const std::vector<eng::GameObject*>& shown, float step);
    // Block levels 1 to 5 (block types 0 to 4); any other value "Block".
    static std::string GetBlockName(int blockType);
    static void UpdateLabelData(eng::ui::Label* label, const std::string& text, float r, float g,
                                float b, float a);
};

}  // namespace Qel::Room

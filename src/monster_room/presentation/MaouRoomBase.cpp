#include "monster_room/presentation/MaouRoomBase.h"

#include <array>

#include "engine/GameObject.h"
#include "engine/ui/Label.h"

namespace Qel::Room {

void MaouRoomBase::SortStar(int star, const std::vector<eng::GameObject*>& starList) {
    int shown = 0;
    for (size_t i = 0; i < starList.size(); ++i) {
        const bool on = static_cast<int>(i) < star;
        if (starList[i]) starList[i]->SetActive(on);
        if (on) ++shown;
    }
    if (shown < 1) return;
    const float start = shown % 2 ? 0.f : 10.f;
    for (int i = 0; i < shown; ++i) {
        eng::GameObject* o = starList[static_cast<size_t>(i)];
        if (!o) continue;
        // 0, +, -, +, - ... stepping 20 every second star.
        const float offset = start + 20.f * static_cast<float>((i + (shown % 2)) / 2);
        const float x = shown % 2 ? (i == 0 ? 0.f : (i % 2 ? offset : -offset))
                                  : (i % 2 ? -offset : offset);
        o->SetLocalPosition({x, 0.f, 0.f});
    }
}

std::string MaouRoomBase::GetBlockName(int blockType) {
    static constexpr std::array<const char*, 5> kNames{"BlockGreen", "BlockBlue", "BlockRed",
                                                       "BlockSkyBlue", "BlockPurple"};
    return blockType >= 0 && blockType < static_cast<int>(kNames.size())
               ? kNames[static_cast<size_t>(blockType)]
               : "Block";
}

void MaouRoomBase::UpdateLabelData(eng::ui::Label* label, const std::string& text, float r,
                                   float g, float b, float a) {
    if (!label) return;
    label->SetText(text);
    label->SetColor({r, g, b, a});
}

}  // namespace Qel::Room

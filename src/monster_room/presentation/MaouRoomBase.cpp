/*
 * Stateless layout and label helpers: the star row switches its objects on or off, then hands the
 * visible ones to the general centring routine.
 */
#include "monster_room/presentation/MaouRoomBase.h"

#include <array>

#include "engine/GameObject.h"
#include "engine/ui/Label.h"

namespace Qel::Room {

void MaouRoomBase::SortStar(int star, const std::vector<eng::GameObject*>& starList) {
    std::vector<eng::GameObject*> shown;
    for (size_t i = 0; i < starList.size(); ++i) {
        const bool on = static_cast<int>(i) < star;
        if (starList[i]) starList[i]->SetActive(on);
        // A null entry still counts here, so its slot stays as a gap; hidden stars keep their old
        // position.
        if (on) shown.push_back(starList[i]);
    }
    PlaceCentred(shown, 20.f);
}

void MaouRoomBase::PlaceCentred(const std::vector<eng::GameObject*>& shown, float step) {
    const size_t n = shown.size();
    for (size_t i = 0; i < n; ++i) {
        // Integer division pairs the indices into rings: with step 20, three objects land at 0,
        // 20, -20 and four at 10, -10, 30, -30.
        const float ring = static_cast<float>((i + (n % 2 ? 1 : 2)) / 2);
        const float offset = n % 2 ? ring * step : (ring - 0.5f) * step;
        const float x = i % 2 == (n % 2 ? 1u : 0u) ? offset : -offset;
        // Y and z are reset to 0 too, so any earlier offset on those axes is lost.
        if (shown[i]) shown[i]->SetLocalPosition({n % 2 && i == 0 ? 0.f : x, 0, 0});
    }
}

std::string MaouRoomBase::GetBlockName(int blockType) {
    static constexpr std::array<const char*, 5> kNames{"BlockGreen", "BlockBlue", "BlockRed",
                                                       "BlockSkyBlue", "BlockPurple"};
    // The range test must precede the cast, since a negative type would become a huge index.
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

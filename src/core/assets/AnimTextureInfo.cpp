/*
 * Fills a sprite-sheet description in two ways: the constructor loads a picture and derives the
 * sizes from it, while ReadLayout takes stored values as they stand.
 */
#include "core/assets/AnimTextureInfo.h"

#include <algorithm>

#include "core/assets/ResourcesLoadManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/Properties.h"
#include "engine/ui/Assets.h"
#include "engine/ui/Texture.h"

namespace Qel {

ENG_REGISTER_COMPONENT(AnimTextureInfo, "AnimTextureInfo");

AnimTextureInfo::AnimTextureInfo(const std::string& pass, SheetNumbers n) {
    if (auto bytes = ResourcesLoadManager::FileLoad(pass))
        AnimeTex = std::shared_ptr<eng::Texture>(eng::Texture::FromImageBytes(*bytes, pass));
    // Reads the picture's size, so AnimeTex has to be set first; if loading failed, m_VTerritory
    // and TexSize keep their defaults.
    Initialize();
    // A sheet is at least one cell each way: the cell size divides by these.
    const int horz = std::max(1, n.horz), vert = std::max(1, n.vert);
    MaxIndex = n.num;
    HVNum = {static_cast<float>(horz), static_cast<float>(vert)};
    AnimSpeed = n.interval;
    // Integer division drops a remainder: a 100-pixel-wide sheet with 3 cells across gives cells
    // 33 wide.
    if (AnimeTex)
        TexSize = {static_cast<float>(AnimeTex->Width() / horz),
                   static_cast<float>(AnimeTex->Height() / vert)};
}

void AnimTextureInfo::Initialize() {
    if (AnimeTex)
        m_VTerritory = {static_cast<float>(AnimeTex->Width()),
                        static_cast<float>(AnimeTex->Height())};
}

void AnimTextureInfo::ReadLayout(const eng::Properties& props) {
    props.Read("AnimSpeed", AnimSpeed);
    props.Read("MaxIndex", MaxIndex);
    props.Read("HVNum", HVNum);
    props.Read("TexSize", TexSize);
    std::string texture;
    props.Read("AnimeTex", texture);
    // An empty name leaves AnimeTex as it was.
    if (!texture.empty()) AnimeTex = eng::Assets::LoadTexture(texture);
}

}  // namespace Qel

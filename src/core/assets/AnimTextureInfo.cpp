#include "core/assets/AnimTextureInfo.h"

#include <algorithm>

#include "core/assets/ResourcesLoadManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/PropertyTable.h"
#include "engine/ui/Assets.h"
#include "engine/ui/Texture.h"

namespace Qel {

AnimTextureInfo::AnimTextureInfo(const std::string& pass, SheetNumbers n) {
    if (auto bytes = ResourcesLoadManager::FileLoad(pass))
        AnimeTex = std::shared_ptr<eng::Texture>(eng::Texture::FromImageBytes(*bytes, pass));
    Initialize();
    // A sheet is at least one cell each way: the cell size divides by these.
    const int horz = std::max(1, n.horz), vert = std::max(1, n.vert);
    MaxIndex = n.num;
    HVNum = {static_cast<float>(horz), static_cast<float>(vert)};
    AnimSpeed = n.interval;
    if (AnimeTex)
        TexSize = {static_cast<float>(AnimeTex->Width() / horz),
                   static_cast<float>(AnimeTex->Height() / vert)};
}

void AnimTextureInfo::Initialize() {
    if (AnimeTex)
        m_VTerritory = {static_cast<float>(AnimeTex->Width()),
                        static_cast<float>(AnimeTex->Height())};
}

void AnimTextureInfo::DescribeProperties(eng::PropertyTable& t) {
    t.Value("AnimSpeed", &AnimTextureInfo::AnimSpeed);
    t.Value("MaxIndex", &AnimTextureInfo::MaxIndex);
    t.Value("HVNum", &AnimTextureInfo::HVNum);
    t.Value("TexSize", &AnimTextureInfo::TexSize);
    t.LayoutOnly<AnimTextureInfo, std::string>(
        "AnimeTex", [](AnimTextureInfo& info, const std::string& path) {
            if (!path.empty()) info.AnimeTex = eng::Assets::LoadTexture(path);
        });
    t.CloneOnly(&AnimTextureInfo::AnimeTex);
}

}  // namespace Qel

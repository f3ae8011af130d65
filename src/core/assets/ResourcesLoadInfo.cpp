/*
 * Waits for an asynchronous texture request frame by frame, setting the flag last so that IsLoad
 * implies a final resourceObj.
 */
#include "core/assets/ResourcesLoadInfo.h"

#include "engine/ui/Assets.h"
#include "engine/ui/Texture.h"

namespace Qel {

eng::Routine ResourcesLoadInfo::Load(std::string path) {
    FilePath = path;
    auto request = eng::Assets::LoadTextureAsync(path);
    while (!request.IsDone()) co_await eng::NextFrame{};
    resourceObj = request.Asset();
    m_bLoad = true;
}

}  // namespace Qel

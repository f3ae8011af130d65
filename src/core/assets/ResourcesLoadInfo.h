// One picture loaded over frames (the effect textures of a battle): the owner starts Load as
// a routine on one of its components and polls IsLoad each frame.
#pragma once

#include <memory>
#include <string>

#include "engine/Routine.h"

namespace eng {
class Texture;
}

namespace Qel {

// A picture loaded over frames: start Load as a routine on a component and poll IsLoad.
// The object must outlive its routine (its owner keeps it in a list).
class ResourcesLoadInfo {
public:
    eng::Routine Load(std::string path);
    bool IsLoad() const { return m_bLoad; }
    // The loaded picture (empty until loaded, and when the path held none).
    std::shared_ptr<eng::Texture> IsResource() const { return resourceObj; }

    std::string FilePath;
    std::shared_ptr<eng::Texture> resourceObj;
    bool m_bLoad = false;
};

}  // namespace Qel

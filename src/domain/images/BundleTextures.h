// The owner of the pictures decoded out of image bundles, grouped by the bundle they came
// from. The loaders' caches only watch these pictures, so releasing a bundle's group (or the
// bundle leaving the asset-bundle manager) destroys them and the caches read a miss.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"

namespace eng {
class Texture;
}

namespace Qel::Domain::Core {

class BundleTextures : public Library::Singleton<BundleTextures> {
public:
    void Keep(const std::string& bundleName, std::shared_ptr<eng::Texture> texture);
    // Drops the bundle's pictures (those no widget still shows are destroyed).
    void Release(const std::string& bundleName);
    // Drops the pictures of bundles the asset-bundle manager had loaded and no longer has.
    // A bundle not listed yet (its load is finishing this frame) keeps its pictures.
    void Sweep();
    // Drops every bundle's pictures: those still shown stay with their widgets, the others
    // are decoded again from their bundles when next asked for.
    void ReleaseAll() { groups_.clear(); }
    size_t Count(const std::string& bundleName) const;

private:
    struct Group {
        bool seenLoaded = false;
        std::vector<std::shared_ptr<eng::Texture>> textures;
    };
    std::map<std::string, Group> groups_;
};

}  // namespace Qel::Domain::Core

/*
 * Holds shared pointers to pictures under their bundle's name, so they live at least until the
 * group is released or swept.
 */
#include "domain/images/BundleTextures.h"

#include "core/assets/AssetBundleManager.h"

namespace Qel::Domain::Core {

void BundleTextures::Keep(const std::string& bundleName, std::shared_ptr<eng::Texture> texture) {
    if (texture) groups_[bundleName].textures.push_back(std::move(texture));
}

void BundleTextures::Release(const std::string& bundleName) {
    groups_.erase(bundleName);
}

void BundleTextures::Sweep() {
    const AssetBundleManager* manager = AssetBundleManager::Instance();
    // Without a manager nothing can be told about the bundles, so every group stays.
    if (!manager) return;
    for (auto it = groups_.begin(); it != groups_.end();) {
        const bool loaded = manager->FindItem(it->first) != nullptr;
        // Example: a bundle absent, loaded, then absent over three sweeps keeps its group twice
        // and loses it at the third.
        if (loaded) it->second.seenLoaded = true;
        if (!loaded && it->second.seenLoaded)
            it = groups_.erase(it);
        else
            ++it;
    }
}

size_t BundleTextures::Count(const std::string& bundleName) const {
    auto it = groups_.find(bundleName);
    return it == groups_.end() ? 0 : it->second.textures.size();
}

}  // namespace Qel::Domain::Core

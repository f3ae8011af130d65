// Bait item pictures out of "bait_image", named by the item's texture id in five digits.
// No cache: the bundle is loaded at start-up and synchronous takes are cheap.
#pragma once

#include <string>

#include "core/Singleton.h"
#include "domain/images/CacheTexture.h"

namespace eng::ui {
class TextureWidget;
}

namespace Qel::Domain::Bait {

using Core::TextureCallback;
using Core::TexturePtr;

class BaitLoadTexture : public Library::Singleton<BaitLoadTexture> {
public:
    BaitLoadTexture();
    // -1 when the item has no master record.
    int GetTextureId(int baitId) const;
    const std::string& BundleName() const { return _imageAssetBundleName; }
    TexturePtr LoadTexture(int baitId);
    void LoadTextureAsync(int baitId, eng::ui::TextureWidget* texture, bool isResetScale,
                          TextureCallback clientCallback);
    void LoadTextureAsync(int baitId, bool isResetScale, TextureCallback clientCallback) {
        LoadTextureAsync(baitId, nullptr, isResetScale, std::move(clientCallback));
    }

private:
    std::string _imageAssetBundleName;
};

}  // namespace Qel::Domain::Bait

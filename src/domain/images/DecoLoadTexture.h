// Deco pictures out of "deco_image", named by the deco id itself in six digits. No cache.
#pragma once

#include <string>

#include "core/Singleton.h"
#include "domain/images/CacheTexture.h"

namespace eng::ui {
class TextureWidget;
}

namespace Qel::Domain::Deco {

using Core::TextureCallback;
using Core::TexturePtr;

class DecoLoadTexture : public Library::Singleton<DecoLoadTexture> {
public:
    DecoLoadTexture();
    const std::string& BundleName() const { return _imageAssetBundleName; }
    TexturePtr LoadTexture(int decoId);
    void LoadTextureAsync(int decoId, eng::ui::TextureWidget* texture, bool isResetScale,
                          TextureCallback clientCallback);
    void LoadTextureAsync(int decoId, bool isResetScale, TextureCallback clientCallback) {
        LoadTextureAsync(decoId, nullptr, isResetScale, std::move(clientCallback));
    }

private:
    std::string _imageAssetBundleName;
};

}  // namespace Qel::Domain::Deco

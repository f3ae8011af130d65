/*
 * Builds the file name straight from the deco id, with no master lookup, and passes it with the
 * bundle name to the shared loader.
 */
#include "domain/images/DecoLoadTexture.h"

#include "domain/EntityImageNames.h"
#include "domain/images/LoadTextureTask.h"
#include "engine/Log.h"

namespace Qel::Domain::Deco {

using Core::EntityImageNames;
using Core::EntityTextureLoad;

DecoLoadTexture::DecoLoadTexture()
    : _imageAssetBundleName(EntityImageNames::BundleName("", "deco_image")) {}

TexturePtr DecoLoadTexture::LoadTexture(int decoId) {
    eng::Log::Info("DecoLoadTexture.LoadTexture(" + std::to_string(decoId) + ")");
    // No id is turned away here; the result is null when the loader gets no asset.
    return EntityTextureLoad::LoadSync(_imageAssetBundleName,
                                       EntityImageNames::DecoFileName(decoId));
}

void DecoLoadTexture::LoadTextureAsync(int decoId, eng::ui::TextureWidget* texture,
                                       bool isResetScale, TextureCallback clientCallback) {
    // The null last argument leaves out the cache entry step.
    EntityTextureLoad::LoadAsync(_imageAssetBundleName, EntityImageNames::DecoFileName(decoId),
                                 texture, isResetScale, std::move(clientCallback), nullptr);
}

}  // namespace Qel::Domain::Deco

/*
 * Turns a bait id into a texture id through the master table, then hands the bundle and file name
 * to the shared loader. Both load paths stop at a negative texture id, before any bundle is asked
 * for.
 */
#include "domain/images/BaitLoadTexture.h"

#include "core/ConvertClass.h"
#include "domain/EntityImageNames.h"
#include "domain/images/LoadTextureTask.h"
#include "engine/Log.h"
#include "masterdata/MasterCsvBait.h"
#include "masterdata/MasterCsvManager.h"

namespace Qel::Domain::Bait {

using Core::EntityImageNames;
using Core::EntityTextureLoad;

BaitLoadTexture::BaitLoadTexture()
    : _imageAssetBundleName(EntityImageNames::BundleName("", "bait_image")) {}

int BaitLoadTexture::GetTextureId(int baitId) const {
    auto table = Data::Master::Csv::MasterCsvManager::Instance().MasterCsvBait();
    const auto* record = table ? table->Find(baitId) : nullptr;
    // A missing table reads like a missing record: -1.
    return record ? ConvertClass::TryParseInt(record->textureId) : -1;
}

TexturePtr BaitLoadTexture::LoadTexture(int baitId) {
    const int textureId = GetTextureId(baitId);
    if (textureId < 0) return nullptr;
    return EntityTextureLoad::LoadSync(_imageAssetBundleName,
                                       EntityImageNames::BaitFileName(textureId));
}

void BaitLoadTexture::LoadTextureAsync(int baitId, eng::ui::TextureWidget* texture,
                                       bool isResetScale, TextureCallback clientCallback) {
    const int textureId = GetTextureId(baitId);
    if (textureId < 0) {
        // The callback runs before this call returns, and the widget keeps what it shows.
        if (clientCallback) clientCallback(nullptr);
        return;
    }
    // The null last argument means no cache entry, so each call loads the picture again.
    EntityTextureLoad::LoadAsync(_imageAssetBundleName, EntityImageNames::BaitFileName(textureId),
                                 texture, isResetScale, std::move(clientCallback), nullptr);
}

}  // namespace Qel::Domain::Bait
